#pragma once
// One render from start to end, knowing nothing of the command line or the
// terminal: the input read a block at a time, a processor set up from the
// options, the editor's picture drawn off-screen one tick a frame, and each
// frame handed to a sink. It stops early when the stop flag is set.

#include "frame_sink.h"
#include "render_options.h"

#include <atomic>
#include <functional>

namespace korva_render
{
struct job_result
{
    int exit_code = 0; // exit_codes.h
    std::string message;
    std::string warning; // said even when the render succeeds
    int frames = 0;
};

/** After each frame is handed to the sink: frames done, and frames in all
    as the input's header gives them (0 when it does not say). */
using progress_callback = std::function<void (int done, int total)>;

job_result run_render (const render_options& options, frame_sink& sink, const std::atomic<bool>& stop,
                       const progress_callback& progress);

/** The frames a render of so many seconds at a rate gives: every frame that
    starts before the end, and at least one. */
int frame_count_for (double seconds, const frame_rate& fps);

/** "12.34 s". */
std::string seconds_text (double seconds);
} // namespace korva_render
