/*
 * Writes each RGBA picture as a numbered PNG, first under a temporary name and then renamed, so
 * the final name is taken only once encoding and flushing have succeeded. open fixes the size that
 * later write calls use to walk the pixel vector, so it has to come first.
 */
#include "png_frames.h"
#include "render_options.h"
#include "writable_place.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdio>

namespace korva_render
{
png_frames::png_frames (std::string pattern_) : pattern (std::move (pattern_))
{
}

bool png_frames::open (int w, int h, int, std::string& error)
{
    width = w;
    height = h;
    return check_writable_place (frame_file_name (pattern, 1), error);
}

bool png_frames::write (const std::vector<std::uint8_t>& rgba, std::string& error)
{
    const auto name = frame_file_name (pattern, ++index);
    temporary = temporary_name_beside (name);

    juce::Image image (juce::Image::RGB, width, height, false);
    {
        juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < height; ++y)
        {
            // Four bytes a pixel, with no padding between rows: at width 1920, row 2 starts at
            // byte 15360. Alpha is dropped.
            const auto* row = rgba.data() + (size_t) y * (size_t) width * 4;
            for (int x = 0; x < width; ++x)
                pixels.setPixelColour (x, y, juce::Colour (row[4 * x], row[4 * x + 1], row[4 * x + 2]));
        }
    }

    bool written = false;
    {
        juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (temporary));
        juce::FileOutputStream out (file);
        written = out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
        // Buffered bytes may fail only when flushed, so the status is read afterwards.
        out.flush();
        written = written && ! out.getStatus().failed();
    }
    if (! written || std::rename (temporary.c_str(), name.c_str()) != 0)
    {
        error = "cannot write " + name;
        abandon();
        return false;
    }
    temporary.clear();
    return true;
}

// Does nothing after a completed frame, because write has cleared the temporary name by then.
void png_frames::abandon()
{
    if (! temporary.empty())
        std::remove (temporary.c_str());
    temporary.clear();
}
} // namespace korva_render
