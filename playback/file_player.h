#pragma once
// Plays one audio file at a given output rate: a thread of its own reads the
// file ahead, converts it to the output rate and keeps a ring of about a
// second and a half filled; the audio thread takes frames from the ring.
// Free of JUCE.
//
// Threads:
// - open() and the destructor: any one thread (the message thread), never
//   the audio thread. open() decodes the first part of the file at once, so
//   that playing can start without waiting for the reading thread.
// - render(): the audio thread only. It never reads the disk, allocates,
//   locks or waits; when the reading thread falls behind it plays silence.
// - set_playing(), set_looping() and the queries: any thread.

#include "frame_ring.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace playback
{
class sound_file;
class resampler;

/** Where a file starts playing, and whether it loops. */
struct play_start
{
    double seconds = 0.0; // into the file
    bool looping = false;
};

class file_player
{
public:
    using start = play_start;

    /** Opens the file to play at `output_rate`, paused. On failure returns
        nullptr and says why in `error`. */
    static std::unique_ptr<file_player> open (const std::string& path, double output_rate, std::string& error,
                                              start from = {});
    ~file_player();

    int channels() const { return channel_count; }
    double file_rate() const { return source_rate; }
    double output_rate() const { return rate; }

    void set_playing (bool on) { playing_flag.store (on); }
    bool playing() const { return playing_flag.load(); }
    /** Whether the end of the file goes on with its beginning; switched on
        once the end has been read but not yet heard, the file goes on from
        its beginning after what has been read. */
    void set_looping (bool on) { looping_flag.store (on); }
    bool looping() const { return looping_flag.load(); }

    /** The whole file has been played out (never while looping). */
    bool finished() const { return source_done.load() && ring.readable() == 0; }

    /** Empty while the file reads well; once the reading thread has met a
        part it cannot read (a damaged or cut file), why. The player then
        plays what it read before as if the file ended there. */
    std::string read_error() const { return read_failed.load (std::memory_order_acquire) ? read_failure : std::string(); }

    /** Where playing has got to, in seconds into the file. */
    double position_seconds() const;

    /** Writes `frames` frames of each of channels() channels: the file's
        sound while playing, silence when paused, finished or starved.
        Returns how many of them came from the file. */
    int render (float* const* out, int frames);

private:
    file_player (std::unique_ptr<sound_file>, std::unique_ptr<resampler>, double output_rate, std::int64_t start_frame,
                 bool looping);

    /** Reading thread: converts file frames into the ring while it has room. */
    void fill();
    void run();

    std::unique_ptr<sound_file> file;
    std::unique_ptr<resampler> converter;
    int channel_count;
    double source_rate, rate;
    std::int64_t file_frames;

    frame_ring ring;
    // The reading thread's own buffers: file frames decoded and not yet
    // converted, and converted frames on their way into the ring.
    std::unique_ptr<float[]> decoded, converted;
    long decoded_at = 0, decoded_count = 0;
    bool input_ended = false;

    std::atomic<bool> playing_flag { false }, looping_flag { false }, source_done { false }, stopping { false };
    // Written once by the reading thread before read_failed is set.
    std::string read_failure;
    std::atomic<bool> read_failed { false };
    std::atomic<std::int64_t> rendered { 0 };
    std::int64_t start_frame;
    std::thread reader;
};
} // namespace playback
