/*
 * Presents the processor's enabled buses as CLAP ports and offers a short list of main-bus
 * layouts. The constructor tries each candidate on the processor once and keeps the indices that
 * pass in `accepted`, which both describing and selecting a layout then consult. Port queries read
 * the buses afresh on each call, so they follow a layout change without any cached state.
 */
#include "clap_audio_ports.h"

#include <algorithm>
#include <iterator>

namespace korva::clap
{
namespace
{
const char* port_type (int channels)
{
    switch (channels)
    {
        case 1: return CLAP_PORT_MONO;
        case 2: return CLAP_PORT_STEREO;
        // Other channel counts have no type name here, so such a port is described by its channel
        // count alone.
        default: return nullptr;
    }
}
} // namespace

// An entry's position is its config id, so reordering the list changes which layout an id selects.
const audio_ports::layout_choice audio_ports::choices[] = {
    { "Stereo", 2, 2 },
    { "Mono", 1, 1 },
    { "Mono in, stereo out", 1, 2 },
    { "Stereo in, mono out", 2, 1 },
};

audio_ports::audio_ports (juce::AudioProcessor& processor_) : processor (processor_)
{
    for (size_t i = 0; i < std::size (choices); ++i)
    {
        juce::AudioProcessor::BusesLayout layout;
        // The id is the position in `choices`, not in `accepted`: if only the first and third
        // candidates pass, `accepted` holds 0 and 2.
        if (layout_for (choices[i], layout) && processor.checkBusesLayoutSupported (layout))
            accepted.push_back ((clap_id) i);
    }
}

std::vector<juce::AudioProcessor::Bus*> audio_ports::enabled_buses (bool is_input) const
{
    std::vector<juce::AudioProcessor::Bus*> buses;
    for (int i = 0; i < processor.getBusCount (is_input); ++i)
        if (auto* bus = processor.getBus (is_input, i); bus != nullptr && bus->isEnabled())
            buses.push_back (bus);
    return buses;
}

uint32_t audio_ports::count (bool is_input) const
{
    return (uint32_t) enabled_buses (is_input).size();
}

bool audio_ports::get (uint32_t index, bool is_input, clap_audio_port_info* info) const
{
    const auto buses = enabled_buses (is_input);
    if (info == nullptr || index >= buses.size())
        return false;

    // The index counts enabled buses only, while the id is the bus index: with bus 1 of three
    // disabled, port index 1 has id 2.
    auto* bus = buses[index];
    const int bus_index = bus->getBusIndex();
    const int channels = bus->getNumberOfChannels();

    *info = {};
    info->id = (clap_id) bus_index;
    bus->getName().copyToUTF8 (info->name, sizeof (info->name));
    info->flags = bus_index == 0 ? (uint32_t) CLAP_AUDIO_PORT_IS_MAIN : 0u;
    info->channel_count = (uint32_t) channels;
    info->port_type = port_type (channels);
    info->in_place_pair = CLAP_INVALID_ID;

    if (auto* other = processor.getBus (! is_input, bus_index);
        other != nullptr && other->isEnabled() && other->getNumberOfChannels() == channels)
        info->in_place_pair = (clap_id) bus_index;
    return true;
}

bool audio_ports::layout_for (const layout_choice& choice, juce::AudioProcessor::BusesLayout& layout) const
{
    if (processor.getBusCount (true) == 0 || processor.getBusCount (false) == 0)
        return false;
    // Starting from the current layout keeps the channel sets of the buses after the first.
    layout = processor.getBusesLayout();
    layout.inputBuses.getReference (0) = juce::AudioChannelSet::canonicalChannelSet (choice.inputs);
    layout.outputBuses.getReference (0) = juce::AudioChannelSet::canonicalChannelSet (choice.outputs);
    return true;
}

bool audio_ports::get_config (uint32_t index, audio_ports_config* config) const
{
    if (config == nullptr || index >= accepted.size())
        return false;

    const auto& choice = choices[accepted[index]];
    *config = {};
    config->id = accepted[index];
    juce::String (choice.name).copyToUTF8 (config->name, sizeof (config->name));
    config->input_port_count = count (true);
    config->output_port_count = count (false);
    config->has_main_input = true;
    config->main_input_channel_count = (uint32_t) choice.inputs;
    config->main_input_port_type = port_type (choice.inputs);
    config->has_main_output = true;
    config->main_output_channel_count = (uint32_t) choice.outputs;
    config->main_output_port_type = port_type (choice.outputs);
    return true;
}

bool audio_ports::select_config (clap_id id)
{
    // Being in `accepted` also proves that `id` is a valid index into `choices`.
    if (std::find (accepted.begin(), accepted.end(), id) == accepted.end())
        return false;
    juce::AudioProcessor::BusesLayout layout;
    return layout_for (choices[id], layout) && processor.setBusesLayout (layout);
}
} // namespace korva::clap
