#pragma once
// Reusable base for a window that draws everything with OpenGL. The window
// component derives from it as a second base; it owns the OpenGL context, a
// 33 ms tick that requests one frame per tick, the processor parameters the
// window listens to, and registries of every GL object the window creates, so
// that one step releases them all when the context closes. It also carries the
// built-in bitmap font, which draws the processor's message log over the
// window, the UI scale and sizing of the component, and an optional banner
// strip along the bottom.
//
// The subclass calls, in order: the constructor, listen (for each parameter),
// start (at the end of its constructor); shutdown first in its destructor;
// from newOpenGLContextCreated its own build_program / load_texture /
// add_frame_buffer / add_text_renderer calls, then context_created; from
// renderOpenGL render_begin, its drawing, render_end; from
// openGLContextClosing context_closing; from timerCallback its own work, then
// timer_tick.
//
// JUCE calls the three OpenGL functions on its render thread. The window's
// newOpenGLContextCreated is passed on at the start of the context's first
// frame, so that it runs, like every frame, while JUCE holds the
// message-thread lock: never at the same time as resizing, the layout pass
// or the rest of the window's construction on the message thread.

#include "bitmap_font.h"
#include "dorvane_dsp.h"
#include "first_frame_creation.h"
#include "frame_buffer_entry.h"
#include "frame_pacing.h"
#include "showing_watch.h"
#include "image_bytes.h"
#include "window_visibility.h"

#include <juce_opengl/juce_opengl.h>

#include <memory>
#include <vector>

class dorvane_gui : public juce::OpenGLRenderer,
                    public juce::AudioProcessorValueTreeState::Listener,
                    public juce::Timer
{
public:
    /** Nothing touches OpenGL yet and the context is not attached. */
    dorvane_gui (juce::Component* component, dorvane_dsp* dsp,
                 int display_width, int display_height, float default_scale, bool banner);
    ~dorvane_gui() override;

    /** Fixes the UI scale, sizes the component, attaches the context and
        starts the tick. Message thread, once, at the end of the subclass
        constructor. */
    void start();
    /** Stops listening and ticking and detaches the context, which releases
        every GL object. Message thread, first thing in the subclass destructor. */
    void shutdown();
    /** Listens to a parameter of the processor until shutdown. */
    void listen (const juce::String& parameter_id);

    /** Builds and registers a program; a stage that does not compile is shown
        in a warning box and the program is returned all the same. */
    std::shared_ptr<juce::OpenGLShaderProgram> build_program (const juce::String& vertex_source,
                                                              const juce::String& fragment_source);
    /** Decodes an image file (cached by its address), uploads it and sets its
        sampling; the texture is registered. */
    void load_texture (juce::OpenGLTexture& texture, const void* data, int size,
                       int min_filter, int mag_filter, int wrap_s, int wrap_t);
    /** Registers a framebuffer; the next frame creates it. Width and height in
        component units, scaled by the pixel scale where asked. */
    void add_frame_buffer (juce::OpenGLFrameBuffer& frame_buffer, int width, int height,
                           bool scale_width, bool scale_height);
    /** Asks for a registered framebuffer to be re-created at another size at
        the next frame. Message thread. */
    void resize_frame_buffer (juce::OpenGLFrameBuffer& frame_buffer, int width, int height);
    /** Sets up a text renderer for this context and registers it. */
    void add_text_renderer (text_renderer& renderer);
    /** Sets the drawing area in UI units; a new size is applied at the next
        tick, the current one at once if the component has another size. */
    void set_display_size (int width, int height);

    void context_created();
    void render_begin();
    void render_end();
    void context_closing();
    void timer_tick();

    /** Whether the window can be seen now, as JUCE and the window system
        know it; a frame is drawn only while it is visible. Message thread. */
    window_sight sight();
    /** Called when the window on the desktop starts or stops being seen
        (hidden, covered, visible again). Message thread. */
    virtual void sight_changed (window_sight) {}
    /** What the newest tick found; visible until the first. */
    window_sight last_seen() const { return last_sight; }

    int display_width;
    int display_height;
    bool banner;
    bitmap_font text;
    first_frame_creation context_calls { *this };
    juce::OpenGLContext context;
    GLuint quad_buffer = 0;
    const float quad[8] = { 0, 0, 1, 0, 0, 1, 1, 1 };
    float render_scale = -10.0f;
    float last_pixel_scale = -10.0f;
    float pixel_scale = -10.0f;
    float default_scale;
    float ui_scale = 0.0f;
    bool layout_pending = false;
    float banner_share = 0.0f;
    bool frame_buffers_ready = false;
    bool frame_buffers_changed = false;
    std::vector<juce::String> parameter_ids;
    std::vector<juce::OpenGLTexture*> textures;
    std::vector<frame_buffer_entry> frame_buffers;
    std::vector<std::shared_ptr<juce::OpenGLShaderProgram>> shader_programs;
    std::vector<text_renderer*> text_renderers;
    dorvane_dsp* dsp;
    juce::Component* component;
    float banner_position = 0.0f;
    /** Whether each tick draws, from what the frames of this and every
        other window of the process cost and whether they show. */
    frame_pacing pacing;
    juce::OpenGLTexture banner_texture;
    std::shared_ptr<juce::OpenGLShaderProgram> banner_program;
    const image_bytes banner_png;

private:
    // UI scale and sizing (dorvane_gui_layout.cpp)
    void fix_ui_scale();
    void apply_display_size();
    void layout_pass();
    void track_render_scale();

    // Banner strip (banner_strip.cpp)
    void build_banner();
    void draw_banner();
    void scroll_banner();

    void create_frame_buffers (bool scale_changed);

    juce::int64 frame_start = 0; // render thread
    int frames_since_creation = 0; // render thread
    /** Stops the tick while the window cannot be seen, starts it again
        when it can. */
    std::unique_ptr<showing_watch> showing;
    bool paused_while_hidden = false;
    window_visibility visibility { *component };
    window_sight last_sight = window_sight::visible;
    void note_sight (window_sight now);

    JUCE_DECLARE_NON_COPYABLE (dorvane_gui)
};
