#include "picture_setup.h"

namespace korva_render
{
namespace
{
/** Whether the load logged an error, and which. */
bool load_failed (KorvaAudioProcessor& processor, const juce::String& before, std::string& error)
{
    const auto after = processor.get_log_text();
    if (after == before)
        return false;
    // The newest line is the load's; it starts with its time of day.
    error = after.fromLastOccurrenceOf ("\n", false, false).fromFirstOccurrenceOf (" ", false, false).toStdString();
    return true;
}
} // namespace

bool text_reads_as_value (const juce::RangedAudioParameter& parameter, const juce::String& text)
{
    // A toggle's parser looks for letters of "on" and "off" in lower case
    // and reads anything else as on ("OFF" too): only the words it reads as
    // meant are taken.
    if (parameter.isBoolean())
        return juce::StringArray { "On", "Off", "on", "off", "1", "0", "true", "false" }.contains (text.trim());

    const auto trimmed = text.trim().toLowerCase();

    // A number first, then at most a unit ("12dB", "5.3ms", "0.2").
    const auto utf8 = trimmed.toStdString();
    char* end = nullptr;
    const double number = std::strtod (utf8.c_str(), &end);
    if (end == utf8.c_str() || ! std::isfinite (number))
        return false;
    const juce::String unit (end);
    return unit.trim().containsOnly ("abcdefghijklmnopqrstuvwxyz%");
}

bool set_up_parameters (KorvaAudioProcessor& processor, const render_options& options, std::string& error)
{
    // The built-in defaults, not the user's saved ones: a render is the same
    // for everyone.
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            ranged->setValueNotifyingHost (ranged->getDefaultValue());

    if (options.state_file)
    {
        juce::MemoryBlock blob;
        const juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (options.state_file->c_str())));
        if (! file.existsAsFile() || ! file.loadFileAsData (blob))
        {
            error = "cannot read the state file " + *options.state_file;
            return false;
        }
        const auto before = processor.get_log_text();
        processor.setStateInformation (blob.getData(), (int) blob.getSize());
        if (load_failed (processor, before, error))
        {
            error = "the state file " + *options.state_file + " was not loaded: " + error;
            return false;
        }
    }

    if (options.program)
    {
        const auto before = processor.get_log_text();
        processor.set_preset_text (juce::String::fromUTF8 (options.program->c_str()), processor.getCurrentProgram(), ',', true);
        if (load_failed (processor, before, error))
        {
            error = "the program text was not loaded: " + error;
            return false;
        }
    }

    for (const auto& [id, text] : options.sets)
    {
        auto* parameter = processor.tree_state.getParameter (juce::String::fromUTF8 (id.c_str()));
        if (parameter == nullptr)
        {
            juce::StringArray ids;
            for (auto* p : processor.getParameters())
                if (auto* with_id = dynamic_cast<juce::AudioProcessorParameterWithID*> (p))
                    ids.add (with_id->paramID);
            error = "unknown parameter id \"" + id + "\" (known: " + ids.joinIntoString (", ").toStdString() + ")";
            return false;
        }
        const auto value_text = juce::String::fromUTF8 (text.c_str());
        if (! text_reads_as_value (*parameter, value_text))
        {
            error = "--set " + id + "=" + text + ": \"" + text + "\" is not a value of " + id
                  + " (for example " + parameter->getCurrentValueAsText().toStdString() + ")";
            return false;
        }
        parameter->setValueNotifyingHost (parameter->getValueForText (value_text));
    }
    return true;
}
} // namespace korva_render
