#pragma once
// Decides at each tick of a window whether it draws a frame. Every window
// of the process that draws with OpenGL takes part in one budget: frames
// that cost little are drawn at every tick, so the picture is exactly as the
// tick rate makes it. When the frames of all the windows that show cost more
// than a share of the tick period together (a software renderer, a busy
// machine, large windows, several windows open), every one of them draws at
// fewer ticks, so that the process's drawing never takes more than that
// share of the time and the audio of the host around it keeps its processor
// time: two windows open cost no more than one. A window that is not
// showing (hidden, minimised) draws nothing and takes no share.
//
// Each window measures what its frames cost on the render thread; the
// budget reads those costs on the message thread, where windows join,
// leave and tick.

#include <atomic>
#include <vector>

class frame_pacing;

class frame_budget
{
public:
    /** The most of the time between ticks that drawing may take. */
    static constexpr double drawing_share = 0.2;
    /** The most ticks a window waits between its frames, so a very slow
        renderer still shows each window something several times a second. */
    static constexpr int longest_wait = 8;

    /** A budget for windows that tick every tick_ms milliseconds. */
    explicit frame_budget (double tick_ms);
    ~frame_budget();

    /** The budget that every window of this process shares (33 ms ticks).
        Message thread. */
    static frame_budget& of_process();

    /** What one frame of each window that shows costs, added up, in
        milliseconds. */
    double showing_cost() const;
    /** How many ticks apart each window that shows draws at that cost. */
    int ticks_per_frame() const;
    /** How many windows take part, showing or not. */
    size_t window_count() const { return windows.size(); }

private:
    friend class frame_pacing;
    void join (frame_pacing& window);
    void leave (frame_pacing& window);

    const double tick_ms;
    std::vector<frame_pacing*> windows;

    frame_budget (const frame_budget&) = delete;
    frame_budget& operator= (const frame_budget&) = delete;
};

class frame_pacing
{
public:
    /** Joins the budget until destroyed. Message thread. */
    explicit frame_pacing (frame_budget& budget_ = frame_budget::of_process());
    ~frame_pacing();

    /** Takes the time one frame took, in milliseconds. Render thread. */
    void frame_took (double ms);

    /** The smoothed cost of a frame of this window, in milliseconds. */
    double frame_cost() const { return cost_ms.load (std::memory_order_relaxed); }

    /** How many ticks apart frames are drawn now, for every window that
        shows. */
    int ticks_per_frame() const { return budget.ticks_per_frame(); }

    /** Whether the newest tick found the window showing: only then does its
        cost count in the budget. */
    bool showing() const { return is_showing; }

    /** Called at every tick; true when this tick draws. A window whose tick
        stops while it cannot be seen calls it once with false, which takes
        it out of the budget's sum until it shows again. Message thread. */
    bool tick (bool showing_now);

private:
    frame_budget& budget;
    std::atomic<double> cost_ms { 0.0 };
    int waited = frame_budget::longest_wait;
    bool is_showing = false;

    frame_pacing (const frame_pacing&) = delete;
    frame_pacing& operator= (const frame_pacing&) = delete;
};
