#pragma once
// What every GL test needs around its frames: reading back what GL drew and
// running the message loop until something has happened.

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <mutex>

/** The current viewport as GL drew it, top row first. Render thread. */
juce::Image read_back_viewport();

/** Runs the message loop until the condition holds or the time is up. */
bool run_message_loop_until (const std::function<bool()>& done, double seconds = 30.0);

/** Frames drawn on the render thread, handed to the test on the message
    thread: the newest one and how many there have been. */
class frame_store
{
public:
    /** Reads back the viewport and keeps it. Render thread, after drawing. */
    void keep_viewport()
    {
        const auto image = read_back_viewport();
        const std::lock_guard<std::mutex> lock (frame_lock);
        frame = image;
        ++frames;
    }

    juce::Image last_frame()
    {
        const std::lock_guard<std::mutex> lock (frame_lock);
        return frame.createCopy();
    }

    int frame_count()
    {
        const std::lock_guard<std::mutex> lock (frame_lock);
        return frames;
    }

private:
    std::mutex frame_lock;
    juce::Image frame;
    int frames = 0;
};
