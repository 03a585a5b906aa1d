// The trace geometry built from the capture store, without a window: point
// counts, which slots are copied, the alignment of periodic signals, strip
// shapes, and the eased gain.

#include "trace_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
constexpr int rate = 48000;
constexpr int slots = (rate / 30) * 2 + 800;

class TraceGeometry : public testing::Test
{
protected:
    capture_store store;
    trace_geometry trace;
    trace_geometry::settings knobs;
    damped_value scale { 0.0, 0.0, 0.08, -1.0, 30 };
    long long written = 0;

    void SetUp() override
    {
        store.reserve (slots, 2);
        store.lay_out (2);
    }

    /** Writes `count` slots, one sample each; slot n of the stream holds f(channel, n). */
    void write_slots (int count, const std::function<float (int, long long)>& f, bool rms = false)
    {
        std::vector<float> left ((size_t) count), right ((size_t) count);
        for (int i = 0; i < count; ++i)
        {
            left[(size_t) i] = f (0, written + i);
            right[(size_t) i] = f (1, written + i);
        }
        const float* input[] = { left.data(), right.data() };
        store.write (input, count, 1.0f, [rms] { return rms; });
        written += count;
    }

    bool update() { return trace.update (store, rate, knobs, scale); }

    /** Vertex A or B of point n of a strip, in the thin or the wide set. */
    const float* vertex (int strip, int n, bool b, bool wide = false) const
    {
        const auto& v = wide ? trace.downscale_vertices : trace.render_vertices;
        return v.data() + strip * trace_geometry::floats_per_strip + 6 * n + (b ? 3 : 0);
    }
};

TEST (TracePoints, FollowTheSlotLength)
{
    struct points_case { float xy, time, timexy; int points; };
    for (auto c : { points_case { 0, 0.0f, 0.4f, 20 }, points_case { 0, 0.4f, 0.4f, 603 },
                    points_case { 0, 1.0f, 0.4f, 420 }, points_case { 1, 0.4f, 0.5f, 419 },
                    points_case { 1, 0.4f, 0.0f, 20 } })
    {
        trace_geometry::settings knobs;
        knobs.xy = c.xy;
        knobs.time = c.time;
        knobs.timexy = c.timexy;
        EXPECT_EQ (trace_geometry::points_for (trace_geometry::samples_per_slot (knobs, rate)), c.points)
            << "xy " << c.xy << " time " << c.time << " timexy " << c.timexy;
    }
}

TEST_F (TraceGeometry, NothingHappensWithoutFreshSlots)
{
    EXPECT_FALSE (update());
    EXPECT_EQ (trace.strip_count, 0);
}

TEST_F (TraceGeometry, CopyEndsTwoSlotsBeforeThePosition)
{
    knobs.sync = 0.0f;
    write_slots (2500, [] (int c, long long n) { return (c == 0 ? 1.0f : -1.0f) * (float) n; });
    ASSERT_TRUE (update());

    EXPECT_EQ (trace.history_channels, 2);
    EXPECT_EQ (trace.strip_count, 2);
    // The open slot is 2500 and slot 2499 is left out: the newest copied is 2498.
    EXPECT_EQ (trace.history[799], 2498.0f);
    EXPECT_EQ (trace.history[0], 2498.0f - 799.0f);
    EXPECT_EQ (trace.history[800 + 799], -2498.0f);

    // Wrapping around the end of the store.
    write_slots (slots - 2500 + 100, [] (int, long long n) { return (float) n; });
    ASSERT_TRUE (update());
    EXPECT_EQ (trace.history[799], (float) (written - 2));
    EXPECT_EQ (trace.history[0], (float) (written - 801));
}

TEST_F (TraceGeometry, SyncLinesUpAPeriodicSignalWithWhatWasShown)
{
    // A square wave with a period of 100 slots; between updates the stream
    // moves on by amounts that are not whole periods.
    const auto square = [] (int, long long n) { return (n / 50) % 2 == 0 ? 0.5f : -0.5f; };
    knobs.time = 0.0f; // one sample per slot: the search spans 1600 slots
    write_slots (3000, square);
    ASSERT_TRUE (update());
    const auto shown = trace.history;

    for (int step : { 37, 1111, 263 })
    {
        write_slots (step, square);
        ASSERT_TRUE (update());
        EXPECT_EQ (trace.history, std::vector<float> (shown)) << "after moving on by " << step;
        EXPECT_NE (trace.last_position, (int) (written % slots)) << "the copy was shifted";
    }

    knobs.sync = 0.0f;
    write_slots (37, square);
    ASSERT_TRUE (update());
    EXPECT_NE (trace.history, std::vector<float> (shown)) << "without sync the picture moves";
}

TEST_F (TraceGeometry, SyncShowsASoundThatBeginsAfterSilenceAtOnce)
{
    // Silence, then a tone that began within the last tick: the copy ends
    // with the newest slots, as without sync, rather than holding on to the
    // silence it would line up with best.
    const auto tone_from = [] (long long onset) {
        return [onset] (int, long long n) { return n < onset ? 0.0f : 0.5f * (float) std::sin (0.3 * (double) n); };
    };
    knobs.time = 0.0f; // one sample per slot: the search spans 1600 slots
    write_slots (3000, tone_from (1 << 30));
    ASSERT_TRUE (update());
    write_slots (400, tone_from (3200));
    ASSERT_TRUE (update());
    EXPECT_EQ (trace.last_position, (int) (written % slots));
    EXPECT_EQ (trace.history[799], tone_from (3200) (0, written - 2));
}

TEST_F (TraceGeometry, SilenceDrawsTwoFlatStripsAcrossTheMiddle)
{
    knobs.sync = 0.0f;
    write_slots (1000, [] (int, long long) { return 0.0f; });
    ASSERT_TRUE (update());
    ASSERT_EQ (trace.point_count, 603);

    for (int s = 0; s < 2; ++s)
        for (int n : { 1, 300, 601 })
        {
            const float* a = vertex (s, n, false);
            const float* b = vertex (s, n, true);
            EXPECT_NEAR (std::abs (a[1] - b[1]), 0.015f, 1e-6f);
            EXPECT_NEAR ((a[1] + b[1]) * 0.5f, 0.0f, 1e-6f);
            EXPECT_NEAR (a[0], b[0], 1e-6f);
            EXPECT_EQ (a[2], 1.0f);
            EXPECT_EQ (b[2], -1.0f);
        }
    EXPECT_EQ (vertex (0, 0, false)[0], -1.0f);
    EXPECT_NEAR (vertex (0, 602, false)[0], 1.0f, 1e-5f);
}

TEST_F (TraceGeometry, RmsSlotsAreBarsSymmetricAboutTheCentre)
{
    knobs.sync = 0.0f;
    knobs.time = 1.0f;
    write_slots (1000, [] (int c, long long) { return c == 0 ? 0.3f : 0.1f; }, true);
    ASSERT_TRUE (update());

    for (int s = 0; s < 2; ++s)
    {
        const float y = s == 0 ? 0.3f : 0.1f;
        const float* a = vertex (s, 10, false);
        const float* b = vertex (s, 10, true);
        EXPECT_FLOAT_EQ (a[1], y + 0.0075f);
        EXPECT_FLOAT_EQ (b[1], -(y + 0.0075f));
        EXPECT_FLOAT_EQ (a[2], y / 0.0075f + 1.0f) << "brighter the taller";
        EXPECT_FLOAT_EQ (b[2], -a[2]);
        EXPECT_FLOAT_EQ (vertex (s, 10, false, true)[2], 0.08f * a[2]);
    }
}

TEST_F (TraceGeometry, XyDrawsOneStripWithTheOldestPointsDimmed)
{
    knobs.xy = 1.0f;
    knobs.timexy = 0.0f; // 20 points
    write_slots (1000, [] (int c, long long n) { return c == 0 ? std::sin (0.1f * (float) n) : std::cos (0.1f * (float) n); });
    ASSERT_TRUE (update());
    ASSERT_EQ (trace.strip_count, 1);
    const int points = trace.point_count;
    ASSERT_EQ (points, 20);

    EXPECT_FLOAT_EQ (vertex (0, 0, false)[2], 0.0f);
    EXPECT_NEAR (vertex (0, points - 1, false)[2], 1.0f - std::pow (1.0f / (float) points, 4.0f), 1e-6f);
    for (int n = 1; n < points; ++n)
        EXPECT_GT (vertex (0, n, false)[2], vertex (0, n - 1, false)[2]);

    // Left to the right, right channel downwards.
    const float left = trace.history[(size_t) (800 - points + 5)];
    const float right = trace.history[(size_t) (800 + 800 - points + 5)];
    const float* a = vertex (0, 5, false);
    const float* b = vertex (0, 5, true);
    EXPECT_NEAR ((a[0] + b[0]) * 0.5f, 0.75f * left, 1e-6f);
    EXPECT_NEAR ((a[1] + b[1]) * 0.5f, -right, 1e-6f);
}

TEST_F (TraceGeometry, MonoXyIsALineFallingFromUpperLeftToLowerRight)
{
    store.lay_out (1);
    knobs.xy = 1.0f;
    knobs.timexy = 0.0f;
    write_slots (1000, [] (int, long long n) { return std::sin (0.05f * (float) n); });
    ASSERT_TRUE (update());
    for (int n = 0; n < trace.point_count; ++n)
    {
        const float* a = vertex (0, n, false);
        const float* b = vertex (0, n, true);
        const float x = (a[0] + b[0]) * 0.5f, y = (a[1] + b[1]) * 0.5f;
        EXPECT_NEAR (y, -x / 0.75f, 1e-5f);
    }
}

TEST_F (TraceGeometry, GainFollowsTheScaleKnobEasedOneStepPerFreshUpdate)
{
    knobs.sync = 0.0f;
    write_slots (1000, [] (int, long long) { return 0.001f; });
    ASSERT_TRUE (update());
    EXPECT_NEAR (vertex (0, 100, false)[1] + vertex (0, 100, true)[1], 0.002f, 1e-6f) << "gain 1 at 0 dB";

    knobs.scale = 1.0f; // 40 dB: gain 100
    std::vector<float> heights;
    for (int tick = 0; tick < 12; ++tick)
    {
        write_slots (100, [] (int, long long) { return 0.001f; });
        ASSERT_TRUE (update());
        heights.push_back ((vertex (0, 100, false)[1] + vertex (0, 100, true)[1]) * 0.5f);
    }
    EXPECT_LT (heights[0], 0.1f * 0.5f) << "no jump to the full gain";
    for (size_t i = 1; i < heights.size(); ++i)
        EXPECT_GE (heights[i], heights[i - 1]);
    EXPECT_NEAR (heights.back(), 0.1f, 0.005f);

    const double eased = scale.current;
    EXPECT_FALSE (update()) << "no fresh slots";
    EXPECT_EQ (scale.current, eased) << "without fresh data the gain stays";
}

TEST_F (TraceGeometry, StoreWithoutChannelsRemovesTheStrips)
{
    write_slots (1000, [] (int, long long) { return 0.0f; });
    ASSERT_TRUE (update());
    EXPECT_EQ (trace.strip_count, 2);

    store.reserve (slots, 2); // forgets the lay-out
    store.capture_fresh = true;
    ASSERT_TRUE (update());
    EXPECT_EQ (trace.strip_count, 0);
    EXPECT_EQ (trace.history_channels, 0);
}

/** The centre line of a collected strip: the middle of each point's A and B. */
std::vector<std::pair<float, float>> centre_line (const trace_geometry& trace, int strip)
{
    std::vector<std::pair<float, float>> line;
    const float* v = trace.render_vertices.data() + strip * trace_geometry::floats_per_strip;
    for (int n = 0; n < trace.points_in (strip); ++n)
        line.emplace_back ((v[6 * n] + v[6 * n + 3]) * 0.5f, (v[6 * n + 1] + v[6 * n + 4]) * 0.5f);
    return line;
}

TEST_F (TraceGeometry, EverySlotXyPathGoesThroughEverySlotOnceAcrossFrames)
{
    // Slot n holds (n, -n) / 10000: the path's points give back the slots
    // they came from. Frames of many slots, collected a block at a time as
    // the renderer does, of one slot, and of none; the strips of a frame
    // share their joining points and the next frame starts where the last
    // one ended.
    knobs.xy = 1.0f;
    const auto ramp = [] (int c, long long n) { return (c == 0 ? 1.0f : -1.0f) * (float) n / 10000.0f; };
    const auto slot_of = [] (std::pair<float, float> p) { return (long long) std::lround (p.first / 0.75f * 10000.0f); };

    struct frame_case { std::vector<int> blocks; };
    const std::vector<frame_case> frames { { { 1600 } }, { { 700, 700, 700 } }, { { 1 } }, { {} }, { { 3000 } } };
    long long expected_next = 0;
    for (size_t f = 0; f < frames.size(); ++f)
    {
        int slots_in_frame = 0;
        for (int block : frames[f].blocks)
        {
            write_slots (block, ramp);
            trace.collect (store);
            slots_in_frame += block;
        }
        trace.build_collected (rate, knobs, scale);

        std::vector<long long> visited;
        for (int s = 0; s < trace.strip_count; ++s)
        {
            const auto line = centre_line (trace, s);
            ASSERT_LE (line.size(), (size_t) trace_geometry::history_length);
            for (size_t n = 0; n < line.size(); ++n)
            {
                EXPECT_NEAR (line[n].second, line[n].first / 0.75f, 1e-6f) << "left across, right downwards";
                if (s > 0 && n == 0)
                    EXPECT_EQ (slot_of (line[0]), visited.back()) << "strips share their joining point";
                else
                    visited.push_back (slot_of (line[n]));
            }
        }
        if (slots_in_frame == 0)
        {
            EXPECT_EQ (trace.strip_count, 0) << "nothing new, nothing drawn";
            continue;
        }
        ASSERT_FALSE (visited.empty()) << "frame " << f;
        // The first frame starts at slot 0, each later one at the last slot
        // of the one before.
        EXPECT_EQ (visited.front(), f == 0 ? 0 : expected_next - 1) << "frame " << f;
        for (size_t i = 1; i < visited.size(); ++i)
            ASSERT_EQ (visited[i], visited[i - 1] + 1) << "frame " << f << " point " << i;
        EXPECT_EQ (visited.back(), written - 1) << "frame " << f << " ends at the newest slot";
        expected_next = written;
    }
}

TEST_F (TraceGeometry, EverySlotTimeSweepsStartAtTheTriggerAndAreDrawnOverEachOther)
{
    // A sine of 96 slots a period and sweeps of the editor's window (50
    // slots at time 0.2): with sync each sweep starts where the first
    // channel rises through zero, one a period; without it they follow one
    // another. The second channel is swept with the first.
    knobs.time = 0.2f;
    const int sweep = trace_geometry::points_for (trace_geometry::samples_per_slot (knobs, rate));
    ASSERT_EQ (sweep, 50);
    const auto sine = [] (int c, long long n) {
        return (c == 0 ? 0.5f : -0.25f) * (float) std::sin (2.0 * M_PI * (double) (n + 30) / 96.0);
    };

    struct sweep_case
    {
        float sync;
        int sweeps;       // whole sweeps in 960 slots
        bool at_crossing; // each starts where channel 0 rises through zero
    };
    // Sweeps start at 67 + 96 k; the tenth is cut off by the end.
    for (const auto& c : { sweep_case { 1.0f, 9, true }, sweep_case { 0.0f, 960 / 50, false } })
    {
        capture_store fresh;
        fresh.reserve (slots, 2);
        fresh.lay_out (2);
        std::vector<float> left (960), right (960);
        for (int n = 0; n < 960; ++n)
        {
            left[(size_t) n] = sine (0, n);
            right[(size_t) n] = sine (1, n);
        }
        const float* input[] = { left.data(), right.data() };
        fresh.write (input, 960, 1.0f, [] { return false; });
        trace = trace_geometry();
        knobs.sync = c.sync;
        trace.collect (fresh);
        trace.build_collected (rate, knobs, scale);

        ASSERT_EQ (trace.strip_count % 2, 0);
        int whole = 0;
        for (int s = 0; s < trace.strip_count; s += 2)
        {
            const auto first = centre_line (trace, s), second = centre_line (trace, s + 1);
            ASSERT_EQ (first.size(), second.size());
            EXPECT_FLOAT_EQ (first.front().first, -1.0f) << "a sweep starts at the left edge";
            if (first.size() == (size_t) sweep)
            {
                ++whole;
                EXPECT_NEAR (first.back().first, 1.0f, 1e-5f) << "and ends at the right";
            }
            for (size_t n = 0; n < first.size(); ++n)
                EXPECT_NEAR (second[n].second, -0.5f * first[n].second, 1e-6f) << "both channels share the sweep";
            if (c.at_crossing)
            {
                EXPECT_GT (first[0].second, 0.0f);
                EXPECT_LT (first[0].second, 0.5f * (float) std::sin (2.0 * M_PI / 96.0) + 1e-6f) << "just past the rise";
                EXPECT_GT (first[1].second, first[0].second);
            }
        }
        EXPECT_EQ (whole, c.sweeps) << "sync " << c.sync;
    }
}

TEST_F (TraceGeometry, EverySlotSweepCutByTheFrameGoesOnInTheNext)
{
    // Without sync, 70 slots: one whole sweep of 50 and 20 of the next; the
    // next frame goes on from the 20th place, joined to the last slot drawn.
    knobs.time = 0.2f;
    knobs.sync = 0.0f;
    const auto ramp = [] (int, long long n) { return (float) n / 1000.0f; };
    write_slots (70, ramp);
    trace.collect (store);
    trace.build_collected (rate, knobs, scale);
    ASSERT_EQ (trace.strip_count, 4);
    const auto cut = centre_line (trace, 2);
    ASSERT_EQ (cut.size(), 20u);

    write_slots (45, ramp);
    trace.collect (store);
    trace.build_collected (rate, knobs, scale);
    ASSERT_GE (trace.strip_count, 2);
    const auto rest = centre_line (trace, 0);
    ASSERT_EQ (rest.size(), 31u) << "the last slot drawn, then the 30 that finish the sweep";
    EXPECT_FLOAT_EQ (rest.front().first, cut.back().first);
    EXPECT_FLOAT_EQ (rest.front().second, cut.back().second);
    EXPECT_NEAR (rest.back().first, 1.0f, 1e-5f);
    EXPECT_NEAR (rest.back().second, 99.0f / 1000.0f, 1e-6f) << "slot 99 ends the second sweep";
}

TEST_F (TraceGeometry, EverySlotSweepWithoutACrossingStartsAfterWaitingASweep)
{
    // A steady level never rises through zero: the sweep runs anyway once it
    // has waited a twentieth of a second, so the trace does not vanish.
    knobs.time = 0.2f;
    write_slots (3000, [] (int, long long) { return 0.25f; });
    trace.collect (store);
    trace.build_collected (rate, knobs, scale);
    ASSERT_GE (trace.strip_count, 2);
    for (const auto& point : centre_line (trace, 0))
        EXPECT_NEAR (point.second, 0.25f, 1e-6f);
}

TEST (DampedValue, EasesWithoutOvershoot)
{
    damped_value grid { 1.0, 0.0, 0.08, -1.0, 30 };
    const double expected_grid[] = { 0.796, 0.503, 0.287, 0.154, 0.080, 0.040 };
    for (double e : expected_grid)
        EXPECT_NEAR (grid.step_towards (0.0), e, 0.0006);

    damped_value colour { 1.0, 0.0, 0.15, -1.0, 30 };
    const double expected_colour[] = { 0.926, 0.776, 0.615, 0.469 };
    for (double e : expected_colour)
        EXPECT_NEAR (colour.step_towards (0.0), e, 0.0006);
    for (int i = 4; i < 10; ++i)
        colour.step_towards (0.0);
    EXPECT_GE (colour.current, 0.05) << "still above 5% after 10 frames";
    colour.step_towards (0.0);
    EXPECT_LT (colour.current, 0.05) << "below 5% after 11 frames";
    for (int i = 0; i < 100; ++i)
        EXPECT_GE (colour.step_towards (0.0), 0.0) << "never overshoots";

    damped_value still { 0.3, 0.0, 0.15, -1.0, 30 };
    EXPECT_EQ (still.step_towards (0.3), 0.3);
    EXPECT_EQ (still.velocity, 0.0);

    damped_value limited { 0.0, 0.0, 0.1, 2.0, 30 }; // at most 0.2 of change per step window
    EXPECT_LT (limited.step_towards (10.0), 0.2);
}
} // namespace
