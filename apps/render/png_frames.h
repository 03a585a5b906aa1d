#pragma once
// Numbered PNG files, one a frame, from a printf-style name pattern.

#include "frame_sink.h"

namespace korva_render
{
class png_frames : public frame_sink
{
public:
    explicit png_frames (std::string pattern);
    bool open (int width, int height, int fps, std::string& error) override;
    bool write (const std::vector<std::uint8_t>& rgba, std::string& error) override;
    bool finish (std::string& error) override { (void) error; return true; }
    void abandon() override;

private:
    std::string pattern;
    std::string temporary; // the frame being written, if any
    int width = 0, height = 0;
    int index = 0;
};
} // namespace korva_render
