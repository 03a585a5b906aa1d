// The 20 programs: switching, names, and the one-line program text.

#include "KorvaAudioProcessor.h"
#include "relaxed.h"
#include "strict_number.h"
#include "text_fields.h"

namespace
{
const juce::String load_error_prefix = "Error loading saved data: ";
}

void KorvaAudioProcessor::send_program_to_host (int index)
{
    for (int i = 0; i < param_count; ++i)
    {
        auto& spec = table.specs[(size_t) i];
        auto* param = tree_state.getParameter (spec.id);
        param->setValueNotifyingHost (spec.normalise (program_value (index, i)));

        // The parameter tree only tells its listeners about values that
        // differ from the host's, but the running value may differ from the
        // host's too (a per-user default). Take the value the host now holds.
        const float value = param->convertFrom0to1 (param->getValue());
        dorvane::store_relaxed (live.values[(size_t) i], value);
        set_program_value (current_program.load(), i, value);

        if (spec.ramp_seconds > 0.0f)
            spec.ramp.setCurrentAndTargetValue (value);
    }
}

void KorvaAudioProcessor::setCurrentProgram (int index)
{
    if (index == current_program.load() || ! juce::isPositiveAndBelow (index, program_count))
        return;

    undo_manager.beginNewTransaction ("Changed preset to " + programs[(size_t) index].name);
    current_program.store (index);
    send_program_to_host (index);
    // The tree records parameter changes in its undo history on a timer;
    // copying its state records them now, inside the named transaction.
    tree_state.copyState();
    undo_manager.beginNewTransaction();
}

const juce::String KorvaAudioProcessor::getProgramName (int index)
{
    return juce::isPositiveAndBelow (index, program_count) ? programs[(size_t) index].name : juce::String();
}

void KorvaAudioProcessor::changeProgramName (int index, const juce::String& name)
{
    if (juce::isPositiveAndBelow (index, program_count))
        programs[(size_t) index].name = name;
}

juce::String KorvaAudioProcessor::get_preset_text (int index, char separator)
{
    if (! juce::isPositiveAndBelow (index, program_count))
        return {};

    std::string text = std::to_string (format_version) + separator;
    for (int i = 0; i < param_count; ++i)
        text += dorvane::format_float (program_value (index, i)) + separator;
    return juce::String (text);
}

void KorvaAudioProcessor::set_preset_text (juce::String text, int index, char separator, bool log_errors)
{
    if (! juce::isPositiveAndBelow (index, program_count))
        return;

    // The values are read into a copy and take effect only when the whole
    // text has been read, so a failing text leaves the program as it was.
    auto values = program_snapshot (index).values;
    juce::String error;
    dorvane::text_fields fields (text.trim().toStdString());

    try
    {
        dorvane::strict_int (fields.next (separator));
        for (int i = 0; i < param_count; ++i)
        {
            // A stored value outside the parameter's range is brought into
            // it, as the host would bring it when it sets the parameter.
            const auto& spec = table.specs[(size_t) i];
            values[(size_t) i] = juce::jlimit (spec.minimum, spec.maximum, dorvane::strict_float (fields.next (separator)));
        }
    }
    catch (const std::exception& e)
    {
        error = load_error_prefix + e.what();
    }
    catch (...)
    {
        error = "Error loading saved data";
    }

    if (error.isNotEmpty())
    {
        if (log_errors)
            log_message (error);
        return;
    }

    for (int i = 0; i < param_count; ++i)
        set_program_value (index, i, values[(size_t) i]);

    if (index == current_program.load())
        send_program_to_host (index);
}
