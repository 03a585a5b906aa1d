#pragma once
// Sample-rate conversion of interleaved float frames by libsamplerate's
// sinc converter, fed in pieces of any size. Frames pass unchanged when the
// two rates are equal. Free of JUCE; one thread at a time.

#include <string>

struct SRC_STATE_tag;

namespace playback
{
class resampler
{
public:
    /** `ratio` is the output rate over the input rate. */
    resampler (int channels, double ratio);
    ~resampler();
    resampler (const resampler&) = delete;
    resampler& operator= (const resampler&) = delete;

    /** Empty when the converter is ready; otherwise why it is not. */
    const std::string& error() const { return failure; }

    struct step
    {
        long used = 0;     // input frames taken
        long produced = 0; // output frames written
    };

    /** Converts what it can of `in` into `out`. With `last` set the input
        ends there, and the frames the filter still holds come out over the
        following calls (with no input) until one produces nothing. */
    step process (const float* in, long in_frames, float* out, long out_capacity, bool last);

    /** Forgets the input so far, an ended one too: the next input starts
        afresh. */
    void reset();

private:
    SRC_STATE_tag* state = nullptr;
    int channels;
    double ratio;
    std::string failure;
};
} // namespace playback
