#include "dorvane_gui.h"

#include "dorvane_images.h"
#include "gl_quad.h"
#include "shader_build.h"

using namespace juce::gl;

dorvane_gui::dorvane_gui (juce::Component* component_, dorvane_dsp* dsp_,
                          int display_width_, int display_height_, float default_scale_, bool banner_)
    : display_width (display_width_),
      display_height (display_height_),
      banner (banner_),
      default_scale (default_scale_),
      dsp (dsp_),
      component (component_),
      banner_png { dorvane_images::banner_pngSize, dorvane_images::banner_png }
{
}

dorvane_gui::~dorvane_gui() = default;

void dorvane_gui::start()
{
    fix_ui_scale();
    component->setOpaque (true);
    context.setRenderer (&context_calls);
    context.setOpenGLVersionRequired (juce::OpenGLContext::openGL3_2);
    context.attachTo (*component);
    startTimer (33);
    // Only a tick this stopped is started again: a subclass may stop its
    // tick for reasons of its own.
    showing = std::make_unique<showing_watch> (*component, [this] (bool now_showing) {
        if (! now_showing)
            note_sight (window_sight::hidden);
        if (! now_showing && isTimerRunning())
        {
            stopTimer();
            paused_while_hidden = true;
            pacing.tick (false); // out of the process's budget while stopped
        }
        else if (now_showing && paused_while_hidden)
        {
            paused_while_hidden = false;
            startTimer (33);
        }
    });
}

void dorvane_gui::shutdown()
{
    for (auto& id : parameter_ids)
        dsp->tree->removeParameterListener (id, this);
    showing = nullptr;
    stopTimer();
    pacing.tick (false); // the other windows of the process no longer share with this one
    context.detach();
}

void dorvane_gui::listen (const juce::String& parameter_id)
{
    dsp->tree->addParameterListener (parameter_id, this);
    parameter_ids.push_back (parameter_id);
}

std::shared_ptr<juce::OpenGLShaderProgram> dorvane_gui::build_program (const juce::String& vertex_source,
                                                                       const juce::String& fragment_source)
{
    auto program = std::make_shared<juce::OpenGLShaderProgram> (context);
    compile_program (*program, vertex_source, fragment_source);
    shader_programs.push_back (program);
    return program;
}

void dorvane_gui::load_texture (juce::OpenGLTexture& texture, const void* data, int size,
                                int min_filter, int mag_filter, int wrap_s, int wrap_t)
{
    texture.loadImage (juce::ImageCache::getFromMemory (data, size));
    glBindTexture (GL_TEXTURE_2D, texture.getTextureID());
    set_texture_sampling (min_filter, mag_filter, wrap_s, wrap_t);
    textures.push_back (&texture);
}

void dorvane_gui::add_frame_buffer (juce::OpenGLFrameBuffer& frame_buffer, int width, int height,
                                    bool scale_width, bool scale_height)
{
    frame_buffers.push_back ({ &frame_buffer, width, height, scale_width, scale_height,
                               GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, false });
}

void dorvane_gui::resize_frame_buffer (juce::OpenGLFrameBuffer& frame_buffer, int width, int height)
{
    for (auto& entry : frame_buffers)
    {
        if (entry.frame_buffer != &frame_buffer)
            continue;
        entry.width = width;
        entry.height = height;
        entry.changed = true;
        frame_buffers_changed = true;
    }
}

void dorvane_gui::add_text_renderer (text_renderer& renderer)
{
    // These first viewports hold until the first layout pass.
    if (renderer.logical)
        renderer.init_gl (&context, banner_share, 368, 334, render_scale);
    else
        renderer.init_gl (&context, banner_share, component->getWidth(), component->getHeight(), 0.0f);
    text_renderers.push_back (&renderer);
}

void dorvane_gui::context_created()
{
    frames_since_creation = 0;
    add_text_renderer (text);
    if (banner)
        build_banner();
    glGenBuffers (1, &quad_buffer);
}

void dorvane_gui::render_begin()
{
    frame_start = juce::Time::getHighResolutionTicks();
    track_render_scale();
    const bool scale_changed = pixel_scale != last_pixel_scale;
    if (scale_changed || ! frame_buffers_ready || frame_buffers_changed)
        create_frame_buffers (scale_changed);
    last_pixel_scale = pixel_scale;
}

void dorvane_gui::create_frame_buffers (bool scale_changed)
{
    frame_buffers_changed = false;

    for (auto& entry : frame_buffers)
    {
        // After the first creation an entry is made again only when it asked
        // for a new size, or follows the pixel scale and that changed; the
        // others keep their content.
        if (frame_buffers_ready)
        {
            const bool follows_scale = entry.scale_width || entry.scale_height;
            if (! entry.changed && ! (follows_scale && scale_changed))
                continue;
            entry.frame_buffer->release();
        }
        entry.changed = false;

        const auto w = (int) ((float) entry.width * (entry.scale_width ? pixel_scale : 1.0f));
        const auto h = (int) ((float) entry.height * (entry.scale_height ? pixel_scale : 1.0f));
        entry.frame_buffer->initialise (context, w, h);

        glBindTexture (GL_TEXTURE_2D, entry.frame_buffer->getTextureID());
        set_texture_sampling (entry.min_filter, entry.mag_filter, entry.wrap_s, entry.wrap_t);

        if (entry.frame_buffer->isValid())
        {
            glBindFramebuffer (GL_FRAMEBUFFER, entry.frame_buffer->getFrameBufferID());
            juce::OpenGLHelpers::clear (juce::Colour ((juce::uint8) 0, 0, 0, (juce::uint8) 255));
            glBindFramebuffer (GL_FRAMEBUFFER, 0);
        }
    }

    frame_buffers_ready = true;
}

void dorvane_gui::render_end()
{
    if (banner)
        draw_banner();

    // The log's newest line ends just above the banner strip, at the left,
    // or above the program's notices, which stand there newest last, each
    // drawn as strong as it still is. Trailing empty lines lift a text by
    // the lines drawn below it.
    const auto shown = dsp->notices_to_draw();
    std::vector<int> lines_below (shown.size() + 1, 0);
    for (size_t i = shown.size(); i-- > 0;)
        lines_below[i] = lines_below[i + 1] + text.count_lines (shown[i].text);

    text.draw_text (1, 1, 1, 1, 0, 0, 0, 0.5f, dsp->get_log_text() + juce::String::repeatedString ("\n", lines_below[0]),
                    0.01f, 0.99f, 0, 1);
    for (size_t i = 0; i < shown.size(); ++i)
    {
        const float a = shown[i].opacity;
        text.draw_text (1, 1, 1, a, 0, 0, 0, 0.5f * a,
                        shown[i].text + juce::String::repeatedString ("\n", lines_below[i + 1]), 0.01f, 0.99f, 0, 1);
    }

    // What the frame cost, drawing included (not just the queueing of it).
    // The first frames of a context are slow for reasons of their own (the
    // driver compiles its shaders at their first use) and are not counted.
    glFinish();
    if (++frames_since_creation > 2)
        pacing.frame_took (1000.0 * juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - frame_start));
}

void dorvane_gui::context_closing()
{
    for (auto* texture : textures)
        texture->release();
    for (auto& program : shader_programs)
        program->release();
    for (auto* renderer : text_renderers)
        renderer->release();
    for (auto& entry : frame_buffers)
        entry.frame_buffer->release();
    glDeleteBuffers (1, &quad_buffer);
    quad_buffer = 0;

    // The subclass registers everything again with the next context; emptied
    // registries keep that from collecting duplicates, and the next first
    // frame creates every framebuffer again.
    textures.clear();
    shader_programs.clear();
    text_renderers.clear();
    frame_buffers.clear();
    frame_buffers_ready = false;
    frame_buffers_changed = false;
}

void dorvane_gui::timer_tick()
{
    if (layout_pending)
        layout_pass();
    if (banner)
        scroll_banner();
    if (pacing.tick (sight() == window_sight::visible))
        context.triggerRepaint();
}

window_sight dorvane_gui::sight()
{
    // A window not on the desktop yet is not drawn, and has nothing to
    // report: it has not been seen.
    if (component->getPeer() == nullptr)
        return window_sight::hidden;
    // A size of nothing becomes a single pixel where the window system
    // cannot make a window of no size (X11): that shows nothing either.
    const auto now = ! component->isShowing() || component->getWidth() <= 1 || component->getHeight() <= 1
                         ? window_sight::hidden
                         : visibility.now();
    note_sight (now);
    return now;
}

void dorvane_gui::note_sight (window_sight now)
{
    if (now == last_sight || component->getPeer() == nullptr)
        return;
    last_sight = now;
    sight_changed (now);
}
