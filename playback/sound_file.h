#pragma once
// An audio file opened for reading, decoded to float frames by libsndfile
// (WAV, AIFF, FLAC, Ogg Vorbis, MP3 and the other formats it knows).
// Free of JUCE. One thread at a time: the player opens it on the message
// thread and then hands it to its reading thread.

#include <cstdint>
#include <memory>
#include <string>

struct sf_private_tag;

namespace playback
{
class sound_file
{
public:
    /** Opens the file; on failure returns nullptr and says why in `error`. */
    static std::unique_ptr<sound_file> open (const std::string& path, std::string& error);

    ~sound_file();
    sound_file (const sound_file&) = delete;
    sound_file& operator= (const sound_file&) = delete;

    int channels() const { return channel_count; }
    double sample_rate() const { return rate; }
    /** Frames in the file as its header says; 0 when it does not know. */
    std::int64_t frames() const { return frame_count; }

    /** Reads up to `count` interleaved frames; fewer at the end of the file
        or where it cannot be read further (then failure() says why). */
    std::int64_t read (float* interleaved, std::int64_t count);

    /** Empty while the file reads well; otherwise why a read stopped short:
        the decoder's error, or a file that ends before the frames its
        header promises (a file cut short). */
    const std::string& failure() const { return read_failure; }

    /** Goes to the given frame; false when the file cannot seek. */
    bool seek (std::int64_t frame);

private:
    sound_file (sf_private_tag* handle, int channels, double rate, std::int64_t frames);

    sf_private_tag* handle;
    int channel_count;
    double rate;
    std::int64_t frame_count;
    std::int64_t position = 0; // the next frame read
    bool seekable = false;
    std::string read_failure;
};
} // namespace playback
