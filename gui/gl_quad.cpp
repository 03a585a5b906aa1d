/*
 * Enables, draws and then disables a quad's vertex attribute, so each draw_quad needs a fresh
 * enable_quad_attribute before it.
 */
#include "gl_quad.h"

using namespace juce::gl;

GLint enable_quad_attribute (GLuint program)
{
    const auto location = glGetAttribLocation (program, "aPos");
    glEnableVertexAttribArray ((GLuint) location);
    // Null means byte offset 0 in the buffer bound at this call; binding another buffer later does
    // not redirect the attribute.
    glVertexAttribPointer ((GLuint) location, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return location;
}

void draw_quad (GLint attribute)
{
    glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray ((GLuint) attribute);
}

void set_texture_sampling (int min_filter, int mag_filter, int wrap_s, int wrap_t)
{
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_filter);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap_s);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap_t);
}
