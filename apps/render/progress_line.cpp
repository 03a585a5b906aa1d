#include "progress_line.h"
#include "render_system.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace korva_render
{
progress_line::progress_line (int total_frames) : progress_line (total_frames, errors_go_to_a_terminal())
{
}

progress_line::progress_line (int total_frames, bool shown_)
    : total (total_frames), shown (shown_), start (std::chrono::steady_clock::now()), last_draw (start)
{
}

void progress_line::frame_done (int done)
{
    if (! shown)
        return;
    // The total comes from the input's header, which a damaged file or
    // standard input may not keep to.
    total = std::max (total, done);
    const auto now = std::chrono::steady_clock::now();
    if (done < total && now - last_draw < std::chrono::milliseconds (100))
        return;
    last_draw = now;

    const double seconds = std::chrono::duration<double> (now - start).count();
    const double rate = seconds > 0.0 ? done / seconds : 0.0;
    const int left = rate > 0.0 ? (int) ((total - done) / rate + 0.5) : 0;
    constexpr int bar_width = 30;
    const int filled = total > 0 ? bar_width * done / total : bar_width;
    const std::string bar = std::string ((size_t) filled, '#') + std::string ((size_t) (bar_width - filled), '-');
    std::fprintf (stderr, "\r[%s] %d/%d frames  %.1f fps  %d:%02d left ", bar.c_str(), done, total, rate,
                  left / 60, left % 60);
    std::fflush (stderr);
    drawn = true;
}

void progress_line::finish()
{
    if (drawn)
        std::fputc ('\n', stderr);
    drawn = false;
}
} // namespace korva_render
