#include "sound_stream.h"

#include "resampler.h"
#include "sound_file.h"

namespace playback
{
namespace
{
constexpr long chunk_frames = 4096; // file frames decoded at a time
} // namespace

std::unique_ptr<sound_stream> sound_stream::open (const std::string& path, double output_rate, std::string& error)
{
    return open (path, [output_rate] (double) { return output_rate; }, error);
}

std::unique_ptr<sound_stream> sound_stream::open (const std::string& path, const std::function<double (double)>& rate_for,
                                                  std::string& error)
{
    auto file = sound_file::open (path, error);
    if (file == nullptr)
        return nullptr;
    const double output_rate = rate_for (file->sample_rate());
    if (! (output_rate > 0.0))
    {
        error = "no output sample rate";
        return nullptr;
    }
    auto converter = std::make_unique<resampler> (file->channels(), output_rate / file->sample_rate());
    if (! converter->error().empty())
    {
        error = converter->error();
        return nullptr;
    }
    return std::unique_ptr<sound_stream> (new sound_stream (std::move (file), std::move (converter), output_rate));
}

sound_stream::sound_stream (std::unique_ptr<sound_file> file_, std::unique_ptr<resampler> converter_, double output_rate)
    : file (std::move (file_)),
      converter (std::move (converter_)),
      channel_count (file->channels()),
      source_rate (file->sample_rate()),
      rate (output_rate),
      decoded ((size_t) (chunk_frames * channel_count))
{
}

sound_stream::~sound_stream() = default;

std::int64_t sound_stream::file_frames() const
{
    return file->frames();
}

const std::string& sound_stream::failure() const
{
    return file->failure();
}

long sound_stream::read (float* out, long frames)
{
    long written = 0;
    while (written < frames && ! done)
    {
        if (decoded_at == decoded_count && ! input_ended)
        {
            decoded_at = 0;
            decoded_count = (long) file->read (decoded.data(), chunk_frames);
            decoded_total += decoded_count;
            // A short read ends the input: at the file's end, or where it
            // could not be read further (failure() says so).
            input_ended = decoded_count < chunk_frames;
        }
        const auto step = converter->process (decoded.data() + decoded_at * channel_count, decoded_count - decoded_at,
                                              out + written * channel_count, frames - written, input_ended);
        decoded_at += step.used;
        written += step.produced;
        // With the input ended, the filter's last frames come out over calls
        // with no more input, until one gives nothing.
        if (input_ended && decoded_at == decoded_count && step.produced == 0)
            done = true;
        else if (step.used == 0 && step.produced == 0 && decoded_at < decoded_count)
            break; // no room left in `out` for the converter to make progress
    }
    return written;
}
} // namespace playback
