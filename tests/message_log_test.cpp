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

namespace
{
using board = dorvane::notice_board;

juce::StringArray texts_of (const std::vector<board::shown>& shown)
{
    juce::StringArray out;
    for (auto& s : shown)
        out.add (s.text);
    return out;
}

// A passing notice's time starts when it is first drawn, so one shown while
// no window drew it is not missed; it stays full, fades, and is forgotten.
TEST (NoticeBoard, PassingNoticeShowsFullThenFadesFromItsFirstDrawing)
{
    board b;
    b.show ("k", "said", false);

    struct moment { double at; float opacity; }; // opacity below 0: gone
    const double t0 = 1000.0;
    const moment moments[] = {
        { t0, 1.0f },
        { t0 + board::full_seconds, 1.0f },
        { t0 + board::full_seconds + 0.25 * board::fade_seconds, 0.75f },
        { t0 + board::full_seconds + 0.75 * board::fade_seconds, 0.25f },
        { t0 + board::full_seconds + board::fade_seconds, -1.0f },
        { t0, -1.0f }, // forgotten, not waiting for an earlier time
    };
    for (auto& m : moments)
    {
        const auto shown = b.at (m.at);
        if (m.opacity < 0.0f)
        {
            EXPECT_TRUE (shown.empty()) << "at " << m.at - t0;
            continue;
        }
        ASSERT_EQ (shown.size(), 1u) << "at " << m.at - t0;
        EXPECT_EQ (shown[0].text, "said");
        EXPECT_NEAR (shown[0].opacity, m.opacity, 1e-6f) << "at " << m.at - t0;
    }
    EXPECT_TRUE (b.texts().isEmpty());
}

TEST (NoticeBoard, OneNoticeAKeyNewestLastAndLastingOnesStayUntilWithdrawn)
{
    board b;
    b.show ("playback", "Playing a.wav", false);
    b.show ("input", "No input", true);
    b.show ("playback", "Cannot play b.txt", false); // replaces, and is now the newest
    EXPECT_EQ (b.texts(), juce::StringArray ({ "No input", "Cannot play b.txt" }));

    EXPECT_EQ (texts_of (b.at (0.0)), juce::StringArray ({ "No input", "Cannot play b.txt" }));
    // A passing notice shown again under its key starts its time again.
    b.show ("playback", "Playing c.wav", false);
    EXPECT_EQ (b.at (board::full_seconds).back().opacity, 1.0f);
    EXPECT_EQ (b.at (2.0 * board::full_seconds).back().opacity, 1.0f);

    const auto much_later = b.at (1.0e6);
    ASSERT_EQ (texts_of (much_later), juce::StringArray ({ "No input" }));
    EXPECT_EQ (much_later[0].opacity, 1.0f);

    b.withdraw ("input");
    b.withdraw ("nothing of this key");
    EXPECT_TRUE (b.at (1.0e6).empty());
}

TEST (NoticeBoard, KeepsOnlyTheNewestFew)
{
    board b;
    juce::StringArray expected;
    for (int i = 0; i < board::most + 3; ++i)
    {
        b.show ("k" + juce::String (i), "n" + juce::String (i), true);
        if (i >= 3)
            expected.add ("n" + juce::String (i));
    }
    EXPECT_EQ (b.texts(), expected);
}

// The processor's notices run on the clock it is given and stay out of the
// log ring, which keeps the errors of loading as they were.
TEST (MessageLog, NoticesFollowTheProcessorsClockAndStayOutOfTheLog)
{
    bare_processor p;
    double now = 50.0;
    p.notice_clock = [&now] { return now; };
    p.log_message ("Error loading saved data: x");
    const auto log = p.get_log_text();

    p.show_notice ("playback", "Playing six.wav");
    EXPECT_EQ (p.get_log_text(), log);
    EXPECT_EQ (texts_of (p.notices_to_draw()), juce::StringArray ({ "Playing six.wav" }));

    now += board::full_seconds + board::fade_seconds;
    EXPECT_TRUE (p.notices_to_draw().empty());
    EXPECT_EQ (p.get_log_text(), log);
}
} // namespace
