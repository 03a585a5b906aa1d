/*
 * Spaces out frames by their measured cost. Each window registers its own address for its
 * lifetime, so the budget must outlive it. Frame times are smoothed per window, summed over
 * showing windows and turned into a shared gap that tick counts towards.
 */
#include "frame_pacing.h"

#include <algorithm>
#include <cmath>

frame_budget::frame_budget (double tick_ms_) : tick_ms (tick_ms_) {}

frame_budget::~frame_budget() = default;

frame_budget& frame_budget::of_process()
{
    static frame_budget budget { 33.0 };
    return budget;
}

double frame_budget::showing_cost() const
{
    double sum = 0.0;
    for (const auto* window : windows)
        if (window->showing())
            sum += window->frame_cost();
    return sum;
}

int frame_budget::ticks_per_frame() const
{
    // With 33 ms ticks the allowance is 6.6 ms, so a 20 ms sum gives 3.03, rounded up to 4 ticks;
    // a zero sum is raised to 1.
    const double ticks = std::ceil (showing_cost() / (tick_ms * drawing_share));
    return std::clamp ((int) ticks, 1, longest_wait);
}

void frame_budget::join (frame_pacing& window)
{
    windows.push_back (&window);
}

void frame_budget::leave (frame_pacing& window)
{
    windows.erase (std::remove (windows.begin(), windows.end(), &window), windows.end());
}

frame_pacing::frame_pacing (frame_budget& budget_) : budget (budget_)
{
    budget.join (*this);
}

frame_pacing::~frame_pacing()
{
    budget.leave (*this);
}

void frame_pacing::frame_took (double ms)
{
    // Smoothed, so one slow frame (a context's first, a resize) does not
    // halve the rate for long.
    const double before = cost_ms.load (std::memory_order_relaxed);
    cost_ms.store (before <= 0.0 ? ms : before + (ms - before) * 0.25, std::memory_order_relaxed);
}

bool frame_pacing::tick (bool showing_now)
{
    // Set before the gap is computed, so this window's own cost is in the sum.
    is_showing = showing_now;
    if (! showing_now)
    {
        waited = frame_budget::longest_wait; // shown again, the next tick draws at once
        return false;
    }
    if (++waited < ticks_per_frame())
        return false;
    waited = 0;
    return true;
}
