#include "sound_file.h"

#include <sndfile.h>

namespace playback
{
std::unique_ptr<sound_file> sound_file::open (const std::string& path, std::string& error)
{
    SF_INFO info {};
    SNDFILE* handle = sf_open (path.c_str(), SFM_READ, &info);
    if (handle == nullptr)
    {
        error = sf_strerror (nullptr);
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < 1)
    {
        sf_close (handle);
        error = "the file has no channels or no sample rate";
        return nullptr;
    }
    // Integer formats decoded to float come out in -1..1; keep them so, with
    // no clipping of float files that go beyond.
    sf_command (handle, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    return std::unique_ptr<sound_file> (new sound_file (handle, info.channels, (double) info.samplerate,
                                                        info.frames > 0 ? (std::int64_t) info.frames : 0));
}

sound_file::sound_file (SNDFILE* handle_, int channels_, double rate_, std::int64_t frames_)
    : handle (handle_), channel_count (channels_), rate (rate_), frame_count (frames_)
{
}

sound_file::~sound_file() { sf_close (handle); }

std::int64_t sound_file::read (float* interleaved, std::int64_t count)
{
    return (std::int64_t) sf_readf_float (handle, interleaved, (sf_count_t) count);
}

bool sound_file::seek (std::int64_t frame)
{
    return sf_seek (handle, (sf_count_t) frame, SEEK_SET) >= 0;
}
} // namespace playback
