#include "progress_line.h"

#include "clock_text.h"
#include "render_system.h"

#include <algorithm>
#include <cmath>

namespace korva_render
{
progress_line::style progress_line::style_for_stderr (bool quiet)
{
    if (quiet)
        return style::none;
    return errors_go_to_a_terminal() ? style::terminal : style::plain;
}

progress_line::progress_line (int total_frames, int fps_, style how_, std::FILE* out_, clock now_)
    : total (std::max (0, total_frames)), known (total_frames > 0), fps (std::max (1, fps_)), how (how_), out (out_), now (std::move (now_)),
      start (now()), last_draw (start)
{
}

std::string progress_line::clock_text (double seconds)
{
    return korva_render::clock_text (seconds);
}

std::string progress_line::figures (int done, double seconds) const
{
    // The speed: seconds of audio rendered in each second taken.
    const double speed = seconds > 0.0 ? (double) done / fps / seconds : 0.0;
    char speed_text[32];
    std::snprintf (speed_text, sizeof speed_text, "%.2fx real time", speed);
    if (! known)
        return std::to_string (done) + " frames  " + clock_text (seconds) + " elapsed  " + speed_text;
    std::string text = std::to_string (done * 100 / total) + " %  " + std::to_string (done) + "/" + std::to_string (total)
                     + " frames  " + clock_text (seconds) + " elapsed  ";
    text += done > 0 && seconds > 0.0 ? clock_text (seconds * (total - done) / done) : std::string ("-:--");
    return text + " left  " + speed_text;
}

void progress_line::frame_done (int done)
{
    if (how == style::none || done <= 0)
        return;
    // The total comes from the input's header, which a damaged file or
    // standard input may not have or keep to.
    total = std::max (total, done);
    if (how == style::lines)
    {
        std::fprintf (out, "progress %d %d\n", done, known ? total : 0);
        std::fflush (out);
        return;
    }
    const auto at = now();
    const double seconds = std::chrono::duration<double> (at - start).count();

    if (how == style::plain)
    {
        // Every 5 %, or with no total every 10 s of audio.
        const int step = known ? done * 20 / total : done / (10 * fps);
        if (step <= last_step)
            return;
        last_step = step;
        std::fprintf (out, "korva-render: %s\n", figures (done, seconds).c_str());
        std::fflush (out);
        return;
    }

    if (done < total && drawn && at - last_draw < std::chrono::milliseconds (250))
        return;
    last_draw = at;
    constexpr int bar_width = 24;
    const int filled = known ? bar_width * done / total : 0;
    const std::string bar = std::string ((size_t) filled, '#') + std::string ((size_t) (bar_width - filled), '-');
    // The end of the line is cleared: a shorter line leaves nothing behind.
    std::fprintf (out, "\r[%s] %s\x1b[K", bar.c_str(), figures (done, seconds).c_str());
    std::fflush (out);
    drawn = true;
}

void progress_line::finish()
{
    if (drawn)
        std::fputc ('\n', out);
    drawn = false;
}
} // namespace korva_render
