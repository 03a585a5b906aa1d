/*
 * Feeds a CLAP process call to a JUCE processor. prepare has to come first, as it sets the channel
 * counts, the pointer lists and the part length by which run steps. run flattens the host's ports
 * into those lists once per block, and run_part then lays the inputs into the output channels and
 * processes them there, one part at a time.
 */
#include "clap_audio_block.h"

#include <algorithm>
#include <cstring>

namespace korva::clap
{
void audio_block::prepare (const juce::AudioProcessor& processor, uint32_t max_frames)
{
    input_channels = processor.getTotalNumInputChannels();
    output_channels = processor.getTotalNumOutputChannels();
    // At least 1, so that the loop in run moves forward even if 0 frames were announced.
    max_part = (int) std::max<uint32_t> (1, max_frames);

    const int total = std::max (input_channels, output_channels);
    inputs.assign ((size_t) input_channels, nullptr);
    outputs.assign ((size_t) output_channels, nullptr);
    channels.assign ((size_t) total, nullptr);
    // Stands in for any channel without a host output: with two inputs and one output, the second
    // channel is processed here and its result dropped.
    scratch.setSize (std::max (1, total), max_part);
    midi.ensureSize (2048);
}

void audio_block::gather (const clap_audio_buffer* buffers, uint32_t count, std::vector<float*>& dest)
{
    // Counts across ports, so ports of 2 and 1 channels fill slots 0, 1 and 2. Channels beyond the
    // list are ignored.
    size_t n = 0;
    for (uint32_t port = 0; port < count && buffers != nullptr && n < dest.size(); ++port)
    {
        const auto& b = buffers[port];
        for (uint32_t c = 0; c < b.channel_count && n < dest.size(); ++c)
            dest[n++] = b.data32 != nullptr ? b.data32[c] : nullptr;
    }
    // Clears the slots not filled this time, which would otherwise keep pointers from an earlier
    // block.
    std::fill (dest.begin() + (std::ptrdiff_t) n, dest.end(), nullptr);
}

bool audio_block::run (juce::AudioProcessor& processor, const clap_process& process)
{
    // Checked before any sample is written, so a refused block leaves the outputs untouched.
    for (uint32_t port = 0; port < process.audio_outputs_count && process.audio_outputs != nullptr; ++port)
        if (const auto& b = process.audio_outputs[port]; b.channel_count > 0 && b.data32 == nullptr)
            return false;

    // The host's buffers always carry what the ports promised; gathering
    // by position copes with fewer channels than promised as well.
    gather (process.audio_inputs, process.audio_inputs_count, inputs);
    gather (process.audio_outputs, process.audio_outputs_count, outputs);

    // With 512 frames prepared, a block of 1200 runs as 512, 512 and 176.
    for (uint32_t offset = 0; offset < process.frames_count; offset += (uint32_t) max_part)
        run_part (processor, offset, (int) std::min<uint32_t> ((uint32_t) max_part, process.frames_count - offset));

    // The mask marks channels whose samples are all equal; the output is not examined for that, so
    // no such claim is made.
    for (uint32_t port = 0; port < process.audio_outputs_count && process.audio_outputs != nullptr; ++port)
        process.audio_outputs[port].constant_mask = 0;
    return true;
}

void audio_block::run_part (juce::AudioProcessor& processor, uint32_t offset, int frames)
{
    const int total = (int) channels.size();
    if (total == 0)
        return;
    const auto bytes = sizeof (float) * (size_t) frames;

    for (int c = 0; c < total; ++c)
    {
        float* dest = c < output_channels && outputs[(size_t) c] != nullptr ? outputs[(size_t) c] + offset
                                                                             : scratch.getWritePointer (c);
        // The offset is added only to a real pointer; a null source makes the channel start
        // silent, as do outputs beyond the last input.
        const float* source = c < input_channels && inputs[(size_t) c] != nullptr ? inputs[(size_t) c] + offset
                                                                                   : nullptr;
        if (source == nullptr)
            std::memset (dest, 0, bytes);
        else if (source != dest)
            std::memmove (dest, source, bytes);
        channels[(size_t) c] = dest;
    }

    // The buffer only refers to the channels, and they move with the offset, so it is set again
    // for each part.
    buffer.setDataToReferTo (channels.data(), total, frames);
    // Drops what the processor may have left in the buffer during the previous part.
    midi.clear();

    // Without the clear, a suspended processor would let the copied input through.
    if (processor.isSuspended())
        buffer.clear();
    else
        processor.processBlock (buffer, midi);
}
} // namespace korva::clap
