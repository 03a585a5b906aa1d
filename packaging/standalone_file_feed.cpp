/*
 * Feeds an audio processor from either a file player or the device's inputs, and fills the
 * device's outputs. Each device callback is cut into pieces that fit buffers sized in prepare, so
 * prepare has to run before process. While a player is set, the outputs carry the file's own
 * samples and the processor only gets a copy; otherwise they carry what the processor made of the
 * input. A rate above zero means the device is running.
 */
#include "standalone_file_feed.h"

namespace korva
{
standalone_file_feed::standalone_file_feed (const juce::CriticalSection& audio_lock) : lock (audio_lock) {}

standalone_file_feed::~standalone_file_feed() = default;

// The old processor is released before the new one is prepared, both only while the device runs;
// when it is stopped, the next prepare call does the preparing.
void standalone_file_feed::set_processor (juce::AudioProcessor* p)
{
    // process reads the processor and player without locking, so its caller has to hold this same
    // lock for the swap to be exclusive.
    const juce::ScopedLock sl (lock);
    const bool running = rate.load() > 0.0;
    if (processor != nullptr && running)
        processor->releaseResources();
    processor = p;
    if (processor != nullptr && running)
    {
        processor->setRateAndBufferSizeDetails (rate.load(), block);
        processor->prepareToPlay (rate.load(), block);
    }
}

// Hands back the previous player, so that it is destroyed by the caller after the lock is released
// and not while audio waits.
std::unique_ptr<playback::file_player> standalone_file_feed::set_player (std::unique_ptr<playback::file_player> p)
{
    const juce::ScopedLock sl (lock);
    std::swap (current_player, p);
    return p;
}

void standalone_file_feed::prepare (double sample_rate, int max_block)
{
    // At least 1, because process advances by this amount and would never finish with 0.
    block = juce::jmax (1, max_block);
    file_block.setSize (max_channels, block);
    processor_block.setSize (max_channels, block);
    no_midi.ensureSize (16);
    rate.store (sample_rate);
    if (processor != nullptr)
    {
        processor->setRateAndBufferSizeDetails (sample_rate, block);
        processor->prepareToPlay (sample_rate, block);
    }
}

void standalone_file_feed::process (const float* const* inputs, int input_count, float* const* outputs,
                                    int output_count, int frames)
{
    // Devices may deliver more than they announced; take such blocks in pieces.
    for (int offset = 0; offset < frames; offset += block)
        process_piece (inputs, input_count, outputs, output_count, offset, juce::jmin (block, frames - offset));
}

void standalone_file_feed::process_piece (const float* const* inputs, int input_count, float* const* outputs,
                                          int output_count, int offset, int frames)
{
    auto* player = current_player.get();
    int channels = 0;
    if (player != nullptr)
    {
        // Files with more channels are refused when they open.
        channels = juce::jmin (player->channels(), max_channels);
        // The processor gets a copy, so whatever it writes in place leaves the file's samples in
        // file_block intact for the outputs.
        player->render (file_block.getArrayOfWritePointers(), frames);
        for (int c = 0; c < channels; ++c)
            processor_block.copyFrom (c, 0, file_block, c, 0, frames);
    }
    else
    {
        // The wider side decides: one input and two outputs give two channels, the second silent.
        channels = juce::jlimit (1, max_channels, juce::jmax (input_count, output_count));
        for (int c = 0; c < channels; ++c)
        {
            if (c < input_count && inputs[c] != nullptr)
                processor_block.copyFrom (c, 0, inputs[c] + offset, frames);
            else
                processor_block.clear (c, 0, frames);
        }
    }

    if (processor != nullptr)
    {
        // Refers to processor_block's own memory, cut to this piece's channels and frames, so the
        // results land there.
        juce::AudioBuffer<float> view (processor_block.getArrayOfWritePointers(), channels, frames);
        processor->processBlock (view, no_midi);
    }

    for (int c = 0; c < output_count; ++c)
    {
        if (outputs[c] == nullptr)
            continue;
        auto* out = outputs[c] + offset;
        // A stereo file on four outputs fills the first two and silences the rest. With neither
        // player nor processor every output is cleared, so raw input is never passed through.
        if (player != nullptr)
        {
            // A mono file goes to every output; other files channel by channel.
            const int from = channels == 1 ? 0 : c;
            if (from < channels)
                juce::FloatVectorOperations::copy (out, file_block.getReadPointer (from), frames);
            else
                juce::FloatVectorOperations::clear (out, frames);
        }
        else if (processor != nullptr && c < channels)
        {
            juce::FloatVectorOperations::copy (out, processor_block.getReadPointer (c), frames);
        }
        else
        {
            juce::FloatVectorOperations::clear (out, frames);
        }
    }
}

void standalone_file_feed::audioDeviceAboutToStart (juce::AudioIODevice* device)
{
    prepare (device->getCurrentSampleRate(), device->getCurrentBufferSizeSamples());
}

void standalone_file_feed::audioDeviceIOCallbackWithContext (const float* const* inputs, int input_count,
                                                             float* const* outputs, int output_count, int frames,
                                                             const juce::AudioIODeviceCallbackContext&)
{
    process (inputs, input_count, outputs, output_count, frames);
}

void standalone_file_feed::audioDeviceStopped()
{
    // Marks the device as stopped, so a later set_processor neither releases nor prepares
    // anything.
    rate.store (0.0);
    if (processor != nullptr)
        processor->releaseResources();
}
} // namespace korva
