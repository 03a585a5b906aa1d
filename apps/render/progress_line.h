#pragma once
// The render's progress on stderr. On a terminal, one line redrawn in place
// at most four times a second: a bar, the percentage, frames done of all,
// the time elapsed and the time left, and the speed as a multiple of real
// time (seconds of audio rendered a second). Piped or in a log, a plain line
// each time another 5 % is done. --quiet shows none. With no total (an input
// whose header does not say its length) the percentage and time left are
// left out, and the plain line comes every 10 s of audio. For a program
// that shows the progress itself (the standalone program's render dialog),
// a line "progress DONE TOTAL" after every frame (TOTAL 0 when unknown).

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace korva_render
{
class progress_line
{
public:
    enum class style
    {
        terminal, // redrawn in place
        plain,    // a line every 5 %
        lines,    // "progress DONE TOTAL" after every frame, for another program to read
        none
    };
    using clock = std::function<std::chrono::steady_clock::time_point()>;

    /** For stderr: the terminal style when it is a terminal, else plain. */
    static style style_for_stderr (bool quiet);

    /** `total_frames` from the input's header (0 when unknown), at `fps`. */
    progress_line (int total_frames, int fps, style how, std::FILE* out = stderr,
                   clock now = [] { return std::chrono::steady_clock::now(); });
    /** After each frame. */
    void frame_done (int frames_done);
    /** Ends the line (when one was drawn in place). */
    void finish();

    /** "0:07", "1:02:03". */
    static std::string clock_text (double seconds);

private:
    std::string figures (int done, double seconds) const;

    int total;
    bool known; // a total was given
    int fps;
    style how;
    std::FILE* out;
    clock now;
    bool drawn = false;
    int last_step = 0; // the plain style's last 5 % step shown
    std::chrono::steady_clock::time_point start, last_draw;
};
} // namespace korva_render
