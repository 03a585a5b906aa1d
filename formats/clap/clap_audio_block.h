#pragma once
// Runs the processor over one CLAP block: gathers the host's channels into a
// juce::AudioBuffer the way JUCE processors expect them (the inputs first,
// processed in place in the output channels) and calls processBlock.
//
// Everything is sized when the plug-in is activated; running a block neither
// allocates nor locks nor waits.

#include <clap/process.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace korva::clap
{
class audio_block
{
public:
    /** Sizes everything for the processor's current layout and blocks of up
        to `max_frames` frames. Main thread, while activating. */
    void prepare (const juce::AudioProcessor& processor, uint32_t max_frames);

    /** Processes `process`'s audio. Longer blocks than prepared for are
        processed in parts; missing input channels read as silence. False,
        processing nothing, when an output port has no 32-bit buffers. */
    bool run (juce::AudioProcessor& processor, const clap_process& process);

private:
    static void gather (const clap_audio_buffer* buffers, uint32_t count, std::vector<float*>& channels);
    void run_part (juce::AudioProcessor& processor, uint32_t offset, int frames);

    int input_channels = 0;
    int output_channels = 0;
    int max_part = 0;
    std::vector<float*> inputs;
    std::vector<float*> outputs;
    std::vector<float*> channels;
    juce::AudioBuffer<float> scratch;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};
} // namespace korva::clap
