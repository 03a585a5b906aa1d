#pragma once
// Small audio files written for the tests with libsndfile, in a folder that
// goes away with the fixture.

#include <filesystem>
#include <functional>
#include <string>

namespace playback_test
{
/** Sample `n` of channel `c`. */
using signal = std::function<float (int c, long n)>;

class sound_folder
{
public:
    sound_folder();
    ~sound_folder();

    /** Writes `frames` frames in the libsndfile `format` (SF_FORMAT_...),
        returns the path; fails the test when libsndfile cannot. */
    std::string write (const std::string& name, int format, int rate, int channels, long frames, const signal& s);
    /** Writes the bytes as they are. */
    std::string write_bytes (const std::string& name, const std::string& bytes);

    std::filesystem::path root;
};

/** A sine on the left and a cosine on the right, amplitude 0.5. */
signal circle (double frequency, int rate);
} // namespace playback_test
