#pragma once
// A window built on dorvane_gui that draws known content: a plain background,
// optional lines of text, optional framebuffers and an optional extra program.
// After every frame it reads back what GL drew, so tests can check the pixels
// a person would see.

#include "dorvane_gui.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

struct text_item
{
    juce::String text;
    float x, y, align_x, align_y;
    bool with_labels = false; // drawn by the logical renderer instead of the built-in font
};

/** Stages that compile: the unit quad over the viewport, in white. */
inline const juce::String plain_vertex_shader =
    "#version 150 core\nin vec2 aPos;\nvoid main(){\n\tgl_Position = vec4(aPos,0,1);\n}";
inline const juce::String plain_fragment_shader =
    "#version 150 core\nout vec4 fragColor;\nvoid main(){\n\tfragColor = vec4(1);\n}";

struct gl_test_options
{
    int display_width = 100;
    int display_height = 100;
    bool banner = false;
    float default_scale = 1.0f;
    bool frame_buffers = false;  // registers a scaled and a fixed framebuffer
    bool labels = false;         // registers a logical text renderer
    std::optional<std::pair<juce::String, juce::String>> extra_program = std::nullopt; // vertex, fragment
    bool ticking = true;         // false: the test calls timer_tick itself
    std::vector<juce::String> listened = {}; // parameter ids the window follows
};

/** What one frame saw of a framebuffer, just after render_begin. */
struct frame_buffer_sample
{
    bool valid = false;
    int width = 0, height = 0;
    juce::Colour centre;
};

class gl_test_window : public juce::Component, public dorvane_gui
{
public:
    /** The background every frame starts with. */
    static inline const juce::Colour scene { (juce::uint8) 0, (juce::uint8) 0, (juce::uint8) 160 };

    gl_test_window (dorvane_dsp& dsp, const gl_test_options& options);
    ~gl_test_window() override;

    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;
    void parameterChanged (const juce::String&, float) override { ++changes; }
    void timerCallback() override;

    void set_texts (std::vector<text_item> items);
    /** The next frame fills every framebuffer with this colour. */
    void fill_frame_buffers (juce::Colour colour);

    int frames() const { return frame_count.load(); }
    /** The newest frame as drawn, top row first, and what it saw. */
    juce::Image last_frame() const;
    float last_banner_position() const;
    std::vector<frame_buffer_sample> last_samples() const;
    /** GL names that were still alive after the last context_closing. */
    std::vector<juce::String> leaked_names() const;

    const gl_test_options options;
    juce::OpenGLFrameBuffer scaled_buffer;   // 40 x 30, follows the pixel scale
    juce::OpenGLFrameBuffer fixed_buffer;    // 16 x 8, does not
    juce::OpenGLFrameBuffer unregistered_buffer;
    text_renderer labels;
    std::shared_ptr<juce::OpenGLShaderProgram> extra_program;

    std::atomic<int> created { 0 };
    std::atomic<int> closed { 0 };
    std::atomic<int> ticks { 0 };
    std::atomic<int> changes { 0 };

private:
    void sample_frame_buffers();
    void read_back();

    mutable std::mutex lock;
    std::vector<text_item> texts;
    std::optional<juce::Colour> fill;
    juce::Image frame;
    float frame_banner_position = 0.0f;
    std::vector<frame_buffer_sample> samples;
    std::vector<juce::String> leaks;
    std::atomic<int> frame_count { 0 };
};
