#include "gl_objects.h"
#include "gl_quad.h"

#include <cstring>
#include <vector>

using namespace juce::gl;

namespace
{
juce::String info_log (GLuint object, bool is_program)
{
    GLint length = 0;
    if (is_program)
        glGetProgramiv (object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv (object, GL_INFO_LOG_LENGTH, &length);
    std::vector<GLchar> text ((size_t) std::max (1, length), 0);
    GLsizei written = 0;
    if (is_program)
        glGetProgramInfoLog (object, (GLsizei) text.size(), &written, text.data());
    else
        glGetShaderInfoLog (object, (GLsizei) text.size(), &written, text.data());
    return juce::String (text.data(), (size_t) written);
}

bool add_stage (GLuint program, GLenum type, const juce::String& source, const char* title,
                const shader_error_handler& on_error)
{
    const GLuint shader = glCreateShader (type);
    const GLchar* text = source.toRawUTF8();
    glShaderSource (shader, 1, &text, nullptr);
    glCompileShader (shader);
    GLint status = GL_FALSE;
    glGetShaderiv (shader, GL_COMPILE_STATUS, &status);
    const bool compiled = status != GL_FALSE;
    if (compiled)
        glAttachShader (program, shader);
    else if (on_error)
        on_error (title, info_log (shader, false));
    glDeleteShader (shader);
    return compiled;
}
} // namespace

bool gl_program::build (const juce::String& vertex_source, const juce::String& fragment_source,
                        const shader_error_handler& on_error)
{
    release();
    id = glCreateProgram();
    const bool vertex = add_stage (id, GL_VERTEX_SHADER, vertex_source, "Vertex shader error", on_error);
    const bool fragment = add_stage (id, GL_FRAGMENT_SHADER, fragment_source, "Fragment shader error", on_error);
    glLinkProgram (id);
    GLint linked = GL_FALSE;
    glGetProgramiv (id, GL_LINK_STATUS, &linked);
    return vertex && fragment && linked != GL_FALSE;
}

void gl_program::use() const
{
    glUseProgram (id);
}

GLint gl_program::attribute (const char* name) const
{
    return glGetAttribLocation (id, name);
}

void gl_program::set (const char* name, float a) const
{
    glUniform1f (glGetUniformLocation (id, name), a);
}

void gl_program::set (const char* name, float a, float b) const
{
    glUniform2f (glGetUniformLocation (id, name), a, b);
}

void gl_program::set (const char* name, float a, float b, float c) const
{
    glUniform3f (glGetUniformLocation (id, name), a, b, c);
}

void gl_program::set (const char* name, int a) const
{
    glUniform1i (glGetUniformLocation (id, name), a);
}

void gl_program::release()
{
    if (id != 0)
        glDeleteProgram (id);
    id = 0;
}

void gl_texture::load (const juce::Image& image, int min_filter, int mag_filter, int wrap_s, int wrap_t)
{
    // The texture is filled one row at a time from the image's own pixels,
    // last row first, through a buffer of one row. A whole converted and
    // flipped copy would be two more blocks of the image's size, made and
    // dropped on the render thread at every opening: the C library keeps
    // such freed blocks at the top of that thread's arena, and as a host
    // opens editors again and again their render threads land in one arena
    // after another, each of which keeps its share.
    width = image.getWidth();
    height = image.getHeight();
    if (id == 0)
        glGenTextures (1, &id);
    glBindTexture (GL_TEXTURE_2D, id);
    glPixelStorei (GL_UNPACK_ALIGNMENT, 1);
    // JUCE's ARGB pixels lie in memory as B, G, R, A on this byte order.
    glTexImage2D (GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    std::vector<juce::PixelARGB> row ((size_t) width);
    for (int y = 0; y < height; ++y)
    {
        const juce::uint8* line = pixels.getLinePointer (y);
        const void* source = row.data();
        if (image.getFormat() == juce::Image::ARGB && pixels.pixelStride == 4)
            source = line;
        else if (image.getFormat() == juce::Image::RGB)
            for (int x = 0; x < width; ++x)
                row[(size_t) x].set (*reinterpret_cast<const juce::PixelRGB*> (line + x * pixels.pixelStride));
        else
            for (int x = 0; x < width; ++x)
                row[(size_t) x] = pixels.getPixelColour (x, y).getPixelARGB();
        glTexSubImage2D (GL_TEXTURE_2D, 0, 0, height - 1 - y, width, 1, GL_BGRA, GL_UNSIGNED_BYTE, source);
    }
    set_texture_sampling (min_filter, mag_filter, wrap_s, wrap_t);
}

void gl_texture::release()
{
    if (id != 0)
        glDeleteTextures (1, &id);
    id = 0;
}

void gl_frame_buffer::create (int w, int h)
{
    release();
    width = w;
    height = h;

    glGenTextures (1, &texture);
    glBindTexture (GL_TEXTURE_2D, texture);
    set_texture_sampling (GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
    glTexImage2D (GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    glGenFramebuffers (1, &frame_buffer);
    glBindFramebuffer (GL_FRAMEBUFFER, frame_buffer);
    glFramebufferTexture2D (GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus (GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        glBindFramebuffer (GL_FRAMEBUFFER, 0);
        release();
        return;
    }
    glClearColor (0.0f, 0.0f, 0.0f, 1.0f);
    glClear (GL_COLOR_BUFFER_BIT);
    glBindFramebuffer (GL_FRAMEBUFFER, 0);
}

void gl_frame_buffer::release()
{
    if (frame_buffer != 0)
        glDeleteFramebuffers (1, &frame_buffer);
    if (texture != 0)
        glDeleteTextures (1, &texture);
    frame_buffer = 0;
    texture = 0;
}
