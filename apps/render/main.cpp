// korva-render: turns an audio file into the oscilloscope's picture, as
// numbered PNG frames or a video with the file's audio, without a
// display. Errors are one line on stderr and a non-zero exit code
// (exit_codes.h).

#include "exit_codes.h"
#include "png_frames.h"
#include "progress_line.h"
#include "render_job.h"
#include "render_options.h"
#include "render_system.h"
#include "video_output.h"

#include <juce_events/juce_events.h>

#include <cstdio>
#include <memory>
#include <thread>

using namespace korva_render;

namespace
{
std::atomic<bool> stop_requested { false };
} // namespace

int main (int argc, char** argv)
{
    const auto args = program_arguments (argc, argv);
    std::string error;
    bool help = false;
    const auto options = read_options (args, error, help);
    if (help)
    {
        std::fputs (usage, stdout);
        std::fputs (exit_codes_text, stdout);
        return exit_code::ok;
    }
    if (! options)
    {
        std::fprintf (stderr, "korva-render: %s\n", error.c_str());
        return exit_code::usage;
    }

    // Ctrl-C stops at the next frame and cleans up; a dying encoder is seen
    // as a failed write rather than ending the program.
    stop_when_asked (stop_requested);

    // A program that runs korva-render may cancel it by closing the pipe it
    // gave as standard input: the same on every system, where a signal is
    // not, and the render still stops at a frame and removes what is
    // unfinished. The reading thread blocks until then and is never joined.
    if (options->stop_when_stdin_closes)
        std::thread ([] {
            char ignored[256];
            while (std::fread (ignored, 1, sizeof ignored, stdin) > 0)
            {
            }
            stop_requested.store (true);
        }).detach();

    // Images are decoded through JUCE, whose caches want a message manager;
    // no display is opened.
    juce::ScopedJuceInitialiser_GUI juce_running;

    std::unique_ptr<frame_sink> sink;
    if (options->kind == output_kind::video)
        sink = std::make_unique<video_output> (*options);
    else
        sink = std::make_unique<png_frames> (options->output);

    std::unique_ptr<progress_line> bar;
    const auto result = run_render (*options, *sink, stop_requested, [&] (int done, int total) {
        if (bar == nullptr)
            bar = std::make_unique<progress_line> (total, options->fps.rounded(),
                                                   options->progress_lines ? progress_line::style::lines
                                                                           : progress_line::style_for_stderr (options->quiet));
        bar->frame_done (done);
    });
    if (bar != nullptr)
        bar->finish();

    if (! result.warning.empty())
        std::fprintf (stderr, "korva-render: %s\n", result.warning.c_str());
    if (result.exit_code != exit_code::ok)
        std::fprintf (stderr, "korva-render: %s\n", result.message.c_str());
    return result.exit_code;
}
