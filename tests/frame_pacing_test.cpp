// When windows draw: at every tick while their frames are cheap, at fewer
// ticks as the frames of all the windows that show cost more together,
// never while a window cannot be seen, and never fewer than once every
// longest wait.

#include "frame_pacing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
constexpr double tick_ms = 33.0;
// 33 ms ticks, drawing at most a fifth of the time: 6.6 ms a tick.
constexpr double budget_ms = tick_ms * frame_budget::drawing_share;

/** A window of the budget whose frames cost the same every time. */
struct window
{
    window (frame_budget& budget, double cost) : pacing (budget), cost_ms (cost) {}

    /** One tick: true when it drew. */
    bool tick (bool showing = true)
    {
        if (! pacing.tick (showing))
            return false;
        pacing.frame_took (cost_ms);
        ++drawn;
        return true;
    }

    frame_pacing pacing;
    double cost_ms;
    int drawn = 0;
    int longest_gap = 0; // the most ticks seen from one frame to the next
};

/** Ticks every window `ticks` times, one after another at each tick as a
    message loop runs their timers, and returns what the drawing cost. */
double run (std::vector<window*> windows, int ticks)
{
    std::vector<int> since (windows.size(), 0);
    double spent = 0.0;
    for (int t = 0; t < ticks; ++t)
        for (size_t w = 0; w < windows.size(); ++w)
        {
            ++since[w];
            if (windows[w]->tick())
            {
                spent += windows[w]->cost_ms;
                windows[w]->longest_gap = std::max (windows[w]->longest_gap, since[w]);
                since[w] = 0;
            }
        }
    return spent;
}

TEST (FramePacing, OneWindowDrawsAtMostItsShareOfTheTime)
{
    struct pacing_case { double cost_ms; int ticks_per_frame; };
    for (auto c : { pacing_case { 0.5, 1 }, pacing_case { 6.5, 1 }, pacing_case { 6.7, 2 }, pacing_case { 13.0, 2 },
                    pacing_case { 20.0, 4 }, pacing_case { 45.0, 7 }, pacing_case { 500.0, 8 } })
    {
        frame_budget budget (tick_ms);
        window w (budget, c.cost_ms);
        run ({ &w }, 60); // the smoothed cost settles
        EXPECT_EQ (w.pacing.ticks_per_frame(), c.ticks_per_frame) << c.cost_ms << " ms";
        w.drawn = 0;
        const double spent = run ({ &w }, 240);
        EXPECT_NEAR (w.drawn, 240 / c.ticks_per_frame, 1) << c.cost_ms << " ms";
        if (c.ticks_per_frame < frame_budget::longest_wait)
            EXPECT_LE (spent, 240 * budget_ms) << c.cost_ms << " ms";
    }
}

TEST (FramePacing, WindowsThatShowShareOneBudget)
{
    // Each case: the frame cost of every window, and how many ticks apart
    // all of them draw once their costs are known.
    struct sharing_case { std::vector<double> costs; int ticks_per_frame; const char* what; };
    const sharing_case cases[] = {
        { { 13.0 }, 2, "one window alone" },
        { { 13.0, 13.0 }, 4, "two alike: half the rate each" },
        { { 13.0, 13.0, 13.0, 13.0 }, 8, "four alike: a quarter" },
        { { 1.0, 2.0, 3.0 }, 1, "cheap windows together still draw at every tick" },
        { { 30.0, 2.0 }, 5, "a cheap window beside a dear one follows its rate" },
        { { 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0 }, 8, "eight dear ones: never longer than the longest wait" },
    };
    for (const auto& c : cases)
    {
        frame_budget budget (tick_ms);
        std::vector<std::unique_ptr<window>> windows;
        std::vector<window*> all;
        for (double cost : c.costs)
        {
            windows.push_back (std::make_unique<window> (budget, cost));
            all.push_back (windows.back().get());
        }
        run (all, 80);
        EXPECT_EQ (budget.ticks_per_frame(), c.ticks_per_frame) << c.what;
        for (auto* w : all)
        {
            w->drawn = 0;
            w->longest_gap = 0;
        }
        const double spent = run (all, 240);
        for (auto* w : all)
        {
            EXPECT_NEAR (w->drawn, 240 / c.ticks_per_frame, 1) << c.what << ", window of " << w->cost_ms << " ms";
            EXPECT_LE (w->longest_gap, frame_budget::longest_wait) << c.what;
        }
        if (c.ticks_per_frame < frame_budget::longest_wait)
            EXPECT_LE (spent, 240 * budget_ms + 30.0) << c.what; // a frame each of slack for where they start
    }
}

TEST (FramePacing, TwoWindowsCostWhatOneCosts)
{
    frame_budget budget (tick_ms);
    window first (budget, 26.0);
    run ({ &first }, 80);
    const double one = run ({ &first }, 240);

    window second (budget, 26.0);
    run ({ &first, &second }, 80);
    first.drawn = 0;
    const double two = run ({ &first, &second }, 240);
    EXPECT_NEAR (two, one, 26.0 * 2) << "within a frame each";
    EXPECT_NEAR (first.drawn, 240 / 8, 1) << "each at half its rate alone (every 4th tick, now every 8th)";
}

TEST (FramePacing, AHiddenOrClosedWindowTakesNoShare)
{
    frame_budget budget (tick_ms);
    window scope (budget, 13.0);
    auto settings = std::make_unique<window> (budget, 13.0);
    run ({ &scope, settings.get() }, 80);
    ASSERT_EQ (budget.ticks_per_frame(), 4);

    // Hidden: its tick says so (or its stopped tick said so once).
    EXPECT_FALSE (settings->tick (false));
    EXPECT_DOUBLE_EQ (budget.showing_cost(), scope.pacing.frame_cost());
    scope.drawn = 0;
    run ({ &scope }, 240);
    EXPECT_NEAR (scope.drawn, 120, 1) << "back at every second tick";

    // Shown again: it draws at its first tick and shares once more.
    EXPECT_TRUE (settings->tick (true));
    EXPECT_EQ (budget.ticks_per_frame(), 4);

    // Closed: it leaves the budget.
    settings.reset();
    EXPECT_EQ (budget.window_count(), 1u);
    EXPECT_EQ (budget.ticks_per_frame(), 2);
}

TEST (FramePacing, AWindowCountsOnlyFromItsFirstTickShowing)
{
    frame_budget budget (tick_ms);
    window scope (budget, 13.0);
    window opened (budget, 13.0);
    opened.pacing.frame_took (40.0); // measured, but the window has not shown yet
    run ({ &scope }, 40);
    EXPECT_EQ (budget.ticks_per_frame(), 2);
    EXPECT_TRUE (opened.tick (true)) << "its first tick showing draws";
    EXPECT_GE (budget.ticks_per_frame(), 4);
}

TEST (FramePacing, OneSlowFrameDoesNotHalveTheRateForLong)
{
    frame_budget budget (tick_ms);
    window w (budget, 2.0);
    run ({ &w }, 30);
    w.pacing.frame_took (60.0); // a context's first frame, a resize
    w.drawn = 0;
    run ({ &w }, 10);
    EXPECT_LE (w.drawn, 8) << "slower for a moment";
    w.drawn = 0;
    run ({ &w }, 50);
    EXPECT_EQ (w.drawn, 50) << "then back at every tick";
}

TEST (FramePacing, NothingIsDrawnWhileHiddenAndTheFirstTickShownDraws)
{
    frame_budget budget (tick_ms);
    window w (budget, 13.0);
    run ({ &w }, 30); // every second tick
    for (int t = 0; t < 50; ++t)
        EXPECT_FALSE (w.tick (false));
    EXPECT_TRUE (w.tick (true));
}

TEST (FramePacing, EveryWindowOfTheProcessSharesOneBudget)
{
    auto& process = frame_budget::of_process();
    const size_t before = process.window_count();
    {
        frame_pacing editor, settings;
        EXPECT_EQ (&frame_budget::of_process(), &process);
        EXPECT_EQ (process.window_count(), before + 2);
    }
    EXPECT_EQ (process.window_count(), before);
}
} // namespace
