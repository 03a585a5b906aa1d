#pragma once
// The banner strip's drawing, apart from the window that owns its program and
// texture: a window base (dorvane_gui) draws it with the GL objects of its
// JUCE context, an off-screen renderer with objects it made itself.

#include <juce_opengl/juce_opengl.h>

namespace banner_strip
{
/** The strip's shader sources. */
extern const char* const vertex_shader;
extern const char* const fragment_shader;

/** Columns of the banner image in one period of the lettering. */
constexpr float period_columns = 426.0f;
/** How far the strip scrolls at each tick of 30 a second, in periods:
    2000 ticks a period. */
constexpr float scroll_step = 0.0005f;

/** Where and how to draw. Sizes in any one unit (component units or device
    pixels): the viewport's width and height, the strip's height and one
    period's length; `dpi` steepens the lettering's edges on displays with
    more than one device pixel per unit; `position` is the scroll, in
    periods. */
struct layout
{
    float width = 1.0f, height = 1.0f, strip = 1.0f, period = 1.0f;
    float dpi = 1.0f, position = 0.0f;
};

/** Draws the strip along the bottom of the viewport with the bound unit
    quad as the array buffer. */
void draw (GLuint program, GLuint texture, int texture_width, int texture_height, const layout& where);
} // namespace banner_strip
