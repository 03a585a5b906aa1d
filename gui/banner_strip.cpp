// The banner strip of dorvane_gui: a line of lettering from the red channel of
// the banner image, scrolling slowly from right to left along the bottom of
// the window, one period every 426 image columns.

#include "banner_strip.h"
#include "dorvane_gui.h"
#include "gl_quad.h"
#include "ui_scale.h"

#include <algorithm>
#include <cmath>

using namespace juce::gl;

namespace banner_strip
{
const char* const vertex_shader = R"glsl(#version 150 core
in vec2 aPos;
uniform vec2 texscale;
uniform vec2 size;
out vec2 uv;
void main(){
	gl_Position = vec4((aPos*vec2(1,size.y))*2-1,0,1);
	uv = vec2(aPos.x*size.x,1-(1-aPos.y)*texscale.y);
})glsl";

const char* const fragment_shader = R"glsl(#version 150 core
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

void draw (GLuint program, GLuint texture, int texture_width, int texture_height, const layout& where)
{
    glUseProgram (program);
    const auto attribute = enable_quad_attribute (program);
    glActiveTexture (GL_TEXTURE0);
    glBindTexture (GL_TEXTURE_2D, texture);

    // "free" picks the red line.
    glUniform1i (glGetUniformLocation (program, "tex"), 0);
    glUniform1f (glGetUniformLocation (program, "dpi"), where.dpi);
    glUniform2f (glGetUniformLocation (program, "texscale"),
                 period_columns / (float) texture_width,
                 ui_scale_rules::banner_rows / (float) texture_height);
    glUniform2f (glGetUniformLocation (program, "size"), where.width / where.period, where.strip / where.height);
    glUniform1f (glGetUniformLocation (program, "free"), 1.0f);
    glUniform1f (glGetUniformLocation (program, "pos"), where.position);

    draw_quad (attribute);
}
} // namespace banner_strip

void dorvane_gui::build_banner()
{
    banner_program = build_program (banner_strip::vertex_shader, banner_strip::fragment_shader);
    load_texture (banner_texture, banner_png.data, banner_png.size, GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
}

void dorvane_gui::scroll_banner()
{
    banner_position = std::fmod (banner_position + banner_strip::scroll_step, 1.0f);
}

void dorvane_gui::draw_banner()
{
    // Sizes in component units; the lettering's edges are steepened on
    // displays with more than one device pixel per unit.
    banner_strip::layout where;
    where.width = (float) component->getWidth();
    where.height = (float) component->getHeight();
    where.strip = (float) ui_scale_rules::banner_height (default_scale, ui_scale);
    where.period = banner_strip::period_columns / default_scale * ui_scale;
    where.dpi = std::max (pixel_scale, 1.0f);
    where.position = banner_position;
    banner_strip::draw (banner_program->getProgramID(), banner_texture.getTextureID(),
                        banner_texture.getWidth(), banner_texture.getHeight(), where);
}
