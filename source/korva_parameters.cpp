/*
 * One table supplies the ids, names, kinds and defaults for both the default program and the
 * host's parameters. Both are built by walking its rows by number, so row order is part of the
 * contract. The layout gets its parameters from make_parameter, which adds the conversions of
 * parameter_text where a value has its own text.
 */
#include "korva_parameters.h"
#include "parameter_text.h"

namespace korva
{
// Rows must follow param_index. A missing row would still compile and leave a last entry with null
// strings.
const param_info parameters[param_total] = {
    { "xy", "XY", "XY", kind_toggle, 0.0f },
    { "time", "Time", "Time", kind_continuous, 0.4f },
    { "timexy", "Time XY", "Time", kind_continuous, 0.4f },
    { "scale", "Scale", "Scale", kind_continuous, 0.0f },
    { "hold", "Hold", "Hold", kind_toggle, 0.0f },
    { "sync", "Sync", "Sync", kind_toggle, 1.0f },
    { "grid", "Grid", "Grid", kind_toggle, 1.0f },
    { "hue", "Hue", "Hue", kind_continuous, 0.54f },
    { "saturation", "Saturation", "Saturation", kind_continuous, 0.9f },
    { "value", "Value", "Value", kind_continuous, 0.65f },
};

preset_record default_preset()
{
    preset_record record;
    for (int i = 0; i < param_total; ++i)
        record.values[(size_t) i] = parameters[i].default_value;
    return record;
}

namespace
{
    using text_of = juce::String (*) (float);
    using value_of = float (*) (const juce::String&);

    std::unique_ptr<juce::RangedAudioParameter> make_parameter (int index)
    {
        const auto& info = parameters[index];
        const juce::ParameterID id { info.id, 1 };

        if (info.kind == kind_toggle)
        {
            // The float default becomes a switch at 0.5: sync's 1.0 starts on, xy's 0.0 off.
            return std::make_unique<juce::AudioParameterBool> (
                id, info.host_name, info.default_value >= 0.5f,
                juce::AudioParameterBoolAttributes()
                    .withStringFromValueFunction ([] (bool on, int) { return toggle_text (on); })
                    .withValueFromStringFunction ([] (const juce::String& text) { return toggle_parse (text); }));
        }

        // Both pointers are set together or stay null; with null, as for hue, the parameter keeps
        // JUCE's own number text.
        text_of shown = nullptr;
        value_of read = nullptr;
        switch (index)
        {
            case p_time:   shown = time_text;   read = time_parse;   break;
            case p_timexy: shown = timexy_text; read = timexy_parse; break;
            case p_scale:  shown = scale_text;  read = scale_parse;  break;
            default: break;
        }

        juce::AudioParameterFloatAttributes attributes;
        if (shown != nullptr)
            attributes = attributes.withStringFromValueFunction ([shown] (float v, int) { return shown (v); })
                                   .withValueFromStringFunction ([read] (const juce::String& text) { return read (text); });

        // An interval of 0 means no snapping and a skew of 1 is linear, so real and normalised
        // values are equal. picture_settings_of reads normalised values and counts on this.
        return std::make_unique<juce::AudioParameterFloat> (
            id, info.host_name, juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f), info.default_value, attributes);
    }
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout create_parameter_layout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    for (int i = 0; i < param_total; ++i)
        layout.add (make_parameter (i));
    return layout;
}
} // namespace korva
