// The credits panel at the bottom centre of the settings window: the maker's
// logo in white, a darker band that sweeps across it once when the pointer
// arrives, and the link to the maker's web page.

#include "KorvaAudioProcessorSettings.h"
#include "web_link.h"

using namespace juce::gl;

namespace
{
// The band starts just left of the panel and leaves it on the right after 21
// ticks, ending a little below -1, which counts as idle again.
constexpr float shine_start = 0.65f;
constexpr float shine_step = 0.0815f;
} // namespace

void KorvaAudioProcessorSettings::start_shine()
{
    shine_progress = shine_start;
}

void KorvaAudioProcessorSettings::step_shine()
{
    if (! shine_idle())
        shine_progress -= shine_step;
}

void KorvaAudioProcessorSettings::open_web_page()
{
    // The window owns the attempt, and deleting it stops the waiting: a
    // failure is only ever told while the window and its processor exist.
    const auto address = korva::web_page_url();
    web_page_launch = korva::link_opener (address, [this, address] {
        processor->show_notice ("browser", "No web browser could open " + address.toString (false));
    });
}

void KorvaAudioProcessorSettings::draw_credits()
{
    const int w = getWidth(), h = getHeight();
    const auto id = credits_program->getProgramID();
    glUseProgram (id);
    glActiveTexture (GL_TEXTURE0);
    glBindTexture (GL_TEXTURE_2D, credits_texture.getTextureID());
    glUniform1i (glGetUniformLocation (id, "creditstex"), 0);
    glUniform1f (glGetUniformLocation (id, "shineprog"), shine_progress);
    // Lower-left corner and size in clip coordinates: centred (on the right
    // of the middle pixel for an odd width), two units above the bottom.
    glUniform4f (glGetUniformLocation (id, "pos"),
                 (float) (w % 2 - credits_width) / (float) w,
                 4.0f / (float) h - 1.0f,
                 (float) credits_width / ((float) w * 0.5f),
                 (float) credits_height / ((float) h * 0.5f));
    draw_coords_quad (id);
}
