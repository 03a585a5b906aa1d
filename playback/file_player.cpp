#include "file_player.h"

#include "resampler.h"
#include "sound_file.h"

#include <chrono>
#include <cmath>

namespace playback
{
namespace
{
constexpr int ring_frames = 1 << 16;   // about 1.4 s at 48 kHz
constexpr long chunk_frames = 4096;    // file frames decoded at a time
constexpr auto reader_period = std::chrono::milliseconds (10);
} // namespace

std::unique_ptr<file_player> file_player::open (const std::string& path, double output_rate, std::string& error,
                                                start from)
{
    if (! (output_rate > 0.0))
    {
        error = "no output sample rate";
        return nullptr;
    }
    auto file = sound_file::open (path, error);
    if (file == nullptr)
        return nullptr;

    auto converter = std::make_unique<resampler> (file->channels(), output_rate / file->sample_rate());
    if (! converter->error().empty())
    {
        error = converter->error();
        return nullptr;
    }

    std::int64_t first_frame = 0;
    if (from.seconds > 0.0 && file->frames() > 0)
    {
        first_frame = (std::int64_t) std::llround (from.seconds * file->sample_rate()) % file->frames();
        if (! file->seek (first_frame))
            first_frame = 0;
    }
    return std::unique_ptr<file_player> (
        new file_player (std::move (file), std::move (converter), output_rate, first_frame, from.looping));
}

file_player::file_player (std::unique_ptr<sound_file> file_, std::unique_ptr<resampler> converter_, double output_rate,
                          std::int64_t start_frame_, bool looping)
    : file (std::move (file_)),
      converter (std::move (converter_)),
      channel_count (file->channels()),
      source_rate (file->sample_rate()),
      rate (output_rate),
      file_frames (file->frames()),
      ring (channel_count, ring_frames),
      looping_flag (looping),
      start_frame (start_frame_)
{
    decoded.reset (new float[(size_t) (chunk_frames * channel_count)]);
    converted.reset (new float[(size_t) (chunk_frames * channel_count)]);
    fill();
    reader = std::thread ([this] { run(); });
}

file_player::~file_player()
{
    stopping.store (true);
    reader.join();
}

double file_player::position_seconds() const
{
    const double seconds = (double) start_frame / source_rate + (double) rendered.load() / rate;
    const double length = (double) file_frames / source_rate;
    return length > 0.0 ? std::fmod (seconds, length) : seconds;
}

void file_player::run()
{
    while (! stopping.load())
    {
        std::this_thread::sleep_for (reader_period);
        fill();
    }
}

void file_player::fill()
{
    // Loop switched on after the reading reached the end, while the end is
    // still to be heard: the file goes on from its start after what has been
    // read (the converter starts afresh there, its last few frames unheard).
    if (input_ended && looping_flag.load() && ! finished() && file->seek (0))
    {
        converter->reset();
        input_ended = false;
        decoded_at = decoded_count = 0;
        source_done.store (false);
    }

    bool read_something_this_pass = true;
    while (! source_done.load() && ! stopping.load())
    {
        if (decoded_at == decoded_count && ! input_ended)
        {
            decoded_at = 0;
            decoded_count = (long) file->read (decoded.get(), chunk_frames);
            if (! file->failure().empty() && ! read_failed.load())
            {
                read_failure = file->failure();
                read_failed.store (true, std::memory_order_release);
            }
            if (decoded_count == 0)
            {
                // The end of the file: start over when looping (unless the
                // file gave nothing since the last start), or let the
                // converter run out.
                if (looping_flag.load() && read_something_this_pass && file->seek (0))
                {
                    read_something_this_pass = false;
                    continue;
                }
                input_ended = true;
            }
            else
            {
                read_something_this_pass = true;
            }
        }

        // Convert only as much as the ring can take now.
        const long room = (long) ring.writable();
        if (room <= 0)
            return;
        const long capacity = std::min (room, chunk_frames);
        const auto step = converter->process (decoded.get() + decoded_at * channel_count, decoded_count - decoded_at,
                                              converted.get(), capacity, input_ended);
        decoded_at += step.used;
        ring.write (converted.get(), (int) step.produced);

        if (input_ended && step.produced == 0 && decoded_at == decoded_count)
            source_done.store (true);
        if (step.used == 0 && step.produced == 0 && ! input_ended)
            return; // the ring is too full for the converter to make progress
    }
}

int file_player::render (float* const* out, int frames)
{
    int got = 0;
    if (playing_flag.load (std::memory_order_relaxed))
        got = ring.read (out, frames);
    for (int c = 0; c < channel_count; ++c)
        for (int f = got; f < frames; ++f)
            out[c][f] = 0.0f;
    rendered.fetch_add (got, std::memory_order_relaxed);
    return got;
}
} // namespace playback
