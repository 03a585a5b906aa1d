// The editor's OpenGL side: its picture's GL objects live with the window's
// context, and each frame draws the picture into the window's display area
// before the base draws the banner strip and the message log.

#include "KorvaAudioProcessorEditor.h"
#include "shader_build.h"

using namespace juce::gl;

void KorvaAudioProcessorEditor::newOpenGLContextCreated()
{
    picture.create_gl ([] (const juce::String& title, const juce::String& log) { report_shader_error (title, log); });

    const float scale = ui_scale > 0.0f ? ui_scale : 1.0f;
    const int banner_px = (int) std::floor (banner_height / default_scale * scale);
    trace_buffer_units = { getWidth(), std::max (1, getHeight() - banner_px) };

    context_created();
}

void KorvaAudioProcessorEditor::openGLContextClosing()
{
    picture.release_gl();
    context_closing();
}

void KorvaAudioProcessorEditor::renderOpenGL()
{
    render_begin();

    KorvaScopePicture::frame_layout layout;
    layout.output_frame_buffer = 0;
    layout.trace_buffer_width = (int) ((float) trace_buffer_units.x * pixel_scale);
    layout.trace_buffer_height = (int) ((float) trace_buffer_units.y * pixel_scale);
    layout.display_width_px = (float) display_width * ui_scale * render_scale;
    layout.display_height_px = (float) display_height * ui_scale * render_scale;
    layout.banner_share = banner_share;
    layout.ratio = (float) display_width * 0.75f / (float) display_height;
    picture.draw (layout);

    // The banner strip and the log draw the base's unit quad.
    glBindBuffer (GL_ARRAY_BUFFER, quad_buffer);
    glBufferData (GL_ARRAY_BUFFER, sizeof (quad), quad, GL_DYNAMIC_DRAW);

    render_end();
}
