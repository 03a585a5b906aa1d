/*
 * Loads the embedded font image and sets the cell sizes for text layout.
 */
#include "bitmap_font.h"

#include "dorvane_images.h"

bitmap_font::bitmap_font()
    : font_png { dorvane_images::font_pngSize, dorvane_images::font_png }
{
    image = juce::ImageCache::getFromMemory (font_png.data, font_png.size);
    // 128 / 8 by 256 / 16 gives 16 x 16 cells, 256 glyphs.
    image_width = 128;
    image_height = 256;
    line_height = 16;
    cell_width = 8;
    cell_height = 16;
    logical = false;
}
