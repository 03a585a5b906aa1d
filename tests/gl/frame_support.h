#pragma once
// What every GL test needs around its frames: reading back what GL drew and
// running the message loop until something has happened.

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <mutex>
#include <utility>

/** The current viewport as GL drew it, top row first. Render thread. */
juce::Image read_back_viewport();

/** Runs the message loop until the condition holds or the time is up
    (`seconds`, stretched in a slower build: support/test_time.h). */
bool run_message_loop_until (const std::function<bool()>& done, double seconds = 30.0);

/** Frames drawn on the render thread, handed to the test on the message
    thread: the newest one and how many there have been. */
class frame_store
{
public:
    /** Reads back the viewport and keeps it, with a figure of the state
        it was drawn from. Render thread, after drawing. */
    void keep_viewport (float drawn_from = 0.0f)
    {
        const auto image = read_back_viewport();
        const std::lock_guard<std::mutex> lock (frame_lock);
        frame = image;
        frame_state = drawn_from;
        ++frames;
    }

    juce::Image last_frame()
    {
        const std::lock_guard<std::mutex> lock (frame_lock);
        return frame.createCopy();
    }

    /** The newest frame and the figure it was kept with. */
    std::pair<juce::Image, float> last_frame_and_state()
    {
        const std::lock_guard<std::mutex> lock (frame_lock);
        return { frame.createCopy(), frame_state };
    }

    int frame_count()
    {
        const std::lock_guard<std::mutex> lock (frame_lock);
        return frames;
    }

private:
    std::mutex frame_lock;
    juce::Image frame;
    float frame_state = 0.0f;
    int frames = 0;
};
