#pragma once
// Numbered PNG files, one a frame, from a printf-style name pattern. Frames
// are independent files, so several are encoded and written at once, each
// on a writer thread of the job's; they are stored as 8-bit RGB, deflated
// by libdeflate at its fastest level, which takes about half the time of
// zlib's fastest and makes smaller files.

#include "frame_sink.h"

#include <mutex>
#include <set>

namespace korva_render
{
/** A whole PNG file of an RGBA frame (rows top first), kept as RGB. */
std::vector<std::uint8_t> encode_png (const std::uint8_t* rgba, int width, int height);

class png_frames : public frame_sink
{
public:
    explicit png_frames (std::string pattern);
    bool open (int width, int height, int fps, std::string& error) override;
    bool write (const std::vector<std::uint8_t>& rgba, std::string& error) override;
    bool finish (std::string& error) override { (void) error; return true; }
    void abandon() override;
    int parallel_writes() const override;
    bool write_numbered (int number, const std::vector<std::uint8_t>& rgba, std::string& error) override;

private:
    std::string pattern;
    int width = 0, height = 0;
    int index = 0; // the last frame write() wrote
    std::mutex lock;
    std::set<std::string> temporaries; // the frames being written
};
} // namespace korva_render
