#include "png_frames.h"
#include "render_options.h"
#include "writable_place.h"

#include <juce_graphics/juce_graphics.h>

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
            const auto* row = rgba.data() + (size_t) y * (size_t) width * 4;
            for (int x = 0; x < width; ++x)
                pixels.setPixelColour (x, y, juce::Colour (row[4 * x], row[4 * x + 1], row[4 * x + 2]));
        }
    }

    // Encoded in memory, then written with the system's own calls, so that
    // a failure says the system's reason (a full disk, a file too large).
    juce::MemoryOutputStream encoded;
    std::string reason;
    if (! juce::PNGImageFormat().writeImageToStream (image, encoded))
        reason = "the PNG encoder failed";
    else
        reason = write_whole_file (temporary, encoded.getData(), encoded.getDataSize());
    if (reason.empty())
        reason = replace_file (temporary, name);
    if (! reason.empty())
    {
        error = "cannot write " + name + ": " + reason;
        abandon();
        return false;
    }
    temporary.clear();
    return true;
}

void png_frames::abandon()
{
    if (! temporary.empty())
        remove_file (temporary);
    temporary.clear();
}
} // namespace korva_render
