#include "png_frames.h"
#include "render_options.h"
#include "writable_place.h"

#include <libdeflate.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

namespace korva_render
{
namespace
{
void put_u32 (std::uint8_t* to, std::uint32_t v)
{
    to[0] = (std::uint8_t) (v >> 24);
    to[1] = (std::uint8_t) (v >> 16);
    to[2] = (std::uint8_t) (v >> 8);
    to[3] = (std::uint8_t) v;
}

/** Appends a chunk with room for `size` bytes of data, which the caller
    fills; returns where its data starts. */
size_t open_chunk (std::vector<std::uint8_t>& file, const char* type, size_t size)
{
    const auto at = file.size();
    file.resize (at + 8 + size);
    put_u32 (file.data() + at, (std::uint32_t) size);
    std::memcpy (file.data() + at + 4, type, 4);
    return at + 8;
}

/** Ends the chunk whose data starts at `data` and runs to the file's end
    with its length and its CRC (over the type and the data). */
void close_chunk (std::vector<std::uint8_t>& file, size_t data)
{
    const auto size = file.size() - data;
    put_u32 (file.data() + data - 8, (std::uint32_t) size);
    const auto crc = libdeflate_crc32 (0, file.data() + data - 4, size + 4);
    file.resize (file.size() + 4);
    put_u32 (file.data() + file.size() - 4, crc);
}

struct compressor_deleter
{
    void operator() (libdeflate_compressor* c) const { libdeflate_free_compressor (c); }
};
} // namespace

std::vector<std::uint8_t> encode_png (const std::uint8_t* rgba, int width, int height)
{
    // Each row: filter "none", then R, G, B of every pixel. The moving grain
    // leaves little for a stronger level or the row filters to gain, while
    // they would cost more time than the drawing itself. The two large
    // buffers are not zeroed first: every byte of them that is used is
    // written.
    const auto row_bytes = 1 + (size_t) width * 3;
    const auto raw_size = row_bytes * (size_t) height;
    const std::unique_ptr<std::uint8_t[]> rows (new std::uint8_t[raw_size]);
    for (int y = 0; y < height; ++y)
    {
        const auto* in = rgba + (size_t) y * (size_t) width * 4;
        auto* to = rows.get() + (size_t) y * row_bytes;
        *to++ = 0;
        for (int x = 0; x < width; ++x, in += 4, to += 3)
        {
            to[0] = in[0];
            to[1] = in[1];
            to[2] = in[2];
        }
    }

    const std::unique_ptr<libdeflate_compressor, compressor_deleter> zlib (libdeflate_alloc_compressor (1));
    if (zlib == nullptr)
        throw std::bad_alloc();
    const auto bound = libdeflate_zlib_compress_bound (zlib.get(), raw_size);
    const std::unique_ptr<std::uint8_t[]> compressed (new std::uint8_t[bound]);
    const auto compressed_size = libdeflate_zlib_compress (zlib.get(), rows.get(), raw_size, compressed.get(), bound);

    const std::uint8_t signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    std::vector<std::uint8_t> file (sizeof signature);
    file.reserve (sizeof signature + 25 + 12 + compressed_size + 12);
    std::memcpy (file.data(), signature, sizeof signature);

    const auto header = open_chunk (file, "IHDR", 13);
    put_u32 (file.data() + header, (std::uint32_t) width);
    put_u32 (file.data() + header + 4, (std::uint32_t) height);
    const std::uint8_t format[] = { 8, 2, 0, 0, 0 }; // 8 bits, RGB, deflate, the standard row filters, not interlaced
    std::memcpy (file.data() + header + 8, format, sizeof format);
    close_chunk (file, header);

    const auto data = open_chunk (file, "IDAT", compressed_size); // zlib's format
    std::memcpy (file.data() + data, compressed.get(), compressed_size);
    close_chunk (file, data);

    close_chunk (file, open_chunk (file, "IEND", 0));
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
