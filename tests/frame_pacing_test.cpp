// When a window draws: at every tick while frames are cheap, at fewer ticks
// as they cost more, never while it cannot be seen.

#include "frame_pacing.h"

#include <gtest/gtest.h>

namespace
{
/** How many of `ticks` ticks draw, at a steady frame cost. */
int frames_drawn (frame_pacing& pacing, double cost_ms, int ticks)
{
    int drawn = 0;
    for (int t = 0; t < ticks; ++t)
        if (pacing.tick (true))
        {
            pacing.frame_took (cost_ms);
            ++drawn;
        }
    return drawn;
}

TEST (FramePacing, DrawingTakesAtMostItsShareOfTheTime)
{
    struct pacing_case { double cost_ms; int ticks_per_frame; };
    // 33 ms ticks, drawing at most a fifth of the time: 6.6 ms a tick.
    for (auto c : { pacing_case { 0.5, 1 }, pacing_case { 6.5, 1 }, pacing_case { 6.7, 2 }, pacing_case { 13.0, 2 },
                    pacing_case { 20.0, 4 }, pacing_case { 45.0, 7 }, pacing_case { 500.0, 8 } })
    {
        frame_pacing pacing (33.0);
        frames_drawn (pacing, c.cost_ms, 60); // the smoothed cost settles
        EXPECT_EQ (pacing.ticks_per_frame(), c.ticks_per_frame) << c.cost_ms << " ms";
        const int drawn = frames_drawn (pacing, c.cost_ms, 240);
        EXPECT_NEAR (drawn, 240 / c.ticks_per_frame, 1) << c.cost_ms << " ms";
        if (c.ticks_per_frame < frame_pacing::longest_wait)
            EXPECT_LE (drawn * c.cost_ms, 240 * 33.0 * frame_pacing::drawing_share) << c.cost_ms << " ms";
    }
}

TEST (FramePacing, OneSlowFrameDoesNotHalveTheRateForLong)
{
    frame_pacing pacing (33.0);
    frames_drawn (pacing, 2.0, 30);
    pacing.frame_took (60.0); // a context's first frame, a resize
    EXPECT_LE (frames_drawn (pacing, 2.0, 10), 8) << "slower for a moment";
    EXPECT_EQ (frames_drawn (pacing, 2.0, 50), 50) << "then back at every tick";
}

TEST (FramePacing, NothingIsDrawnWhileHiddenAndTheFirstTickShownDraws)
{
    frame_pacing pacing (33.0);
    frames_drawn (pacing, 13.0, 30); // every second tick
    for (int t = 0; t < 50; ++t)
        EXPECT_FALSE (pacing.tick (false));
    EXPECT_TRUE (pacing.tick (true));
}
} // namespace
