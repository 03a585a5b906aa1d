#pragma once
// Helpers shared by the processor tests.

#include "KorvaAudioProcessor.h"

#include <memory>

/** The host-facing parameter with this id. */
inline juce::RangedAudioParameter& host_param (KorvaAudioProcessor& p, const juce::String& id)
{
    return *p.tree_state.getParameter (id);
}

/** Sets a parameter as a host would, with a real value from 0 to 1. */
inline void set_param (KorvaAudioProcessor& p, const juce::String& id, float value)
{
    auto& param = host_param (p, id);
    param.setValueNotifyingHost (param.convertTo0to1 (value));
}
