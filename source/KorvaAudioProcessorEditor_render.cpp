// The editor's OpenGL side: its programs, textures and framebuffers, and one
// frame: the trace pass, the glow pass and the composite.

#include "KorvaAudioProcessorEditor.h"
#include "editor_shaders.h"
#include "korva_images.h"

using namespace juce::gl;
using namespace korva;

namespace
{
/** Points an attribute of the bound program at the bound array buffer. */
GLint enable_attribute (juce::OpenGLShaderProgram& program, const char* name, int components)
{
    const GLint location = glGetAttribLocation (program.getProgramID(), name);
    if (location >= 0)
    {
        glEnableVertexAttribArray ((GLuint) location);
        glVertexAttribPointer ((GLuint) location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    return location;
}

void disable_attribute (GLint location)
{
    if (location >= 0)
        glDisableVertexAttribArray ((GLuint) location);
}

void bind_texture (int unit, GLuint name)
{
    glActiveTexture ((GLenum) GL_TEXTURE0 + (GLenum) unit);
    glBindTexture (GL_TEXTURE_2D, name);
}
} // namespace

void KorvaAudioProcessorEditor::newOpenGLContextCreated()
{
    fade_program = build_program (shaders::fade_vertex, shaders::fade_fragment);
    line_program = build_program (shaders::line_vertex, shaders::line_fragment);
    composite_program = build_program (shaders::composite_vertex, shaders::composite_fragment());

    load_texture (base_texture, korva_images::screen_base_png, korva_images::screen_base_pngSize,
                  GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    load_texture (noise_texture, korva_images::screen_noise_png, korva_images::screen_noise_pngSize,
                  GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT);

    const float scale = ui_scale > 0.0f ? ui_scale : 1.0f;
    const int banner_px = (int) std::floor (banner_height / default_scale * scale);
    add_frame_buffer (render_framebuffer, getWidth(), std::max (1, getHeight() - banner_px), true, true);
    add_frame_buffer (downscale_framebuffer, 40, 30, false, false);

    context_created();
}

void KorvaAudioProcessorEditor::openGLContextClosing()
{
    context_closing();
}

void KorvaAudioProcessorEditor::upload_quad()
{
    glBufferData (GL_ARRAY_BUFFER, sizeof (quad), quad, GL_DYNAMIC_DRAW);
}

void KorvaAudioProcessorEditor::renderOpenGL()
{
    render_begin();

    glEnable (GL_BLEND);
    glDisable (GL_DEPTH_TEST);
    glEnable (GL_LINE_SMOOTH);
    glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer (GL_ARRAY_BUFFER, quad_buffer);
    upload_quad();

    draw_trace_pass();
    draw_glow_pass();
    draw_composite();

    render_end();
}

void KorvaAudioProcessorEditor::draw_strips (const std::vector<float>& vertices)
{
    const int points = trace.point_count;
    for (int s = 0; s < trace.strip_count; ++s)
    {
        glBufferData (GL_ARRAY_BUFFER, (GLsizeiptr) (points * 6 * (int) sizeof (float)),
                      vertices.data() + s * trace_geometry::floats_per_strip, GL_DYNAMIC_DRAW);
        glDrawArrays (GL_TRIANGLE_STRIP, 0, 2 * points);
    }
}

void KorvaAudioProcessorEditor::draw_persistent_pass (juce::OpenGLFrameBuffer& target, const pass_settings& pass,
                                                      const std::vector<float>& vertices)
{
    const bool bound = target.isValid();
    if (bound)
        glBindFramebuffer (GL_FRAMEBUFFER, target.getFrameBufferID());

    // Darken what the framebuffer held: the phosphor's persistence.
    fade_program->use();
    fade_program->setUniform ("opacity", pass.fade_opacity);
    auto fade = enable_attribute (*fade_program, "coords", 2);
    glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
    disable_attribute (fade);

    if (pass.additive)
        glBlendFunc (GL_SRC_ALPHA, GL_ONE);
    line_program->use();
    line_program->setUniform ("banner", banner_share);
    line_program->setUniform ("scaling", pass.scaling);
    line_program->setUniform ("opacity", pass.line_opacity);
    line_program->setUniform ("bufferscale", pass.buffer_scale_x, pass.buffer_scale_y);
    auto coords = enable_attribute (*line_program, "coords", 3);
    draw_strips (vertices);
    disable_attribute (coords);

    upload_quad(); // the strips overwrote the quad
    glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (bound)
        glBindFramebuffer (GL_FRAMEBUFFER, 0);
}

void KorvaAudioProcessorEditor::draw_trace_pass()
{
    // Keep 30 % of the trace and add the thin strips.
    const float width_px = (float) display_width * ui_scale * render_scale;
    pass_settings pass;
    pass.fade_opacity = 0.7f;
    pass.additive = true;
    pass.scaling = (float) ((double) width_px * 0.01 * (double) 0.15f);
    pass.line_opacity = 0.2f;
    draw_persistent_pass (render_framebuffer, pass, trace.render_vertices);
}

void KorvaAudioProcessorEditor::draw_glow_pass()
{
    // Keep 70 % of the glow and blend in the wide strips at 4 %, shrunk into
    // the lower left 40 x 30 pixels.
    const float display_px_w = (float) display_width * ui_scale * pixel_scale;
    const float display_px_h = (float) display_height * ui_scale * pixel_scale;
    pass_settings pass;
    pass.fade_opacity = 0.3f;
    pass.additive = false;
    pass.scaling = 1.0f;
    pass.line_opacity = 0.04f;
    pass.buffer_scale_x = 40.0f / display_px_w;
    pass.buffer_scale_y = 30.0f / display_px_h;
    draw_persistent_pass (downscale_framebuffer, pass, trace.downscale_vertices);
}

void KorvaAudioProcessorEditor::draw_composite()
{
    composite_program->use();
    auto coords = enable_attribute (*composite_program, "coords", 2);

    bind_texture (0, render_framebuffer.isValid() ? render_framebuffer.getTextureID() : 0);
    composite_program->setUniform ("rendertex", 0);
    bind_texture (1, base_texture.getTextureID());
    composite_program->setUniform ("basetex", 1);
    bind_texture (2, noise_texture.getTextureID());
    composite_program->setUniform ("noisetex", 2);
    bind_texture (3, downscale_framebuffer.isValid() ? downscale_framebuffer.getTextureID() : 0);
    composite_program->setUniform ("downscaletex", 3);
    glActiveTexture (GL_TEXTURE0);

    const float width_px = (float) display_width * ui_scale * render_scale;
    const float height_px = (float) display_height * ui_scale * render_scale;
    composite_program->setUniform ("banner", banner_share);
    composite_program->setUniform ("res", width_px / 512.0f, height_px / 512.0f);
    const float noise_y = noise_random.nextFloat();
    const float noise_x = noise_random.nextFloat();
    composite_program->setUniform ("noiseoffset", noise_x, noise_y);
    composite_program->setUniform ("grid", (float) grid_smoother.step_towards (knobs[p_grid].value));
    composite_program->setUniform ("bgcol",
                                   (float) red_smoother.step_towards (trace_colour.getRed() / 255.0),
                                   (float) green_smoother.step_towards (trace_colour.getGreen() / 255.0),
                                   (float) blue_smoother.step_towards (trace_colour.getBlue() / 255.0));
    composite_program->setUniform ("val", (float) value_smoother.step_towards (knobs[p_value].value));
    composite_program->setUniform ("ratio", (float) display_width * 0.75f / (float) display_height);

    glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
    disable_attribute (coords);
}
