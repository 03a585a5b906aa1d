#pragma once
// Korva's ten parameters, in the order every part of the program indexes them.

#include "param_records.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace korva
{
enum param_index
{
    p_xy = 0,
    p_time,
    p_timexy,
    p_scale,
    p_hold,
    p_sync,
    p_grid,
    p_hue,
    p_saturation,
    p_value,
    param_total
};

struct param_info
{
    const char* id;
    const char* host_name;
    const char* spec_name;
    param_kind kind;
    float default_value;
};

extern const param_info parameters[param_total];

/** A program holding the built-in default of every parameter. */
preset_record default_preset();

/** The host-facing parameters with their ids, names, defaults and texts. */
juce::AudioProcessorValueTreeState::ParameterLayout create_parameter_layout();
} // namespace korva
