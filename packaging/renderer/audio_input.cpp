/*
 * Decodes a sound file chunk by chunk, passes each chunk through a resampler and appends the
 * result to a left and a right vector that stay equal in length. The output rate is settled before
 * the converter is built, since the ratio and buffer sizes follow from it. Samples are appended,
 * so the caller passes in an empty stereo_audio.
 */
#include "audio_input.h"

#include "resampler.h"
#include "sound_file.h"

namespace korva_render
{
bool read_audio (const std::string& path, stereo_audio& audio, std::string& error)
{
    std::string why;
    auto file = playback::sound_file::open (path, why);
    if (file == nullptr)
    {
        error = "cannot read " + path + ": " + why;
        return false;
    }

    const int channels = file->channels();
    const double file_rate = file->sample_rate();
    // The rate must be whole as well as in range, because sample_rate is an int: 88200 stays,
    // 44100.5 becomes 48000.
    const bool keep_rate = file_rate >= 44100.0 && file_rate <= 96000.0 && file_rate == (int) file_rate;
    audio.sample_rate = keep_rate ? (int) file_rate : 48000;

    playback::resampler converter (channels, audio.sample_rate / file_rate);
    if (! converter.error().empty())
    {
        error = "cannot convert " + path + " from " + std::to_string ((int) file_rate) + " Hz: " + converter.error();
        return false;
    }

    constexpr long chunk = 4096;
    std::vector<float> in ((size_t) (chunk * channels));
    // A full chunk at the new rate plus 64 spare frames: from 22050 Hz to 48000 that is 8916 + 64
    // = 8980.
    const long out_capacity = (long) ((double) chunk * audio.sample_rate / file_rate) + 64;
    std::vector<float> out ((size_t) (out_capacity * channels));
    std::int64_t frames_read = 0;

    auto keep = [&] (const float* frames, long count) {
        for (long n = 0; n < count; ++n)
        {
            const float* f = frames + n * channels;
            audio.left.push_back (f[0]);
            audio.right.push_back (channels > 1 ? f[1] : f[0]);
        }
    };

    bool at_end = false;
    while (! at_end)
    {
        const auto got = (long) file->read (in.data(), chunk);
        frames_read += got;
        // A short read marks the end; a file of exactly 8192 frames ends on a third read that
        // returns 0.
        at_end = got < chunk;
        long used = 0;
        do
        {
            const auto step = converter.process (in.data() + used * channels, got - used, out.data(), out_capacity, at_end);
            keep (out.data(), step.produced);
            used += step.used;
            // With nothing taken and nothing produced, another pass could repeat forever.
            if (step.produced == 0 && step.used == 0)
                break;
        } while (used < got);
        if (at_end)
        {
            // The filter's last frames come out with no more input.
            for (;;)
            {
                const auto step = converter.process (nullptr, 0, out.data(), out_capacity, true);
                if (step.produced <= 0)
                    break;
                keep (out.data(), step.produced);
            }
        }
    }

    if (frames_read == 0)
    {
        error = "cannot read " + path + ": it holds no audio";
        return false;
    }
    audio.file_seconds = (double) frames_read / file_rate;
    return true;
}
} // namespace korva_render
