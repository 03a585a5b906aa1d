#pragma once
// The built-in 8 x 16 font: a text renderer that brings its own font image
// (white glyphs on black in code page 437 order) and lays text out in
// component units, one font pixel per unit.

#include "image_bytes.h"
#include "text_renderer.h"

class bitmap_font : public text_renderer
{
public:
    bitmap_font();

    const image_bytes font_png;
};
