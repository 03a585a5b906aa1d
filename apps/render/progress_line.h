#pragma once
// The progress bar: on a terminal, one line on stderr redrawn in place with
// the frame count, frames a second and the time left; nothing otherwise.

#include <chrono>

namespace korva_render
{
class progress_line
{
public:
    /** Shows only when stderr is a terminal. */
    explicit progress_line (int total_frames);
    progress_line (int total_frames, bool shown);
    /** After each frame; redraws at most ten times a second. */
    void frame_done (int frames_done);
    /** Ends the line (when one was drawn). */
    void finish();

private:
    int total;
    bool shown;
    bool drawn = false;
    std::chrono::steady_clock::time_point start, last_draw;
};
} // namespace korva_render
