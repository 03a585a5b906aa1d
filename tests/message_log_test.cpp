// The framework's message log and the base behaviour of the program-text
// interface, on a bare processor that overrides nothing of it.

#include "dorvane_dsp.h"
#include "quiet_processor.h"

#include <gtest/gtest.h>

namespace
{
class bare_processor : public quiet_processor<dorvane_dsp>
{
public:
    bare_processor() : quiet_processor (BusesProperties(), &tree_state), tree_state (*this, &undo_manager, "P", layout()) {}
    ~bare_processor() override { remove_param_listeners(); }

    static juce::AudioProcessorValueTreeState::ParameterLayout layout()
    {
        juce::AudioProcessorValueTreeState::ParameterLayout l;
        l.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "a", 1 }, "A", 0.0f, 1.0f, 0.5f));
        return l;
    }

    void parameterChanged (const juce::String&, float) override { ++changes; }

    juce::AudioProcessorValueTreeState tree_state;
    int changes = 0;
};

juce::StringArray log_lines (const dorvane_dsp& p)
{
    juce::StringArray lines;
    lines.addTokens (p.get_log_text(), "\n", "");
    return lines;
}

TEST (MessageLog, OneMessageIsTheLastOfTwentyLinesWithItsTime)
{
    bare_processor p;
    EXPECT_TRUE (p.get_log_text().isEmpty());

    p.log_message ("hello");
    const auto text = p.get_log_text();
    EXPECT_EQ (text.substring (0, 19), juce::String::repeatedString ("\n", 19));

    const auto line = text.substring (19);
    // H:MM:SS, hours without a leading zero, 24-hour clock.
    const auto time = line.upToFirstOccurrenceOf (" ", false, false);
    const auto parts = juce::StringArray::fromTokens (time, ":", "");
    ASSERT_EQ (parts.size(), 3) << line;
    EXPECT_EQ (parts[0], juce::String (parts[0].getIntValue())) << line;
    EXPECT_EQ (parts[1].length(), 2) << line;
    EXPECT_EQ (parts[2].length(), 2) << line;
    EXPECT_EQ (line.fromFirstOccurrenceOf (" ", false, false), "hello");
}

TEST (MessageLog, KeepsTheNewestTwentyOldestFirst)
{
    bare_processor p;
    for (int i = 1; i <= 21; ++i)
        p.log_message ("m" + juce::String (i));

    const auto lines = log_lines (p);
    ASSERT_EQ (lines.size(), 20);
    EXPECT_TRUE (lines[0].endsWith (" m2"));
    EXPECT_TRUE (lines[19].endsWith (" m21"));
    EXPECT_FALSE (p.get_log_text().contains (" m1\n"));
}

TEST (BaseProcessor, ProgramTextIsNotImplementedAndListenersComeAndGo)
{
    bare_processor p;
    EXPECT_EQ (p.get_preset_text (0, ','), "[NOT IMPLEMENTED]");
    p.set_preset_text ("1,0.5,", 0, ',', true);
    EXPECT_TRUE (p.get_log_text().isEmpty());

    p.remove_param_listeners(); // nothing registered: nothing happens

    p.add_param_listener ("a");
    p.tree_state.getParameter ("a")->setValueNotifyingHost (0.9f);
    EXPECT_EQ (p.changes, 1);

    p.remove_param_listeners();
    p.tree_state.getParameter ("a")->setValueNotifyingHost (0.1f);
    EXPECT_EQ (p.changes, 1);
    EXPECT_EQ (p.listened_ids.size(), 1u);
}
} // namespace
