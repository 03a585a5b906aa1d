#pragma once
// A processor in a throwaway home folder, its editor (not on screen) and a
// settings window on the virtual display, with mouse events made by hand:
// the handlers are called directly, so no real pointer is involved. The
// window reads back every frame it draws, for the picture tests.

#include "KorvaAudioProcessorEditor.h"
#include "KorvaAudioProcessorSettings.h"
#include "frame_support.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

/** The settings window, keeping the newest frame it drew with the shine's
    progress it drew (frames run while JUCE holds the message-thread lock,
    under which the ticks step the shine). */
class settings_probe : public KorvaAudioProcessorSettings, public frame_store
{
public:
    using KorvaAudioProcessorSettings::KorvaAudioProcessorSettings;

    void renderOpenGL() override
    {
        const float shine = shine_progress;
        KorvaAudioProcessorSettings::renderOpenGL();
        keep_viewport (shine);
    }
};

/** Counts the change gestures of one parameter. */
struct gesture_counter : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool starting) override { (starting ? begun : ended)++; }
    int begun = 0, ended = 0;
};

class settings_fixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /** The processor, created on first use under the throwaway home. */
    KorvaAudioProcessor& processor();
    /** Opens the editor, not on screen. */
    KorvaAudioProcessorEditor& open_editor();
    /** Opens the editor (off screen) and, through it, the settings window,
        and waits for the window's first frame unless asked not to. */
    KorvaAudioProcessorSettings& open_settings (bool wait_for_frame = true);
    /** A settings window that reads back its frames, for the editor's knobs. */
    settings_probe& open_probe();
    /** Deletes the editor as its host would; it takes its settings window along. */
    void close_editor();
    void close_all();

    bool run_until (const std::function<bool()>& done, double seconds = 30.0);
    /** Waits for this many more frames of the probe and returns the newest. */
    juce::Image next_frame (int count = 1);
    /** Writes a frame into the build folder for a person to look at. */
    static void save (const juce::Image& image, const juce::String& name);

    // Mouse events on the open window, in window units.
    juce::MouseEvent event (juce::Point<float> position, juce::ModifierKeys mods = {}, int clicks = 1) const;
    void move (juce::Point<float> position);
    void press (juce::Point<float> position, juce::ModifierKeys mods = {});
    void drag (juce::Point<float> position, juce::ModifierKeys mods = {});
    void release (juce::Point<float> position, juce::ModifierKeys mods = {});
    /** Moves onto the point and presses and releases there. */
    void click (juce::Point<float> position);
    /** The same with the right button, as for a context menu. */
    void right_click (juce::Point<float> position);

    /** The middle of the c-th visible row (c from 0). */
    static juce::Point<float> row (int c, float x = 100.0f) { return { x, 24.0f * (float) c + 12.0f }; }

    const knob& k (int index) const { return editor->knobs[(size_t) index]; }
    juce::RangedAudioParameter& param (const juce::String& id) { return *processor().tree_state.getParameter (id); }
    void set_value (const juce::String& id, float normalised) { param (id).setValueNotifyingHost (normalised); }
    juce::StringArray undo_names() { return processor().undo_manager.getUndoDescriptions(); }

    temp_home home;
    std::unique_ptr<KorvaAudioProcessor> dsp;
    std::unique_ptr<KorvaAudioProcessorEditor> editor;
    juce::Component::SafePointer<KorvaAudioProcessorSettings> window;
    settings_probe* probe = nullptr;

private:
    juce::Point<float> down_position;
    juce::Time down_time;
};
