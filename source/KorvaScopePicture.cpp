// The picture's ticks and its frame: the trace pass, the glow pass and the
// composite.

#include "KorvaScopePicture.h"
#include "editor_shaders.h"
#include "korva_images.h"

#include <cmath>

using namespace juce::gl;
using namespace korva;

namespace
{
constexpr float quad[8] = { 0, 0, 1, 0, 0, 1, 1, 1 };

damped_value smoother (double start, double smooth_time, double ticks)
{
    damped_value d;
    d.current = start;
    d.velocity = 0.0;
    d.smooth_time = smooth_time;
    d.max_speed = -1.0;
    d.rate = std::max (1, (int) std::lround (ticks));
    return d;
}

/** The opacity of the black drawn over a persistent framebuffer at each
    tick, so that `kept_at_30` of it is left after a thirtieth of a second. */
float fade_for (double kept_at_30, double ticks_per_second)
{
    if (ticks_per_second == 30.0)
        return (float) (1.0 - kept_at_30);
    return (float) (1.0 - std::pow (kept_at_30, 30.0 / ticks_per_second));
}

/** The strips' opacity at a tick rate that gives a steady figure the
    brightness that `at_30` gives at 30 ticks a second. The trace pass adds
    the strips: a figure settles at opacity / fade. The glow pass blends
    them in: it settles at a / (1 - (1 - fade)(1 - a)) of the strips. */
float trace_opacity_for (float at_30, double ticks_per_second)
{
    if (ticks_per_second == 30.0)
        return at_30;
    return (float) (at_30 * (double) fade_for (0.3, ticks_per_second) / (1.0 - 0.3));
}

float glow_opacity_for (float at_30, double ticks_per_second)
{
    if (ticks_per_second == 30.0)
        return at_30;
    const double settled = at_30 / (1.0 - 0.7 * (1.0 - at_30));
    const double kept = 1.0 - fade_for (0.7, ticks_per_second);
    return (float) (settled * (1.0 - kept) / (1.0 - settled * kept));
}

/** Points an attribute of the used program at the bound array buffer. */
GLint enable_attribute (const gl_program& program, const char* name, int components)
{
    const GLint location = program.attribute (name);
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

KorvaScopePicture::KorvaScopePicture (const settings& start, double ticks)
    : current (start),
      trace_fade (fade_for (0.3, ticks)),
      glow_fade (fade_for (0.7, ticks)),
      trace_opacity (trace_opacity_for (0.2f, ticks)),
      glow_opacity (glow_opacity_for (0.04f, ticks)),
      base_image (juce::ImageCache::getFromMemory (korva_images::screen_base_png, korva_images::screen_base_pngSize)),
      noise_image (juce::ImageCache::getFromMemory (korva_images::screen_noise_png, korva_images::screen_noise_pngSize))
{
    const auto colour = trace_colour_for (start.hue, start.saturation);
    // The phosphor follows a fractional rate (29.97 frames a second) as it
    // is; the knobs' smoothing steps whole ticks, where a rounded rate is
    // near enough.
    scale_smoother = smoother (start.scale, 0.08, ticks);
    grid_smoother = smoother (start.grid, 0.08, ticks);
    red_smoother = smoother (colour.getRed() / 255.0, 0.15, ticks);
    green_smoother = smoother (colour.getGreen() / 255.0, 0.15, ticks);
    blue_smoother = smoother (colour.getBlue() / 255.0, 0.15, ticks);
    value_smoother = smoother (start.value, 0.15, ticks);
    noise_random.setSeedRandomly();
}

juce::Colour KorvaScopePicture::trace_colour_for (float hue, float saturation)
{
    return juce::Colour::fromHSV (hue, saturation, 1.0f, 1.0f);
}

void KorvaScopePicture::tick (capture_store& store, int sample_rate, const settings& now)
{
    current = now;
    if (every_sample)
    {
        trace.collect (store);
        trace.build_collected (sample_rate, now.trace(), scale_smoother);
    }
    else
        trace.update (store, sample_rate, now.trace(), scale_smoother);
}

juce::Point<float> KorvaScopePicture::face_share (float ratio)
{
    // ratio is the display's width × 0.75 / height: above 1 a wide display
    // (the face as high as the display), below 1 a tall one (as wide).
    if (! (ratio > 0.0f))
        return { 1.0f, 1.0f };
    return { std::min (1.0f, 1.0f / ratio), std::min (1.0f, ratio) };
}

void KorvaScopePicture::create_gl (const shader_error_handler& on_error)
{
    fade_program.build (shaders::fade_vertex, shaders::fade_fragment, on_error);
    line_program.build (shaders::line_vertex, shaders::line_fragment, on_error);
    composite_program.build (shaders::composite_vertex, shaders::composite_fragment(), on_error);

    base_texture.load (base_image, GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    noise_texture.load (noise_image, GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT);
    downscale_frame_buffer.create (40, 30);
    glGenBuffers (1, &quad_buffer);
}

void KorvaScopePicture::release_gl()
{
    fade_program.release();
    line_program.release();
    composite_program.release();
    base_texture.release();
    noise_texture.release();
    render_frame_buffer.release();
    downscale_frame_buffer.release();
    if (quad_buffer != 0)
        glDeleteBuffers (1, &quad_buffer);
    quad_buffer = 0;
}

void KorvaScopePicture::upload_quad()
{
    glBufferData (GL_ARRAY_BUFFER, sizeof (quad), quad, GL_DYNAMIC_DRAW);
}

void KorvaScopePicture::draw (const frame_layout& layout)
{
    if (! render_frame_buffer.valid() || render_frame_buffer.width != layout.trace_buffer_width
        || render_frame_buffer.height != layout.trace_buffer_height)
    {
        render_frame_buffer.create (layout.trace_buffer_width, layout.trace_buffer_height);
        glBindFramebuffer (GL_FRAMEBUFFER, layout.output_frame_buffer);
    }

    glEnable (GL_BLEND);
    glDisable (GL_DEPTH_TEST);
    glEnable (GL_LINE_SMOOTH);
    glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer (GL_ARRAY_BUFFER, quad_buffer);
    upload_quad();

    // Keep 30 % of the trace and add the thin strips.
    pass_settings trace_pass;
    trace_pass.fade_opacity = trace_fade;
    trace_pass.additive = true;
    // The strips' width follows the face's, which is the display's at 4:3.
    const auto face = face_share (layout.ratio);
    trace_pass.scaling = (float) ((double) (layout.display_width_px * face.x) * 0.01 * (double) 0.15f);
    trace_pass.face = face;
    trace_pass.line_opacity = trace_opacity;
    draw_persistent_pass (render_frame_buffer, trace_pass, trace.render_vertices, layout);

    // Keep 70 % of the glow and blend in the wide strips at 4 %, shrunk into
    // the lower left 40 x 30 pixels.
    pass_settings glow_pass;
    glow_pass.fade_opacity = glow_fade;
    glow_pass.additive = false;
    glow_pass.scaling = 1.0f;
    glow_pass.line_opacity = glow_opacity;
    glow_pass.buffer_scale_x = 40.0f / layout.display_width_px;
    glow_pass.buffer_scale_y = 30.0f / layout.display_height_px;
    glow_pass.face = face;
    draw_persistent_pass (downscale_frame_buffer, glow_pass, trace.downscale_vertices, layout);

    draw_composite (layout);
}

void KorvaScopePicture::draw_strips (const std::vector<float>& vertices)
{
    for (int s = 0; s < trace.strip_count; ++s)
    {
        const int points = trace.points_in (s);
        glBufferData (GL_ARRAY_BUFFER, (GLsizeiptr) (points * 6 * (int) sizeof (float)),
                      vertices.data() + s * trace_geometry::floats_per_strip, GL_DYNAMIC_DRAW);
        glDrawArrays (GL_TRIANGLE_STRIP, 0, 2 * points);
    }
}

void KorvaScopePicture::draw_persistent_pass (const gl_frame_buffer& target, const pass_settings& pass,
                                              const std::vector<float>& vertices, const frame_layout& layout)
{
    const bool bound = target.valid();
    if (bound)
        glBindFramebuffer (GL_FRAMEBUFFER, target.frame_buffer);

    // Darken what the framebuffer held: the phosphor's persistence.
    fade_program.use();
    fade_program.set ("opacity", pass.fade_opacity);
    auto fade = enable_attribute (fade_program, "coords", 2);
    glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
    disable_attribute (fade);

    if (pass.additive)
        glBlendFunc (GL_SRC_ALPHA, GL_ONE);
    line_program.use();
    line_program.set ("banner", layout.banner_share);
    line_program.set ("scaling", pass.scaling);
    line_program.set ("opacity", pass.line_opacity);
    line_program.set ("bufferscale", pass.buffer_scale_x, pass.buffer_scale_y);
    line_program.set ("facescale", pass.face.x, pass.face.y);
    auto coords = enable_attribute (line_program, "coords", 3);
    draw_strips (vertices);
    disable_attribute (coords);

    upload_quad(); // the strips overwrote the quad
    glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (bound)
        glBindFramebuffer (GL_FRAMEBUFFER, layout.output_frame_buffer);
}

void KorvaScopePicture::draw_composite (const frame_layout& layout)
{
    composite_program.use();
    auto coords = enable_attribute (composite_program, "coords", 2);

    bind_texture (0, render_frame_buffer.texture);
    composite_program.set ("rendertex", 0);
    bind_texture (1, base_texture.id);
    composite_program.set ("basetex", 1);
    bind_texture (2, noise_texture.id);
    composite_program.set ("noisetex", 2);
    bind_texture (3, downscale_frame_buffer.texture);
    composite_program.set ("downscaletex", 3);
    glActiveTexture (GL_TEXTURE0);

    const auto colour = trace_colour_for (current.hue, current.saturation);
    composite_program.set ("banner", layout.banner_share);
    composite_program.set ("res", layout.display_width_px / 512.0f, layout.display_height_px / 512.0f);
    const float noise_y = noise_random.nextFloat();
    const float noise_x = noise_random.nextFloat();
    composite_program.set ("noiseoffset", noise_x, noise_y);
    composite_program.set ("grid", (float) grid_smoother.step_towards (current.grid));
    composite_program.set ("bgcol",
                           (float) red_smoother.step_towards (colour.getRed() / 255.0),
                           (float) green_smoother.step_towards (colour.getGreen() / 255.0),
                           (float) blue_smoother.step_towards (colour.getBlue() / 255.0));
    composite_program.set ("val", (float) value_smoother.step_towards (current.value));
    composite_program.set ("ratio", layout.ratio);

    glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
    disable_attribute (coords);
}
