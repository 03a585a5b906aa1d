/*
 * Decodes audio through a sound_stream and deals its interleaved frames out to separate channel
 * arrays. has_more() refills the one-block buffer only once read() has used it up, and read()
 * calls it in its loop, so both work on ahead_at and ahead_count. open() must succeed before the
 * other methods are called, since they use stream unchecked.
 */
#include "audio_input.h"

#include "render_options.h"

#include <algorithm>

namespace korva_render
{
bool audio_input::open (const std::string& path, std::string& error)
{
    const auto name = path == "-" ? std::string ("standard input") : path;
    std::string why;
    stream = playback::sound_stream::open (
        path,
        [] (double file_rate) {
            // The comparison with the cast lets only whole rates through, as sample_rate() returns
            // an int: 44100 stays, while 22050 and 44100.5 become 48000.
            const bool keep = file_rate >= 44100.0 && file_rate <= 96000.0 && file_rate == (int) file_rate;
            return keep ? file_rate : 48000.0;
        },
        why);
    if (stream == nullptr)
    {
        error = "cannot read " + name + ": " + why;
        return false;
    }
    if (stream->channels() > max_input_channels)
    {
        error = "cannot read " + name + ": it has " + std::to_string (stream->channels()) + " channels, more than "
              + std::to_string (max_input_channels);
        stream = nullptr;
        return false;
    }
    return true;
}

double audio_input::header_seconds() const
{
    return (double) stream->file_frames() / stream->file_rate();
}

double audio_input::seconds_read() const
{
    return (double) stream->frames_decoded() / stream->file_rate();
}

bool audio_input::has_more()
{
    if (ahead_at < ahead_count)
        return true;
    if (stream->ended())
        return false;
    constexpr long block = 4096;
    ahead.resize ((size_t) (block * stream->channels()));
    ahead_at = 0;
    ahead_count = stream->read (ahead.data(), block);
    return ahead_count > 0;
}

long audio_input::read (float* const* channel_data, long frames)
{
    const int n = stream->channels();
    long done = 0;
    while (done < frames && has_more())
    {
        const long take = std::min (frames - done, ahead_count - ahead_at);
        // With 2 channels, ahead_at 10 and f 3, channel 1 takes index 13 * 2 + 1 = 27.
        for (long f = 0; f < take; ++f)
            for (int c = 0; c < n; ++c)
                channel_data[c][done + f] = ahead[(size_t) ((ahead_at + f) * n + c)];
        ahead_at += take;
        done += take;
    }
    return done;
}
} // namespace korva_render
