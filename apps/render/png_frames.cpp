#include "png_frames.h"
#include "render_options.h"
#include "writable_place.h"

#include <juce_graphics/juce_graphics.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korva_render
{
namespace
{
/** Empty when the whole file was written; otherwise the system's reason. */
std::string write_whole_file (const std::string& path, const void* data, size_t size)
{
    const int fd = ::open (path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return std::strerror (errno);
    const auto* bytes = static_cast<const char*> (data);
    while (size > 0)
    {
        const auto n = ::write (fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            const std::string reason = n < 0 ? std::strerror (errno) : "nothing was written";
            ::close (fd);
            return reason;
        }
        bytes += n;
        size -= (size_t) n;
    }
    if (::close (fd) != 0)
        return std::strerror (errno);
    return {};
}
} // namespace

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
    if (reason.empty() && std::rename (temporary.c_str(), name.c_str()) != 0)
        reason = std::strerror (errno);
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
        std::remove (temporary.c_str());
    temporary.clear();
}
} // namespace korva_render
