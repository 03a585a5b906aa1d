#pragma once
// The unit quad (0,0), (1,0), (0,1), (1,1) that every full-window and per-glyph
// pass draws as a four-vertex triangle strip, and its "aPos" attribute.

#include <juce_opengl/juce_opengl.h>

/** Enables the program's "aPos" attribute on the bound array buffer: two
    floats per vertex, not normalised, tightly packed. Returns its location. */
GLint enable_quad_attribute (GLuint program);
/** Draws the bound unit quad and disables the attribute again. */
void draw_quad (GLint attribute);
/** Sets GL_TEXTURE_2D's filters and wrap modes on the bound texture. */
void set_texture_sampling (int min_filter, int mag_filter, int wrap_s, int wrap_t);
