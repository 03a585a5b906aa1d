#pragma once
// The plug-in window: a 4:3 oscilloscope display drawn with OpenGL above the
// scrolling banner strip. It mirrors the parameters in its knobs, keeps the
// processor's capture alive, turns the captured slots into strips 30 times a
// second and draws trace, glow and the composite picture.

#include "KorvaAudioProcessor.h"
#include "damped_value.h"
#include "display_shape_constrainer.h"
#include "dorvane_gui.h"
#include "knob.h"
#include "trace_geometry.h"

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

    damped_value scale_smoother;
    trace_geometry trace; // history, rms flags, strips and point count
    bool constructing = true;
    bool full_screen = false;
    std::array<knob, knob_limit> knobs;
    int knob_count;
    KorvaAudioProcessor* processor;
    std::shared_ptr<juce::OpenGLShaderProgram> fade_program;
    juce::OpenGLFrameBuffer render_framebuffer;
    juce::OpenGLFrameBuffer downscale_framebuffer;
    std::shared_ptr<juce::OpenGLShaderProgram> line_program;
    juce::OpenGLTexture noise_texture;
    juce::OpenGLTexture base_texture;
    damped_value grid_smoother;
    damped_value red_smoother, green_smoother, blue_smoother;
    damped_value value_smoother;
    juce::Colour trace_colour;
    std::shared_ptr<juce::OpenGLShaderProgram> composite_program;
    bool place_settings_window = false;
    bool restore_settings_window = true;
    juce::Random noise_random;

private:
    /** Applies a parameter change to the knobs; message thread only. */
    void apply_parameter (int k, float value);
    /** Parameter changes that arrived on another thread, applied at the next tick. */
    void apply_pending_parameters();
    void update_visibility();
    /** Puts a newly opened settings window where it belongs. */
    void place_settings();
    void update_trace_colour();
    int find_knob (const juce::String& id) const;
    trace_geometry::settings trace_settings() const;

    /** One pass into a persistent framebuffer: fade it, then draw strips into it. */
    struct pass_settings
    {
        float fade_opacity = 0.0f;
        bool additive = false; // strips added (trace) or blended (glow)
        float scaling = 1.0f, line_opacity = 1.0f;
        float buffer_scale_x = 1.0f, buffer_scale_y = 1.0f;
    };
    void draw_persistent_pass (juce::OpenGLFrameBuffer& target, const pass_settings& pass,
                               const std::vector<float>& vertices);
    void draw_trace_pass();
    void draw_glow_pass();
    void draw_strips (const std::vector<float>& vertices);
    void draw_composite();
    void upload_quad();

    display_shape_constrainer display_shape;
    std::array<std::atomic<float>, knob_limit> pending_values {};
    std::array<std::atomic<bool>, knob_limit> pending_flags {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvaAudioProcessorEditor)
};
