/*
 * Drives the editor in real time from the test's own thread: each pass generates a block, hands it
 * to the processor and then runs the message loop. Samples come from a replaceable function of
 * channel and position, so a test sets its signal, channel count and parameters first and then
 * asks for frames. The returned picture is measured by brightness, within the part above the
 * banner.
 */
#pragma once
// A processor fed with generated audio, one tick of it per frame, and its
// editor on the virtual display reading back every frame it draws.

#include "pixel_checks.h"
#include "probe_editor.h"
#include "processor_fixture.h"
#include "support/test_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

class EditorPicture : public testing::Test
{
protected:
    KorvaAudioProcessor processor;
    std::unique_ptr<probe_editor> editor;
    std::function<float (int, long long)> signal = [] (int, long long) { return 0.0f; };
    int channels = 2; // of the blocks fed, whatever the processor's buses
    // Runs on across calls of run_frames, so a periodic signal continues without a jump in phase.
    long long sample = 0;

    void SetUp() override
    {
        // 1600 samples at 48 kHz last 33.3 ms, about the 33 ms the message loop runs after each
        // block.
        processor.prepareToPlay (48000.0, 1600);
        editor = std::make_unique<probe_editor> (processor);
        editor->setTopLeftPosition (40, 40);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
    }

    void TearDown() override
    {
        // The editor goes first, while the processor it was built on still exists.
        editor.reset();
    }

    /** Feeds one tick of audio per frame and waits for `count` frames. */
    juce::Image run_frames (int count)
    {
        // Counted from the frames already drawn, so earlier ones don't satisfy a later call.
        const int target = editor->frame_count() + count;
        const auto deadline = juce::Time::getMillisecondCounterHiRes() + korva_test::scaled_seconds (60.0) * 1000.0;
        juce::AudioBuffer<float> block (channels, 1600);
        juce::MidiBuffer midi;
        while (editor->frame_count() < target && juce::Time::getMillisecondCounterHiRes() < deadline)
        {
            for (int c = 0; c < channels; ++c)
                for (int s = 0; s < 1600; ++s)
                    block.setSample (c, s, signal (c, sample + s));
            sample += 1600;
            processor.processBlock (block, midi);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (33);
        }
        EXPECT_GE (editor->frame_count(), target) << "frames did not come";
        return editor->last_frame();
    }

    void save (const juce::Image& image, const juce::String& name)
    {
        auto file = juce::File::getCurrentWorkingDirectory().getChildFile ("editor-" + name + ".png");
        // A FileOutputStream appends to an existing file, so an old picture has to go first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    static float brightness (const juce::Image& image, juce::Rectangle<int> area)
    {
        return mean_brightness (image, area);
    }

    juce::Rectangle<int> display_area (const juce::Image& image) const
    {
        // Rounded, since a product just under 21 would otherwise truncate to 20: an image 521 high
        // with a 21-unit strip leaves 500.
        const int banner = (int) std::lround (editor->banner_share * (float) image.getHeight());
        return { 0, 0, image.getWidth(), image.getHeight() - banner };
    }
};
