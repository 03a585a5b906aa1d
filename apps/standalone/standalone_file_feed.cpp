/*
 * Runs one audio processor on the device's blocks, feeding it the current player's sound when
 * there is one and the device inputs otherwise. prepare() has to come before process(): it sizes
 * the two scratch buffers and sets `block`, the length of the pieces that process() cuts a device
 * block into. A rate above zero stands for a running device, and set_processor() goes by it when
 * it releases the old processor and prepares the new one.
 */
#include "standalone_file_feed.h"

namespace korva
{
standalone_file_feed::standalone_file_feed (const juce::CriticalSection& audio_lock) : lock (audio_lock) {}

standalone_file_feed::~standalone_file_feed() = default;

void standalone_file_feed::set_processor (juce::AudioProcessor* p)
{
    const juce::ScopedLock sl (lock);
    const bool running = rate.load() > 0.0;
    // Released before the pointer changes, and only while a device runs: otherwise
    // audioDeviceStopped() has released it already or it was never prepared here.
    if (processor != nullptr && running)
        processor->releaseResources();
    processor = p;
    if (processor != nullptr && running)
    {
        processor->setRateAndBufferSizeDetails (rate.load(), block);
        processor->prepareToPlay (rate.load(), block);
    }
}

std::unique_ptr<playback::file_player> standalone_file_feed::set_player (std::unique_ptr<playback::file_player> p)
{
    const juce::ScopedLock sl (lock);
    std::swap (current_player, p);
    return p;
}

void standalone_file_feed::prepare (double sample_rate, int max_block)
{
    // At least 1, because process() advances by `block` and a step of 0 would never end.
    block = juce::jmax (1, max_block);
    file_block.setSize (max_channels, block, false, true);
    processor_block.setSize (max_channels, block, false, true);
    no_midi.ensureSize (16);
    rate.store (sample_rate);
    if (processor != nullptr)
    {
        processor->setRateAndBufferSizeDetails (sample_rate, block);
        processor->prepareToPlay (sample_rate, block);
    }
}

// With a block of 512, a delivery of 1200 frames goes through as pieces of 512, 512 and 176.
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
    using ops = juce::FloatVectorOperations;
    auto* active = current_player.get();
    float* const* from_file = file_block.getArrayOfWritePointers();
    float* const* to_processor = processor_block.getArrayOfWritePointers();

    int channels = 0;
    if (active != nullptr)
    {
        // Files with more channels are refused when they open.
        channels = juce::jmin (active->channels(), max_channels);
        // The processor works in place on its own copy, so `from_file` still holds the sound as
        // rendered when the outputs are filled below.
        active->render (from_file, frames);
        for (int c = 0; c < channels; ++c)
            ops::copy (to_processor[c], from_file[c], frames);
    }
    else
    {
        // One input and two outputs give two channels, the second of them silent. Channels past
        // max_channels have no room in the buffers and are left out.
        channels = juce::jlimit (1, max_channels, juce::jmax (input_count, output_count));
        for (int c = 0; c < channels; ++c)
        {
            if (c < input_count && inputs[c] != nullptr)
                ops::copy (to_processor[c], inputs[c] + offset, frames);
            else
                ops::clear (to_processor[c], frames);
        }
    }

    if (processor != nullptr)
    {
        // A buffer made here would free its (empty) heap block when it goes.
        view.setDataToReferTo (to_processor, channels, frames);
        processor->processBlock (view, no_midi);
    }

    for (int c = 0; c < output_count; ++c)
    {
        if (outputs[c] == nullptr)
            continue;
        auto* out = outputs[c] + offset;
        if (active != nullptr)
        {
            // A mono file goes to every output; other files channel by channel.
            const int source = channels == 1 ? 0 : c;
            // Each output that is not null gets written, with silence if need be, so no old
            // samples stay in the device's buffer. A stereo file on four outputs fills the first
            // two and clears the others.
            if (source < channels)
                ops::copy (out, from_file[source], frames);
            else
                ops::clear (out, frames);
        }
        else if (processor != nullptr && c < channels)
        {
            ops::copy (out, to_processor[c], frames);
        }
        else
        {
            ops::clear (out, frames);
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
    // Zeroed first, so that a later set_processor() takes the device as stopped and neither
    // releases nor prepares anything.
    rate.store (0.0);
    if (processor != nullptr)
        processor->releaseResources();
}
} // namespace korva
