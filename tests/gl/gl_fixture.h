#pragma once
// A processor in a throwaway home folder and a gl_test_window on the virtual
// display. Frames are paced by the window's 33 ms tick; the test waits for
// them by running the message loop. When a test fails (or always, with
// KORVA_GL_KEEP_FRAMES=1), every frame it looked at is written as a PNG into
// the build folder's tests/gl-failures for a person to inspect.

#include "KorvaAudioProcessor.h"
#include "gl_test_window.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class gl_fixture : public testing::Test
{
protected:
    void TearDown() override;

    /** Writes the settings file before the processor reads it. */
    void store_settings (const juce::StringPairArray& values);
    KorvaAudioProcessor& processor();

    /** Creates the window, sized and started, but not on screen. */
    gl_test_window& make_window (const gl_test_options& options);
    /** Creates the window, with these texts to draw, and shows it, which
        creates its GL context; waits for the first frame. */
    gl_test_window& open_window (const gl_test_options& options, std::vector<text_item> texts = {});
    void close_window();

    /** Runs the message loop until the condition holds or the time is up. */
    bool run_until (const std::function<bool()>& done, double seconds = 30.0);
    /** Waits for this many more frames; false on time-out. */
    bool wait_frames (int count);
    /** The newest frame, kept for the failure report. */
    juce::Image capture();

    temp_home home;
    std::unique_ptr<KorvaAudioProcessor> dsp;
    std::unique_ptr<gl_test_window> window;

private:
    juce::Array<juce::Image> captured;
};
