// The settings window's OpenGL side: its programs and textures, and one
// frame: the scrolling background, the knob bars, their labels and the
// credits panel. Positions are in window units, W x H the window's size.

#include "KorvaAudioProcessorSettings.h"
#include "korva_images.h"
#include "settings_shaders.h"

#include <cmath>
#include <cstdio>

using namespace juce::gl;

namespace
{
// Window units per repeat of the background image, and the divisor for its repeat counts in
// draw_background.
constexpr int tile_size = 128;
const juce::String save_default_text = "Save as default";
} // namespace

void KorvaAudioProcessorSettings::newOpenGLContextCreated()
{
    add_text_renderer (row_text);

    background_program = build_program (korva::shaders::background_vertex, korva::shaders::background_fragment);
    knob_program = build_program (korva::shaders::knob_vertex, korva::shaders::knob_fragment);
    credits_program = build_program (korva::shaders::credits_vertex, korva::shaders::credits_fragment);

    // The background is sampled past its edges to tile the window, so it has to wrap. The credits
    // image is clamped instead, which keeps its opposite edges from showing at the border.
    load_texture (background_texture, korva_images::settings_background_png, korva_images::settings_background_pngSize,
                  GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    load_texture (credits_texture, korva_images::credits_png, korva_images::credits_pngSize,
                  GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);

    context_created();
}

void KorvaAudioProcessorSettings::openGLContextClosing()
{
    context_closing();
}

// Draws the four corners as a strip with the given program, which must already be in use. The null
// pointer means offset 0 in the bound array buffer, so renderOpenGL binds and fills quad_buffer
// before the first call.
void KorvaAudioProcessorSettings::draw_coords_quad (GLuint program)
{
    const GLint location = glGetAttribLocation (program, "coords");
    // GL answers -1 when the linked program has no active attribute of that name; cast to GLuint
    // it would be an invalid index.
    if (location < 0)
        return;
    glEnableVertexAttribArray ((GLuint) location);
    glVertexAttribPointer ((GLuint) location, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray ((GLuint) location);
}

void KorvaAudioProcessorSettings::renderOpenGL()
{
    render_begin();

    glEnable (GL_BLEND);
    glDisable (GL_DEPTH_TEST);
    glDisable (GL_LINE_SMOOTH);
    glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    juce::OpenGLHelpers::clear (juce::Colours::black);

    glBindBuffer (GL_ARRAY_BUFFER, quad_buffer);
    glBufferData (GL_ARRAY_BUFFER, sizeof (quad), quad, GL_DYNAMIC_DRAW);

    // With the depth test off, whatever is drawn later covers what came before, so the background
    // has to come first and the labels after their bars.
    draw_background();
    draw_bars();
    draw_labels();
    draw_credits();

    text.width = getWidth();
    text.height = getHeight();
    render_end();
}

void KorvaAudioProcessorSettings::draw_background()
{
    const auto id = background_program->getProgramID();
    glUseProgram (id);
    glActiveTexture (GL_TEXTURE0);
    glBindTexture (GL_TEXTURE_2D, background_texture.getTextureID());
    glUniform1i (glGetUniformLocation (id, "tex"), 0);
    // The casts keep the fraction: a 320 x 192 window gives 2.5 x 1.5 repeats.
    glUniform2f (glGetUniformLocation (id, "scale"), (float) getWidth() / tile_size, (float) getHeight() / tile_size);
    glUniform1f (glGetUniformLocation (id, "time"), scroll_phase);
    draw_coords_quad (id);
}

void KorvaAudioProcessorSettings::draw_bars()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    // Two units more than the line height above and below. With a line height of 16 the bar is 20
    // high and the border below comes to 1 - 2/20 = 0.9.
    const float bar_height = (float) (row_text.line_height + 4);
    const float pitch = (float) row_pitch();

    const auto id = knob_program->getProgramID();
    glUseProgram (id);
    // The rim is one window unit thick: a tenth of the half-height. The
    // ratio comes from the window width, so the ends are very nearly round.
    glUniform1f (glGetUniformLocation (id, "border"), 1.0f - 2.0f / bar_height);
    glUniform1f (glGetUniformLocation (id, "dpi"), bar_height * render_scale * 0.5f);
    glUniform1f (glGetUniformLocation (id, "ratio"), w / bar_height);
    // The bar is four units narrower than the window; starting at x = 2 leaves two units free on
    // either side.
    glUniform2f (glGetUniformLocation (id, "knobscale"), (w - 4.0f) / w, bar_height / h);

    const auto draw_bar = [&] (int row, float fill) {
        // Rows count down from the top while this y counts up from the bottom. With a pitch of 24
        // and a height of 240, row 0 gives 1 - 22/240, about 0.908, which is 22 units below the
        // top.
        glUniform2f (glGetUniformLocation (id, "knobpos"), 2.0f / w, 1.0f - (pitch * (float) (row + 1) - 2.0f) / h);
        glUniform1f (glGetUniformLocation (id, "fill"), fill);
        draw_coords_quad (id);
    };

    // Counts visible knobs only, so a hidden one leaves no gap, and ends as the row of the save
    // button. draw_labels must count the same way or the text leaves its bar.
    int row = 0;
    for (int k = 0; k < knob_count; ++k)
        if (knobs[k].visible)
            draw_bar (row++, knobs[k].value);

    // The button fills only while the pointer is still over it; dragging off empties it though the
    // press goes on.
    const bool save_pressed = pressed_item == item_save_default && hover_item == item_save_default;
    draw_bar (row, save_pressed ? 1.0f : 0.0f);
}

void KorvaAudioProcessorSettings::draw_labels()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    const float pitch = (float) row_pitch();
    row_text.width = getWidth();
    row_text.height = getHeight();

    const auto id = row_text.program->getProgramID();
    glUseProgram (id);
    glUniform1f (glGetUniformLocation (id, "padding"), 2.0f / w);

    // The colours handed to draw_text do not reach the screen: the label
    // shader chooses white or blue-violet by the fill.
    const auto draw_label = [&] (const juce::String& line, float x, float y, float align_x, float fill, bool hovered) {
        // Uniforms keep their values between draws, so both are set for every label; otherwise a
        // row would take on the previous row's fill or hover.
        glUniform1f (glGetUniformLocation (id, "fill"), fill);
        glUniform1f (glGetUniformLocation (id, "hover"), hovered ? 1.0f : 0.0f);
        row_text.draw_text (1, 1, 1, 1, 1, 1, 1, 0, line, x, y, align_x, 0.5f);
    };

    int row = 0;
    for (int k = 0; k < knob_count; ++k)
    {
        if (! knobs[k].visible)
            continue;
        // Here y runs down from the top, to the middle of the row: row 2 at a pitch of 24 gives 60
        // / h. Hover is compared with the knob's index k, not with row, since the two differ once
        // a knob is hidden.
        draw_label (label (knobs[k]), 4.0f / w, pitch * ((float) row + 0.5f) / h, 0.0f, knobs[k].value, hover_item == k);
        ++row;
    }

    const bool save_pressed = pressed_item == item_save_default && hover_item == item_save_default;
    draw_label (save_default_text, 0.5f, pitch * ((float) row + 0.5f) / h, 0.5f,
                save_pressed ? 1.0f : 0.0f, hover_item == item_save_default);
}

juce::String KorvaAudioProcessorSettings::label (const knob& k) const
{
    return " " + k.name + ": " + value_text (k);
}

juce::String KorvaAudioProcessorSettings::value_text (const knob& k)
{
    // The toggle test comes first, so a toggle reads On or Off even if it carries a text of its
    // own. Exactly 0.5 is Off.
    if (k.is_toggle)
        return k.value > 0.5f ? "On" : "Off";
    if (k.value_text.isNotEmpty())
        return k.value_text;

    char number[32];
    // Rounds to two decimals, and %g then drops trailing zeros: 0.337 shows as 0.34, 0.5 as 0.5
    // and 1 as 1.
    std::snprintf (number, sizeof (number), "%g", (double) (std::round (k.value * 100.0f) / 100.0f));
    return number;
}
