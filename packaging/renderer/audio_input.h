#pragma once
// The input file decoded whole into stereo frames at the rate the picture is
// made at: the file's own rate from 44.1 to 96 kHz, any other converted to
// 48 kHz. A mono file feeds both channels; a file with more channels gives
// its first two.

#include <string>
#include <vector>

namespace korva_render
{
struct stereo_audio
{
    std::vector<float> left, right;
    int sample_rate = 48000;
    double file_seconds = 0.0; // the length of the input as decoded
};

/** Reads the file through libsndfile and libsamplerate; false with a reason
    when it cannot be read. */
bool read_audio (const std::string& path, stereo_audio& audio, std::string& error);
} // namespace korva_render
