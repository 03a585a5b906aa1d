#pragma once
// The processor's buses as CLAP audio ports, and the channel layouts of its
// main buses that a host may choose between.
//
// Each enabled bus is one port; the first bus of each side is the main port.
// Its id is the bus index, and an input and an output with the same index and
// channel count form an in-place pair, so a host may hand both the same buffer.

#include "clap_more_extensions.h"

#include <clap/ext/audio-ports.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace korva::clap
{
class audio_ports
{
public:
    explicit audio_ports (juce::AudioProcessor& processor);

    uint32_t count (bool is_input) const;
    bool get (uint32_t index, bool is_input, clap_audio_port_info* info) const;

    /** The main-bus layouts the processor accepts, from a fixed list of
        candidates whose positions are the layouts' ids. */
    uint32_t config_count() const { return (uint32_t) accepted.size(); }
    bool get_config (uint32_t index, audio_ports_config* config) const;
    /** Switches the main buses to a layout; only while deactivated. */
    bool select_config (clap_id id);

private:
    struct layout_choice
    {
        const char* name;
        int inputs;
        int outputs;
    };

    static const layout_choice choices[];

    std::vector<juce::AudioProcessor::Bus*> enabled_buses (bool is_input) const;
    bool layout_for (const layout_choice& choice, juce::AudioProcessor::BusesLayout& layout) const;

    juce::AudioProcessor& processor;
    std::vector<clap_id> accepted;
};
} // namespace korva::clap
