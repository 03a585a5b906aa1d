#include "png_frames.h"
#include "render_options.h"
#include "writable_place.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

namespace korva_render
{
namespace
{
/** The CRC of a PNG chunk (ISO 3309), over its type and data. */
std::uint32_t chunk_crc (const std::uint8_t* bytes, size_t size)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t {};
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            auto c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ bytes[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void put_u32 (std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back ((std::uint8_t) (v >> shift));
}

void put_chunk (std::vector<std::uint8_t>& out, const char* type, const void* data, size_t size)
{
    put_u32 (out, (std::uint32_t) size);
    const auto from = out.size();
    out.insert (out.end(), type, type + 4);
    const auto* bytes = static_cast<const std::uint8_t*> (data);
    out.insert (out.end(), bytes, bytes + size);
    put_u32 (out, chunk_crc (out.data() + from, out.size() - from));
}
} // namespace

std::vector<std::uint8_t> encode_png (const std::uint8_t* rgba, int width, int height)
{
    // Each row: filter "none", then R, G, B of every pixel.
    const auto row_bytes = 1 + (size_t) width * 3;
    std::vector<std::uint8_t> row (row_bytes, 0);
    juce::MemoryOutputStream compressed;
    {
        juce::GZIPCompressorOutputStream zlib (compressed, 1); // zlib's own format (not gzip), fastest level
        for (int y = 0; y < height; ++y)
        {
            const auto* in = rgba + (size_t) y * (size_t) width * 4;
            auto* to = row.data() + 1;
            for (int x = 0; x < width; ++x, in += 4, to += 3)
            {
                to[0] = in[0];
                to[1] = in[1];
                to[2] = in[2];
            }
            zlib.write (row.data(), row_bytes);
        }
        zlib.flush();
    }

    std::vector<std::uint8_t> file;
    file.reserve (compressed.getDataSize() + 64);
    const std::uint8_t signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    file.insert (file.end(), signature, signature + sizeof signature);
    std::vector<std::uint8_t> header;
    put_u32 (header, (std::uint32_t) width);
    put_u32 (header, (std::uint32_t) height);
    header.insert (header.end(), { 8, 2, 0, 0, 0 }); // 8 bits, RGB, deflate, the standard row filters, not interlaced
    put_chunk (file, "IHDR", header.data(), header.size());
    put_chunk (file, "IDAT", compressed.getData(), compressed.getDataSize());
    put_chunk (file, "IEND", nullptr, 0);
    return file;
}

png_frames::png_frames (std::string pattern_) : pattern (std::move (pattern_))
{
}

bool png_frames::open (int w, int h, int, std::string& error)
{
    width = w;
    height = h;
    return check_writable_place (frame_file_name (pattern, 1), error);
}

int png_frames::parallel_writes() const
{
    // Encoding a frame takes about as long as drawing one: every core may
    // help while the next frames are drawn.
    return (int) std::max (2u, std::thread::hardware_concurrency());
}

bool png_frames::write (const std::vector<std::uint8_t>& rgba, std::string& error)
{
    return write_numbered (++index, rgba, error);
}

bool png_frames::write_numbered (int number, const std::vector<std::uint8_t>& rgba, std::string& error)
{
    const auto name = frame_file_name (pattern, number);
    const auto temporary = temporary_name_beside (name);
    {
        const std::lock_guard<std::mutex> hold (lock);
        temporaries.insert (temporary);
    }

    // Encoded in memory, then written with the system's own calls, so that
    // a failure says the system's reason (a full disk, a file too large).
    const auto encoded = encode_png (rgba.data(), width, height);
    auto reason = write_whole_file (temporary, encoded.data(), encoded.size());
    if (reason.empty())
        reason = replace_file (temporary, name);
    if (! reason.empty())
    {
        error = "cannot write " + name + ": " + reason;
        remove_file (temporary);
    }
    const std::lock_guard<std::mutex> hold (lock);
    temporaries.erase (temporary);
    return reason.empty();
}

void png_frames::abandon()
{
    const std::lock_guard<std::mutex> hold (lock);
    for (const auto& name : temporaries)
        remove_file (name);
    temporaries.clear();
}
} // namespace korva_render
