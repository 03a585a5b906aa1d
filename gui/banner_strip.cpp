// The banner strip of dorvane_gui: a line of lettering from the red channel of
// the banner image, scrolling slowly from right to left along the bottom of
// the window, one period every 426 image columns.

#include "dorvane_gui.h"
#include "gl_quad.h"
#include "ui_scale.h"

#include <algorithm>
#include <cmath>

using namespace juce::gl;

namespace
{
constexpr float period_columns = 426.0f;
constexpr float scroll_step = 0.0005f; // of a period per tick: 2000 ticks a period

const char* const banner_vertex_shader = R"glsl(#version 150 core
in vec2 aPos;
uniform vec2 texscale;
uniform vec2 size;
out vec2 uv;
void main(){
	gl_Position = vec4((aPos*vec2(1,size.y))*2-1,0,1);
	uv = vec2(aPos.x*size.x,1-(1-aPos.y)*texscale.y);
})glsl";

const char* const banner_fragment_shader = R"glsl(#version 150 core
in vec2 uv;
uniform sampler2D tex;
uniform vec2 texscale;
uniform float pos;
uniform float free;
uniform float dpi;
out vec4 fragColor;
void main(){
	vec2 col = max(min((texture(tex,vec2(mod(uv.x+pos,1.)*texscale.x,uv.y)).rg-.5)*dpi+.5,1),0);
	fragColor = vec4(vec3(col.r*free+col.g*(1-free)),1);
})glsl";
} // namespace

void dorvane_gui::build_banner()
{
    banner_program = build_program (banner_vertex_shader, banner_fragment_shader);
    load_texture (banner_texture, banner_png.data, banner_png.size, GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
}

void dorvane_gui::scroll_banner()
{
    banner_position = std::fmod (banner_position + scroll_step, 1.0f);
}

void dorvane_gui::draw_banner()
{
    const auto id = banner_program->getProgramID();
    glUseProgram (id);
    const auto attribute = enable_quad_attribute (id);
    glActiveTexture (GL_TEXTURE0);
    glBindTexture (GL_TEXTURE_2D, banner_texture.getTextureID());

    // "free" picks the red line; "dpi" steepens the anti-aliased edges on
    // displays with more than one device pixel per unit.
    const auto period = period_columns / default_scale * ui_scale;
    const auto strip = (float) ui_scale_rules::banner_height (default_scale, ui_scale);
    glUniform1i (glGetUniformLocation (id, "tex"), 0);
    glUniform1f (glGetUniformLocation (id, "dpi"), std::max (pixel_scale, 1.0f));
    glUniform2f (glGetUniformLocation (id, "texscale"),
                 period_columns / (float) banner_texture.getWidth(),
                 ui_scale_rules::banner_rows / (float) banner_texture.getHeight());
    glUniform2f (glGetUniformLocation (id, "size"),
                 (float) component->getWidth() / period, strip / (float) component->getHeight());
    glUniform1f (glGetUniformLocation (id, "free"), 1.0f);
    glUniform1f (glGetUniformLocation (id, "pos"), banner_position);

    draw_quad (attribute);
}
