#pragma once
// The editor's mirror of one parameter, which the settings window reads too.

#include <juce_core/juce_core.h>

struct knob
{
    float value = 0.5f;         // normalised 0..1
    juce::String id;
    juce::String name;
    juce::String value_text;    // set for "time", "timexy" and "scale" only
    float min = 0.0f;
    float max = 1.0f;
    float default_value = 0.0f; // normalised
    bool visible = true;
    bool is_toggle = false;
};
