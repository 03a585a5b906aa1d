#include "sound_file.h"

#include <sndfile.h>

#include <algorithm>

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
    auto file = std::unique_ptr<sound_file> (new sound_file (handle, info.channels, (double) info.samplerate,
                                                             info.frames > 0 ? (std::int64_t) info.frames : 0));
    file->seekable = info.seekable != 0;
    return file;
}

sound_file::sound_file (SNDFILE* handle_, int channels_, double rate_, std::int64_t frames_)
    : handle (handle_), channel_count (channels_), rate (rate_), frame_count (frames_)
{
}

sound_file::~sound_file() { sf_close (handle); }

std::int64_t sound_file::read (float* interleaved, std::int64_t count)
{
    const auto got = std::max<std::int64_t> (0, (std::int64_t) sf_readf_float (handle, interleaved, (sf_count_t) count));
    position += got;
    if (got < count && read_failure.empty())
    {
        // A short read is the end only when the decoder saw no error and the
        // header's length has been reached (only a file on disk is held to
        // its header: a stream's writer cannot know its length beforehand).
        if (sf_error (handle) != SF_ERR_NO_ERROR)
        {
            // libsndfile's texts read "Error : flac decoder lost sync.".
            std::string text = sf_strerror (handle);
            if (text.rfind ("Error : ", 0) == 0)
                text.erase (0, 8);
            while (! text.empty() && (text.back() == '.' || text.back() == ' '))
                text.pop_back();
            read_failure = text.empty() ? "the decoder failed" : text;
        }
        else if (got == 0 && seekable && frame_count > 0 && position < frame_count)
            read_failure = "the file ends after " + std::to_string (position) + " of its " + std::to_string (frame_count)
                         + " frames";
    }
    return got;
}

bool sound_file::seek (std::int64_t frame)
{
    if (sf_seek (handle, (sf_count_t) frame, SEEK_SET) < 0)
        return false;
    position = frame;
    return true;
}
} // namespace playback
