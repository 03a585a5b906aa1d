// The settings window draws by the budget every window of the process
// shares: beside a scope whose frames are dear it draws as seldom as the
// scope does, and hidden it stops and leaves the budget to the others.
// Frames are counted against the window's own ticks, never against time.

#include "settings_fixture.h"

#include "frame_pacing.h"

#include <atomic>

namespace
{
/** The settings window, counting its ticks and its frames. */
class counting_settings : public KorvaAudioProcessorSettings
{
public:
    using KorvaAudioProcessorSettings::KorvaAudioProcessorSettings;

    void timerCallback() override
    {
        ++ticks;
        KorvaAudioProcessorSettings::timerCallback();
    }

    void renderOpenGL() override
    {
        KorvaAudioProcessorSettings::renderOpenGL();
        frames.fetch_add (1);
    }

    int ticks = 0;
    std::atomic<int> frames { 0 };
};

class SettingsPacing : public settings_fixture
{
protected:
    counting_settings& open_counting()
    {
        auto& p = processor();
        open_editor(); // not on screen: its ticks take no share
        counting = new counting_settings (p, editor->knob_count, editor->knobs.data());
        p.settings_window = counting;
        window = counting;
        // Frame costs count from the fourth frame of a context on.
        EXPECT_TRUE (run_until ([this] { return counting->frames.load() >= 6; })) << "no frames";
        return *counting;
    }

    /** The frames the window draws over its next `count` ticks. */
    int frames_over_ticks (int count)
    {
        const int frames_before = counting->frames.load();
        const int ticks_end = counting->ticks + count;
        EXPECT_TRUE (run_until ([&] { return counting->ticks >= ticks_end; })) << "the window stopped ticking";
        return counting->frames.load() - frames_before;
    }

    counting_settings* counting = nullptr;

    /** A frame that alone lets the window draw at least every second tick. */
    static bool cheap (double frame_ms) { return frame_ms < 2.0 * 33.0 * frame_budget::drawing_share; }
};

TEST_F (SettingsPacing, DrawsAsSeldomAsADearScopeBesideIt)
{
    auto& w = open_counting();
    auto& budget = frame_budget::of_process();
    constexpr int ticks = 56;

    const int alone = frames_over_ticks (ticks);
    const double own_cost = w.pacing.frame_cost();
    int shared = 0;
    {
        // A scope of the same process on a software renderer: 45 ms a frame,
        // which alone would make it draw at every seventh tick.
        frame_pacing scope;
        scope.frame_took (45.0);
        scope.tick (true);
        EXPECT_GE (budget.ticks_per_frame(), 7);
        EXPECT_DOUBLE_EQ (budget.showing_cost(), 45.0 + w.pacing.frame_cost());

        shared = frames_over_ticks (ticks);
        EXPECT_LE (shared, ticks / 7 + 2) << "drew " << shared << " frames in " << ticks << " ticks";
        EXPECT_GE (shared, ticks / 8 - 1) << "the longest wait still holds";
        // Where the window's own frames are cheap it drew at least twice as
        // often alone. Where they are dear themselves (a sanitizer build
        // draws several times slower) it drew seldom alone too, and the
        // bounds above are what the budget decides.
        if (cheap (own_cost))
        {
            EXPECT_GE (alone, 2 * shared) << "own frames cost " << own_cost << " ms";
        }
    }

    // The scope closed: the window's own cost sets its rate again.
    const int after = frames_over_ticks (ticks);
    if (cheap (w.pacing.frame_cost()))
    {
        EXPECT_GE (after, 2 * shared) << "own frames cost " << w.pacing.frame_cost() << " ms";
    }
    else
    {
        EXPECT_GE (after, shared) << "the scope closed, the window drew less";
    }
}

TEST_F (SettingsPacing, HiddenItStopsAndLeavesTheBudgetToTheOthers)
{
    auto& w = open_counting();
    auto& budget = frame_budget::of_process();
    frame_pacing scope;
    scope.frame_took (13.0);
    scope.tick (true);
    frames_over_ticks (2);
    EXPECT_TRUE (w.pacing.showing());
    EXPECT_GT (budget.showing_cost(), 13.0);

    w.setVisible (false);
    EXPECT_FALSE (w.isTimerRunning());
    EXPECT_FALSE (w.pacing.showing());
    EXPECT_DOUBLE_EQ (budget.showing_cost(), 13.0) << "the scope's alone";
    EXPECT_EQ (budget.ticks_per_frame(), 2);

    // Shown again, it ticks and draws at once and shares again.
    const int ticks_hidden = w.ticks;
    w.setVisible (true);
    EXPECT_TRUE (w.isTimerRunning());
    ASSERT_TRUE (run_until ([&] { return w.ticks > ticks_hidden; })) << "ticks again";
    EXPECT_TRUE (w.pacing.showing());
    EXPECT_GT (budget.showing_cost(), 13.0);
    const int frames_shown = w.frames.load();
    EXPECT_TRUE (run_until ([&] { return w.frames.load() > frames_shown; })) << "draws again";
}
} // namespace
