// The state blob that a host keeps with its project: a header of six lines,
// then the name and program text of every program, one per line, and a zero
// byte. Reading is forgiving: a bad header line stops the reading but keeps
// what came before, a bad program keeps its values, and every problem is
// written to the message log. The windows' fields that the header carries
// are remembered here too, telling the host when they change.

#include "KorvaAudioProcessor.h"
#include "KorvaAudioProcessorEditor.h"
#include "strict_number.h"
#include "text_fields.h"
#include "utf8_text.h"

namespace
{
/** A program name on one line: line breaks inside it would shift every later line. */
std::string one_line (const juce::String& name)
{
    return name.replaceCharacter ('\n', ' ').replaceCharacter ('\r', ' ').toStdString();
}
/** The blob as UTF-8 text up to its first zero byte. A blob that starts with
    a UTF-16 byte-order mark is read as UTF-16; anything else as UTF-8, where
    malformed bytes (a damaged or foreign blob) become U+FFFD. */
std::string state_text (const void* data, int size)
{
    if (data == nullptr || size <= 0)
        return {};

    const auto* bytes = static_cast<const juce::uint8*> (data);
    if (size >= 2 && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes)
                      || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes)))
        return juce::String::createStringFromData (data, size).toStdString();

    size_t skip = size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes) ? 3 : 0;
    return dorvane::well_formed_utf8 (static_cast<const char*> (data) + skip, (size_t) size - skip);
}
} // namespace

void KorvaAudioProcessor::getStateInformation (juce::MemoryBlock& dest)
{
    std::string text;
    for (int value : { format_version, editor_height.load(), settings_x.load(), settings_y.load(),
                       settings_open.load() ? 1 : 0, current_program.load() })
        text += std::to_string (value) + "\n";

    for (int k = 0; k < getNumPrograms(); ++k)
    {
        text += one_line (programs[(size_t) k].name) + "\n";
        text += get_preset_text (k, ',').toStdString() + "\n";
    }

    juce::MemoryOutputStream out (dest, false);
    out.write (text.data(), text.size());
    out.writeByte (0);
}

void KorvaAudioProcessor::setStateInformation (const void* data, int size)
{
    dorvane::text_fields lines (state_text (data, size));
    // Until the first value is taken, a failure means that the blob is no
    // state of ours at all rather than one read in part.
    bool taken = false;

    try
    {
        dorvane::strict_int (lines.next ('\n'));
        // A height that no window could open at (zero, negative, absurd)
        // is brought into the range the editor opens at.
        editor_height = KorvaAudioProcessorEditor::usable_display_height (dorvane::strict_int (lines.next ('\n')));
        taken = true;
        settings_x = dorvane::strict_int (lines.next ('\n'));
        settings_y = dorvane::strict_int (lines.next ('\n'));
        settings_open = dorvane::strict_int (lines.next ('\n')) > 0.5;

        const int program = dorvane::strict_int (lines.next ('\n'));
        if (! juce::isPositiveAndBelow (program, program_count))
            throw dorvane::conversion_error ("current program out of range");
        current_program.store (program);

        for (int k = 0; k < program_count; ++k)
        {
            auto name = lines.next ('\n');
            if (! name.empty() && name.back() == '\r')
                name.pop_back(); // a blob whose lines end in "\r\n"
            programs[(size_t) k].name = juce::String::fromUTF8 (name.data(), (int) name.size());
            set_preset_text (juce::String::fromUTF8 (lines.next ('\n').c_str()), k, ',', true);
        }
    }
    catch (const std::exception& e)
    {
        log_message (juce::String ("Error loading saved data: ") + e.what());
    }
    catch (...)
    {
        log_message ("Error loading saved data");
    }
    note_state_refused (! taken);

    send_program_to_host (current_program.load());
}

void KorvaAudioProcessor::window_state_changed()
{
    updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true));
}

void KorvaAudioProcessor::remember_editor_height (int height, bool by_hand)
{
    // The height is always kept, so the next save holds it. Only a size that
    // a person gives the window is news to the host: a host sizing the
    // window it opens (to the size it saved, or to fit its own frame around
    // the editor) changes nothing in the project, and hosts take the news
    // as an unsaved change.
    if (editor_height.exchange (height) != height && by_hand)
        window_state_changed();
}

void KorvaAudioProcessor::remember_settings_position (juce::Point<int> position)
{
    const bool moved = settings_x.exchange (position.x) != position.x;
    if (settings_y.exchange (position.y) != position.y || moved)
        window_state_changed();
}

void KorvaAudioProcessor::remember_settings_open (bool open)
{
    if (settings_open.exchange (open) != open)
        window_state_changed();
}
