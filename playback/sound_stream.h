#pragma once
// An audio file decoded and converted to an output rate a piece at a time,
// on the caller's thread: what is held is one piece, whatever the file's
// length. Free of JUCE; one thread at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace playback
{
class sound_file;
class resampler;

class sound_stream
{
public:
    /** Opens the file to read at `output_rate`; on failure returns nullptr
        and says why in `error`. */
    static std::unique_ptr<sound_stream> open (const std::string& path, double output_rate, std::string& error);
    /** The same, with the output rate chosen for the file's own rate. */
    static std::unique_ptr<sound_stream> open (const std::string& path, const std::function<double (double)>& rate_for,
                                               std::string& error);
    ~sound_stream();

    int channels() const { return channel_count; }
    double file_rate() const { return source_rate; }
    double output_rate() const { return rate; }
    /** The file's length in its own frames as its header says; 0 when unknown. */
    std::int64_t file_frames() const;

    /** Writes up to `frames` interleaved frames at the output rate; fewer
        only at the end of the input, where it returns 0. */
    long read (float* interleaved, long frames);

    /** The input has been read and converted to its end. */
    bool ended() const { return done; }
    /** File frames decoded so far. */
    std::int64_t frames_decoded() const { return decoded_total; }
    /** Empty while the file reads well; why reading stopped short when it
        did (the stream then ends where the file could not be read). */
    const std::string& failure() const;

private:
    sound_stream (std::unique_ptr<sound_file>, std::unique_ptr<resampler>, double output_rate);

    std::unique_ptr<sound_file> file;
    std::unique_ptr<resampler> converter;
    int channel_count;
    double source_rate, rate;
    std::vector<float> decoded;
    long decoded_at = 0, decoded_count = 0;
    std::int64_t decoded_total = 0;
    bool input_ended = false, done = false;
};
} // namespace playback
