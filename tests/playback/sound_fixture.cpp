/*
 * Gives a test its own temporary folder and fills it with generated sound files or raw bytes. A
 * `signal` is asked for each sample by channel and frame, and the written path goes back to the
 * test. The files last only as long as the `sound_folder`.
 */
#include "sound_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <random>
#include <vector>

namespace playback_test
{
sound_folder::sound_folder()
{
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    std::random_device random;
    root = std::filesystem::temp_directory_path() / ("korva-sounds-" + std::to_string (random()));
    std::filesystem::create_directories (root);
}

sound_folder::~sound_folder()
{
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the whole test program.
    std::filesystem::remove_all (root, ignored);
}

std::string sound_folder::write (const std::string& name, int format, int rate, int channels, long frames,
                                 const signal& s)
{
    const auto path = (root / name).string();
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open (path.c_str(), SFM_WRITE, &info);
    // With no file handle, `sf_strerror` describes the last failed open. EXPECT lets the function
    // go on, so the null check has to return before anything is written.
    EXPECT_NE (file, nullptr) << name << ": " << sf_strerror (nullptr);
    if (file == nullptr)
        return path;
    std::vector<float> frame ((size_t) channels);
    for (long n = 0; n < frames; ++n)
    {
        for (int c = 0; c < channels; ++c)
            frame[(size_t) c] = s (c, n);
        sf_writef_float (file, frame.data(), 1);
    }
    sf_close (file);
    return path;
}

std::string sound_folder::write_bytes (const std::string& name, const std::string& bytes)
{
    const auto path = (root / name).string();
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the caller gets the path.
    std::ofstream (path, std::ios::binary) << bytes;
    return path;
}

signal circle (double frequency, int rate)
{
    // Sine and cosine of one phase keep every frame at distance 0.5 from the centre, which makes
    // gaps and clicks show up as a changed radius.
    return [frequency, rate] (int c, long n) {
        const double phase = 2.0 * M_PI * frequency * (double) n / (double) rate;
        return (float) (0.5 * (c == 0 ? std::sin (phase) : std::cos (phase)));
    };
}
} // namespace playback_test
