#include "text_renderer.h"

#include "gl_quad.h"
#include "shader_build.h"

#include <cmath>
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

/** The glyph counts of the lines the text breaks into: a line ends at a
    newline (not counted) or when one more glyph would pass the right edge. */
std::vector<int> line_lengths (const char* bytes, float cell_width)
{
    std::vector<int> lengths;
    int n = 0;
    for (auto* p = bytes; *p != 0; ++p)
    {
        if (*p == newline)
        {
            lengths.push_back (n);
            n = 0;
            continue;
        }
        ++n;
        if ((float) (n + 1) * cell_width > 1.0f)
        {
            lengths.push_back (n);
            n = 0;
        }
    }
    lengths.push_back (n);
    return lengths;
}
} // namespace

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

    const auto* bytes = text.toRawUTF8();
    const auto lengths = line_lengths (bytes, cw);
    size_t next_line = 0;
    const auto take_line = [&] { return next_line < lengths.size() ? lengths[next_line++] : 0; };

    float line = -align_y * (float) lengths.size();
    int col = 0;
    int c = take_line();
    const float top = y * (1.0f - banner_share);

    for (auto* p = bytes; *p != 0; ++p)
    {
        if (*p != newline)
        {
            const int b = (signed char) *p;
            const float px = x + ((float) col - (float) c * align_x) * cw;
            const float py = top + line * lh;
            glUniform4f (glGetUniformLocation (id, "pos"), px, py, cw, ch);
            glUniform4f (glGetUniformLocation (id, "texpos"),
                         (float) (b % 16) * 0.0625f + 0.00001f,
                         std::floor ((float) b * 0.0625f) * 0.0625f + 0.00001f,
                         0.0625f, 0.0625f);
            glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
            ++col;
        }

        if (*p == newline || (float) (col + 1) * cw > 1.0f)
        {
            line += 1.0f;
            col = 0;
            c = take_line();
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
