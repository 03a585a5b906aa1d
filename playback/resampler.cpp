/*
 * Wraps one libsamplerate state, which exists only when the two rates differ and the converter
 * could be made. Without a state process() copies frames unchanged, so error() has to be looked at
 * before any audio is fed in.
 */
#include "resampler.h"

#include <samplerate.h>

#include <algorithm>
#include <cstring>

namespace playback
{
resampler::resampler (int channels_, double ratio_) : channels (channels_), ratio (ratio_)
{
    if (ratio == 1.0)
        return;
    if (src_is_valid_ratio (ratio) == 0)
    {
        failure = "sample rates too far apart to convert";
        return;
    }
    int code = 0;
    state = src_new (SRC_SINC_MEDIUM_QUALITY, channels, &code);
    if (state == nullptr)
        failure = src_strerror (code);
}

resampler::~resampler()
{
    if (state != nullptr)
        src_delete (state);
}

resampler::step resampler::process (const float* in, long in_frames, float* out, long out_capacity, bool last)
{
    if (state == nullptr)
    {
        // Copies only what fits both sides: 4096 frames in with room for 1000 give { 1000, 1000 },
        // and the caller offers the other 3096 again.
        const long n = std::min (in_frames, out_capacity);
        if (n > 0)
            std::memcpy (out, in, (size_t) (n * channels) * sizeof (float));
        return { n, n };
    }

    SRC_DATA data {};
    data.data_in = in;
    data.input_frames = in_frames;
    data.data_out = out;
    data.output_frames = out_capacity;
    data.end_of_input = last ? 1 : 0;
    data.src_ratio = ratio;
    if (src_process (state, &data) != 0)
        return {};
    return { data.input_frames_used, data.output_frames_gen };
}

void resampler::reset()
{
    if (state != nullptr)
        src_reset (state);
}
} // namespace playback
