#pragma once
// Records that a processor, its editor and its settings window exchange.

#include <juce_audio_basics/juce_audio_basics.h>
#include <array>

namespace dorvane
{
/** The most parameters one processor of this framework can describe. */
constexpr int max_params = 10;
}

/** One program: a name and one real (denormalised) value per parameter.
    Default-built records hold zeros; a processor fills in its own defaults. */
struct preset_record
{
    juce::String name;
    std::array<float, dorvane::max_params> values {};
};

enum param_kind : int
{
    kind_continuous = 0,
    kind_toggle = 2,
};

/** The processor-side description of one parameter. */
struct param_spec
{
    param_spec() = default;
    param_spec (juce::String name_, juce::String id_, float ramp_seconds_, float default_value_,
                float minimum_, float maximum_, param_kind kind_)
        : name (std::move (name_)), id (std::move (id_)), minimum (minimum_), maximum (maximum_),
          default_value (default_value_), kind (kind_), ramp_seconds (ramp_seconds_)
    {
    }

    juce::String name;
    juce::String id;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float default_value = 0.0f;
    param_kind kind = kind_continuous;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> ramp;
    float ramp_seconds = 0.0f;

    /** (value - minimum) / (maximum - minimum). */
    float normalise (float value) const { return (value - minimum) / (maximum - minimum); }
    /** minimum + normalised * (maximum - minimum). */
    float denormalise (float normalised) const { return minimum + normalised * (maximum - minimum); }
};

/** What an editor receives at creation: every parameter's description. */
struct param_table
{
    std::array<param_spec, dorvane::max_params> specs;
    bool double_rate = false;
};
