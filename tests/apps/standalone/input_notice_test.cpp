// The standalone program's notice of a missing audio input: it stays while no
// input is open, whatever the clock says, and goes when one opens.

#include "processor_fixture.h"
#include "standalone_input_notice.h"

#include <gtest/gtest.h>

namespace
{
TEST (InputNotice, StaysWhileNoInputIsOpenAndGoesWhenOneOpens)
{
    KorvaAudioProcessor p;
    double now = 0.0;
    p.notice_clock = [&now] { return now; };
    korva::input_notice notice ([&p] { return &p; });

    const auto drawn = [&p] {
        juce::StringArray texts;
        for (auto& n : p.notices_to_draw())
            texts.add (n.text);
        return texts;
    };
    const juce::StringArray said { korva::input_notice::message };

    notice.input_is_open (true);
    EXPECT_TRUE (drawn().isEmpty());

    notice.input_is_open (false);
    EXPECT_EQ (drawn(), said);
    now += 1000.0;
    EXPECT_EQ (drawn(), said) << "the notice of a lasting state faded";
    notice.input_is_open (false); // told again: still one notice
    EXPECT_EQ (drawn(), said);

    notice.input_is_open (true);
    EXPECT_TRUE (drawn().isEmpty()) << "the notice stayed after an input opened";
    EXPECT_TRUE (p.get_log_text().isEmpty());
}
} // namespace
