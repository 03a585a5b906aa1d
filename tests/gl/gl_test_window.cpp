/*
 * Draws a known scene in the GL callbacks and keeps what each frame produced for the test to read.
 * A frame samples the framebuffers, draws the background and texts, then reads the viewport back.
 * Texts and the fill colour go in, and images, samples and leaks come out, through members guarded
 * by one mutex, while atomic counters tell a waiting test that new results are there. When the
 * context closes, the GL names are collected first and checked again after the cleanup.
 */
#include "gl_test_window.h"
#include "frame_support.h"

using namespace juce::gl;

gl_test_window::gl_test_window (dorvane_dsp& dsp_, const gl_test_options& options_)
    : dorvane_gui (this, &dsp_, options_.display_width, options_.display_height,
                   options_.default_scale, options_.banner),
      options (options_)
{
    labels.image = text.image; // like a settings window's row labels
    setBounds (0, 0, 10, 10);
    for (auto& id : options.listened)
        listen (id);
    start();
    if (! options.ticking)
        stopTimer();
}

gl_test_window::~gl_test_window()
{
    // Called in this destructor because the overrides and framebuffers of this class are gone once
    // its body and members have been torn down.
    shutdown();
}

void gl_test_window::timerCallback()
{
    ++ticks;
    timer_tick();
}

void gl_test_window::newOpenGLContextCreated()
{
    if (options.extra_program)
        extra_program = build_program (options.extra_program->first, options.extra_program->second);
    if (options.frame_buffers)
    {
        add_frame_buffer (scaled_buffer, 40, 30, true, true);
        add_frame_buffer (fixed_buffer, 16, 8, false, false);
    }
    if (options.labels)
        add_text_renderer (labels);
    context_created();
    ++created;
}

void gl_test_window::renderOpenGL()
{
    render_begin();
    // Has to follow render_begin(), so that a framebuffer made again for this frame is sampled in
    // its new state.
    sample_frame_buffers();

    juce::OpenGLHelpers::clear (scene);
    glEnable (GL_BLEND);
    glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable (GL_DEPTH_TEST);
    glBindBuffer (GL_ARRAY_BUFFER, quad_buffer);
    glBufferData (GL_ARRAY_BUFFER, sizeof (quad), quad, GL_DYNAMIC_DRAW);

    std::vector<text_item> items;
    {
        std::lock_guard<std::mutex> guard (lock);
        // Copied so that the lock is not held while drawing and set_texts() can run meanwhile.
        items = texts;
    }
    for (auto& item : items)
        (item.with_labels ? labels : static_cast<text_renderer&> (text))
            .draw_text (1, 1, 1, 1, 0, 0, 0, 0, item.text, item.x, item.y, item.align_x, item.align_y);

    render_end();
    read_back();
}

void gl_test_window::sample_frame_buffers()
{
    std::optional<juce::Colour> paint;
    {
        std::lock_guard<std::mutex> guard (lock);
        // Swapping with an empty optional takes the request away, so one call to
        // fill_frame_buffers() paints one frame only.
        paint.swap (fill);
    }

    std::vector<frame_buffer_sample> seen;
    for (auto* buffer : { &scaled_buffer, &fixed_buffer })
    {
        frame_buffer_sample s;
        s.valid = buffer->isValid();
        if (s.valid)
        {
            s.width = buffer->getWidth();
            s.height = buffer->getHeight();
            juce::uint8 rgba[4] {};
            glBindFramebuffer (GL_FRAMEBUFFER, buffer->getFrameBufferID());
            // The centre is read before any fill, so a new colour shows up in the next frame's
            // sample; a test has to wait two frames to see it. For a 40 x 30 buffer this reads
            // pixel (20, 15).
            glReadPixels (s.width / 2, s.height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
            s.centre = juce::Colour (rgba[0], rgba[1], rgba[2], rgba[3]);
            if (paint)
                juce::OpenGLHelpers::clear (*paint);
            glBindFramebuffer (GL_FRAMEBUFFER, 0);
        }
        seen.push_back (s);
    }

    std::lock_guard<std::mutex> guard (lock);
    samples = seen;
}

void gl_test_window::read_back()
{
    const auto image = read_back_viewport();

    {
        std::lock_guard<std::mutex> guard (lock);
        frame = image;
        frame_banner_position = banner_position;
    }
    // Raised only after the image and the samples are stored, so whoever sees the new count can
    // already fetch that frame's results.
    ++frame_count;
}

void gl_test_window::openGLContextClosing()
{
    // Every GL name the window registered, taken while the context is current.
    std::vector<std::pair<juce::String, GLuint>> names;
    for (auto* t : textures)
        names.push_back ({ "texture", t->getTextureID() });
    for (auto& p : shader_programs)
        names.push_back ({ "program", p->getProgramID() });
    for (auto* r : text_renderers)
    {
        names.push_back ({ "text program", r->program->getProgramID() });
        names.push_back ({ "text texture", r->texture.getTextureID() });
    }
    for (auto& e : frame_buffers)
    {
        names.push_back ({ "framebuffer", e.frame_buffer->getFrameBufferID() });
        names.push_back ({ "framebuffer texture", e.frame_buffer->getTextureID() });
    }
    // Kept as a copy so that the check below tests the name in use before context_closing(),
    // whatever happens to the member there.
    const auto quad_name = quad_buffer;

    context_closing();

    // A program still in use would only be flagged for deletion.
    glUseProgram (0);
    std::vector<juce::String> alive;
    for (auto& [kind, name] : names)
    {
        // The order of the tests matters: "text program" goes to glIsProgram, "framebuffer" to
        // glIsFramebuffer, and "framebuffer texture" falls through to glIsTexture like the other
        // textures.
        const bool exists = kind.contains ("program") ? glIsProgram (name)
                          : kind.startsWith ("framebuffer") && ! kind.contains ("texture") ? glIsFramebuffer (name)
                          : glIsTexture (name);
        if (name != 0 && exists)
            alive.push_back (kind + " " + juce::String (name));
    }
    // Unlike the names above, a zero here is reported too: it means there was no quad buffer when
    // the context began to close.
    if (quad_name == 0 || glIsBuffer (quad_name))
        alive.push_back ("quad buffer " + juce::String (quad_name));

    std::lock_guard<std::mutex> guard (lock);
    leaks = alive;
    // Raised after the leaks are stored, so a test that waits for this count reads the list of the
    // same closing.
    ++closed;
}

void gl_test_window::set_texts (std::vector<text_item> items)
{
    std::lock_guard<std::mutex> guard (lock);
    texts = std::move (items);
}

void gl_test_window::fill_frame_buffers (juce::Colour colour)
{
    std::lock_guard<std::mutex> guard (lock);
    fill = colour;
}

juce::Image gl_test_window::last_frame() const
{
    std::lock_guard<std::mutex> guard (lock);
    // A juce::Image shares its pixels when copied, so the caller gets a separate copy of its own.
    return frame.createCopy();
}

float gl_test_window::last_banner_position() const
{
    std::lock_guard<std::mutex> guard (lock);
    return frame_banner_position;
}

std::vector<frame_buffer_sample> gl_test_window::last_samples() const
{
    std::lock_guard<std::mutex> guard (lock);
    return samples;
}

std::vector<juce::String> gl_test_window::leaked_names() const
{
    std::lock_guard<std::mutex> guard (lock);
    return leaks;
}
