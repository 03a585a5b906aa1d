#pragma once
// The plug-in window: a 4:3 oscilloscope display drawn with OpenGL above the
// scrolling banner strip. It mirrors the parameters in its knobs, keeps the
// processor's capture alive and ticks its picture (KorvaScopePicture) 30
// times a second, which turns the captured slots into strips and draws trace,
// glow and the composite into the window.

#include "KorvaAudioProcessor.h"
#include "KorvaScopePicture.h"
#include "display_shape_constrainer.h"
#include "dorvane_gui.h"
#include "knob.h"

#include <array>
#include <atomic>

class KorvaAudioProcessorEditor : public juce::AudioProcessorEditor,
                                  public dorvane_gui
{
public:
    static constexpr int banner_height = 21;
    static constexpr int knob_limit = dorvane::max_params;

    KorvaAudioProcessorEditor (KorvaAudioProcessor& processor, int knob_count,
                               preset_record running_values, param_table table);
    ~KorvaAudioProcessorEditor() override;

    void paint (juce::Graphics&) override {}
    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;

    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;
    void parameterChanged (const juce::String& id, float value) override;
    void timerCallback() override;
    /** Takes the settings window away while the editor cannot be seen and
        brings it back when it can. */
    void sight_changed (window_sight now) override;

    void toggle_settings_window();
    void update_trace();

    /** The display heights, in UI units, that an editor opens at and
        remembers: from the smallest 4:3 display the resize limits allow
        (200 wide) to one taller than any screen needs. */
    static constexpr int min_display_height = 150;
    static constexpr int max_display_height = 4320;
    /** A stored or resized display height brought into that range. */
    static int usable_display_height (int height)
    {
        return juce::jlimit (min_display_height, max_display_height, height);
    }

    /** The aspect ratio of a component whose display area is 4:3 above the banner. */
    static double aspect_for_display_height (double display_height);

    KorvaScopePicture picture { KorvaScopePicture::settings {} };
    bool constructing = true;
    bool full_screen = false;
    std::array<knob, knob_limit> knobs;
    int knob_count;
    KorvaAudioProcessor* processor;
    juce::Colour trace_colour;
    bool place_settings_window = false;
    bool restore_settings_window = true;
    /** The settings window is open but hidden because the editor is. */
    bool settings_hidden_with_editor = false;

private:
    /** Applies a parameter change to the knobs; message thread only. */
    void apply_parameter (int k, float value);
    /** Parameter changes that arrived on another thread, applied at the next tick. */
    void apply_pending_parameters();
    void update_visibility();
    /** Puts a newly opened settings window where it belongs. */
    void place_settings();
    /** Ends a press on this window whose release it will not live to see. */
    void release_a_press_that_outlives_the_window();
    void update_trace_colour();
    int find_knob (const juce::String& id) const;
    KorvaScopePicture::settings picture_settings() const;

    /** The trace framebuffer's size in component units (the display area). */
    juce::Point<int> trace_buffer_units { 1, 1 };
    display_shape_constrainer display_shape;
    std::array<std::atomic<float>, knob_limit> pending_values {};
    std::array<std::atomic<bool>, knob_limit> pending_flags {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvaAudioProcessorEditor)
};
