#include "text_renderer.h"

#include "gl_quad.h"
#include "shader_build.h"

#include "utf8_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace juce::gl;

const char* const text_renderer::default_vertex_shader = R"glsl(#version 150 core
in vec2 aPos;
uniform vec4 pos;
uniform vec4 texpos;
out vec2 uv;
void main(){
	gl_Position = vec4((aPos*pos.zw+pos.xy)*2-1,0,1);
	gl_Position.y *= -1;
	uv = (aPos*texpos.zw+texpos.xy);
	uv.y = 1-uv.y;
})glsl";

const char* const text_renderer::default_fragment_shader = R"glsl(#version 150 core
in vec2 uv;
uniform sampler2D tex;
uniform int channel;
uniform vec2 res;
uniform float smoot;
uniform float dpi;
uniform vec4 bg;
uniform vec4 fg;
out vec4 fragColor;
void main(){
	vec2 nuv = uv;
	if(dpi > 1 && smoot < .5) {
		nuv *= res;
		if(mod(nuv.x,1)>.5) nuv.x = floor(nuv.x)+(1-min((1-mod(nuv.x,1))*dpi*2,.5));
		else nuv.x = floor(nuv.x)+min(mod(nuv.x,1)*dpi*2,.5);
		if(mod(nuv.y,1)>.5) nuv.y = floor(nuv.y)+(1-min((1-mod(nuv.y,1))*dpi*2,.5));
		else nuv.y = floor(nuv.y)+min(mod(nuv.y,1)*dpi*2,.5);
		nuv /= res;
	}
	float text = 0;
	if(channel == 1)
		text = texture(tex,nuv).g;
	else if(channel == 2)
		text = texture(tex,nuv).b;
	else
		text = texture(tex,nuv).r;
	if(dpi > 1 && smoot > .5)
		text = (text-.5)*dpi+.5;
	fragColor = text*fg+(1-text)*bg;
})glsl";

namespace
{
constexpr char newline = '\n';
constexpr char space = ' ';
} // namespace

int text_renderer::glyphs_per_line (float cell_width)
{
    // A line of n glyphs is full when one more would reach past the right
    // edge, (n + 1) x cell width > 1 in float: the smallest such n, at least 1.
    if (! (cell_width > 0.0f))
        return std::numeric_limits<int>::max();
    int n = std::max (1, (int) std::min (1.0e6f, 1.0f / cell_width) - 1);
    while (n > 1 && (float) n * cell_width > 1.0f)
        --n;
    while ((float) (n + 1) * cell_width <= 1.0f)
        ++n;
    return n;
}

std::vector<text_renderer::text_line> text_renderer::lay_out (const std::string& glyphs, float cell_width)
{
    const int capacity = glyphs_per_line (cell_width);
    std::vector<text_line> lines;

    int start = 0;
    const int total = (int) glyphs.size();
    while (true)
    {
        int end = start;
        while (end < total && glyphs[(size_t) end] != newline)
            ++end;

        // A paragraph longer than a line breaks at its last space that fits
        // (the space itself is not drawn), or, in a word longer than a
        // line, after the last glyph that fits.
        int pos = start;
        while (end - pos > capacity)
        {
            int cut = pos + capacity;
            while (cut > pos && glyphs[(size_t) cut] != space)
                --cut;
            if (cut > pos)
            {
                lines.push_back ({ pos, cut - pos });
                pos = cut + 1;
            }
            else
            {
                lines.push_back ({ pos, capacity });
                pos += capacity;
            }
        }
        lines.push_back ({ pos, end - pos });

        if (end >= total)
            break;
        start = end + 1;
    }
    return lines;
}

int text_renderer::count_lines (const juce::String& text) const
{
    const auto* utf8 = text.toRawUTF8();
    return (int) lay_out (dorvane::code_page_437 (utf8, std::strlen (utf8)), (float) cell_width * size / (float) width).size();
}

text_renderer::text_renderer()
    : vertex_shader (default_vertex_shader), fragment_shader (default_fragment_shader)
{
}

void text_renderer::init_gl (juce::OpenGLContext* context_, float banner_share_, int width_, int height_, float dpi_)
{
    context = context_;
    banner_share = banner_share_;
    width = width_;
    height = height_;
    dpi = dpi_;

    program.reset();
    program = std::make_unique<juce::OpenGLShaderProgram> (*context);
    compile_program (*program, vertex_shader, fragment_shader);

    // A renderer given no font image draws empty cells rather than crash.
    if (image.isValid())
        texture.loadImage (image);
    // Repeating in both directions lets the negative cell coordinates of bytes
    // 128 to 255 (taken as signed bytes) wrap onto the lower half of the font.
    glBindTexture (GL_TEXTURE_2D, texture.getTextureID());
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void text_renderer::draw_text (float fg_r, float fg_g, float fg_b, float fg_a,
                               float bg_r, float bg_g, float bg_b, float bg_a,
                               const juce::String& text, float x, float y, float align_x, float align_y)
{
    const auto id = program->getProgramID();
    glUseProgram (id);
    glActiveTexture (GL_TEXTURE0);
    glBindTexture (GL_TEXTURE_2D, texture.getTextureID());

    // A whole number of device pixels per font pixel samples the font plainly;
    // a fractional one lets the fragment shader keep the edges sharp.
    const auto fraction = std::fmod ((double) dpi, 1.0);
    const bool filtered = (fraction > 0.00001 && fraction < 0.99999) || smooth;
    const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glUniform1f (glGetUniformLocation (id, "dpi"), filtered ? size * dpi : 0.0f);

    glUniform1i (glGetUniformLocation (id, "tex"), 0);
    glUniform1i (glGetUniformLocation (id, "channel"), 0);
    glUniform4f (glGetUniformLocation (id, "fg"), fg_r, fg_g, fg_b, fg_a);
    glUniform4f (glGetUniformLocation (id, "bg"), bg_r, bg_g, bg_b, bg_a);
    glUniform2f (glGetUniformLocation (id, "res"), (float) image_width, (float) image_height);
    glUniform1f (glGetUniformLocation (id, "smoot"), smooth ? 1.0f : 0.0f);

    const auto attribute = enable_quad_attribute (id);

    const float cw = (float) cell_width * size / (float) width;
    const float ch = (float) cell_height * size / (float) height;
    const float lh = (float) line_height * size / (float) height;

    // The font's cells are in code page 437 order: the text is drawn as the
    // bytes of that code page, not as the bytes of its UTF-8 form.
    const auto* utf8 = text.toRawUTF8();
    const auto glyphs = dorvane::code_page_437 (utf8, std::strlen (utf8));
    const auto lines = lay_out (glyphs, cw);

    const float top = y * (1.0f - banner_share);
    const float first = -align_y * (float) lines.size();

    for (size_t l = 0; l < lines.size(); ++l)
    {
        const auto& line = lines[l];
        const float py = top + (first + (float) l) * lh;
        for (int col = 0; col < line.count; ++col)
        {
            const int b = (signed char) glyphs[(size_t) (line.start + col)];
            const float px = x + ((float) col - (float) line.count * align_x) * cw;
            glUniform4f (glGetUniformLocation (id, "pos"), px, py, cw, ch);
            glUniform4f (glGetUniformLocation (id, "texpos"),
                         (float) (b % 16) * 0.0625f + 0.00001f,
                         std::floor ((float) b * 0.0625f) * 0.0625f + 0.00001f,
                         0.0625f, 0.0625f);
            glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
        }
    }

    glDisableVertexAttribArray ((GLuint) attribute);
}

void text_renderer::release()
{
    if (program != nullptr)
        program->release();
    texture.release();
}
