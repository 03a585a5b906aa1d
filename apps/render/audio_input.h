#pragma once
// The input file read a block at a time through the player's decoder and
// rate converter, at the rate the picture is made at: the file's own rate
// from 44.1 to 96 kHz, any other converted to 48 kHz. What is held is one
// block, whatever the file's length.

#include "sound_stream.h"

#include <memory>
#include <string>
#include <vector>

namespace korva_render
{
class audio_input
{
public:
    /** Opens the file (- is standard input); false with a reason when it
        cannot be read or has more channels than the renderer draws. */
    bool open (const std::string& path, std::string& error);

    int channels() const { return stream->channels(); }
    int sample_rate() const { return (int) stream->output_rate(); }
    /** The input's length as its header says; 0 when it does not know. */
    double header_seconds() const;
    /** The length read so far, all of it once ended(). */
    double seconds_read() const;

    /** Reads up to `frames` frames, one array of floats per channel (each
        with room for `frames`); 0 at the end of the input. */
    long read (float* const* channel_data, long frames);
    /** Whether any audio is left: reads a block ahead to know. */
    bool has_more();
    /** Empty while the input reads well; why it stopped short otherwise. */
    const std::string& failure() const { return stream->failure(); }

private:
    std::unique_ptr<playback::sound_stream> stream;
    std::vector<float> ahead; // interleaved frames read ahead and not yet taken
    long ahead_at = 0, ahead_count = 0;
};
} // namespace korva_render
