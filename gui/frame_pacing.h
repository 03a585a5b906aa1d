#pragma once
// Decides at each tick of a window whether it draws a frame. A frame that
// costs little is drawn at every tick, so the picture is exactly as the tick
// rate makes it. A frame that costs more than a share of the tick period (a
// software renderer, a busy machine, a large window) is drawn at fewer
// ticks, so that drawing never takes more than that share of the time and
// the audio of the host around it keeps its processor time. A window that is
// not showing (hidden, minimised) draws nothing.
//
// The cost is measured on the render thread and read on the message thread.

#include <algorithm>
#include <atomic>
#include <cmath>

class frame_pacing
{
public:
    /** The most of the time between frames that drawing may take. */
    static constexpr double drawing_share = 0.2;
    /** The fewest ticks a frame waits for at most, so a very slow renderer
        still shows something several times a second. */
    static constexpr int longest_wait = 8;

    explicit frame_pacing (double tick_ms_) : tick_ms (tick_ms_) {}

    /** Takes the time one frame took, in milliseconds. Render thread. */
    void frame_took (double ms)
    {
        // Smoothed, so one slow frame (a context's first, a resize) does
        // not halve the rate for long.
        const double before = cost_ms.load (std::memory_order_relaxed);
        cost_ms.store (before <= 0.0 ? ms : before + (ms - before) * 0.25, std::memory_order_relaxed);
    }

    /** The smoothed cost of a frame, in milliseconds. */
    double frame_cost() const { return cost_ms.load (std::memory_order_relaxed); }

    /** How many ticks apart frames are drawn at the current cost. */
    int ticks_per_frame() const
    {
        const double ticks = std::ceil (frame_cost() / (tick_ms * drawing_share));
        return std::clamp ((int) ticks, 1, longest_wait);
    }

    /** Called at every tick; true when this tick draws. Message thread. */
    bool tick (bool showing)
    {
        if (! showing)
        {
            waited = longest_wait; // shown again, the next tick draws at once
            return false;
        }
        if (++waited < ticks_per_frame())
            return false;
        waited = 0;
        return true;
    }

private:
    const double tick_ms;
    std::atomic<double> cost_ms { 0.0 };
    int waited = longest_wait;
};
