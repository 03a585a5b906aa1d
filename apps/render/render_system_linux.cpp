// korva-render's system parts on Linux: signals for a stop, isatty, tmpfile,
// and Debian's ffmpeg looked up in PATH.

#include "render_system.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace korva_render
{
namespace
{
std::atomic<bool>* stop_flag = nullptr;

void request_stop (int)
{
    if (stop_flag != nullptr)
        stop_flag->store (true);
}
} // namespace

const char* const folder_separators = "/";

std::vector<std::string> program_arguments (int argc, char** argv)
{
    return std::vector<std::string> (argv + 1, argv + argc);
}

void stop_when_asked (std::atomic<bool>& flag)
{
    stop_flag = &flag;
    std::signal (SIGINT, request_stop);
    std::signal (SIGTERM, request_stop);
    std::signal (SIGPIPE, SIG_IGN);
}

bool errors_go_to_a_terminal()
{
    return isatty (STDERR_FILENO) != 0;
}

std::FILE* scratch_file()
{
    return std::tmpfile();
}

long process_number()
{
    return (long) getpid();
}

void give_way_to_the_drawing()
{
    // Linux gives each thread a nice value of its own. Ten above the
    // drawing's, a writer takes any core the drawing leaves idle (between
    // the drawing thread's set-up of a frame and the rasterizer's tiles)
    // and, against a drawing thread that wants the core, about a tenth of
    // it; once every frame buffer waits for it, the drawing sleeps and the
    // writers have the cores. Against other programs it keeps its share
    // where the kernel groups processes by session (Debian's default): nice
    // values then weigh threads only within the program's own group.
    const auto thread = (id_t) gettid();
    errno = 0;
    const int now = getpriority (PRIO_PROCESS, thread);
    if (errno == 0)
        setpriority (PRIO_PROCESS, thread, std::min (now + 10, 19));
}

std::string encoder_program (const std::optional<std::string>& named)
{
    return named ? *named : std::string ("ffmpeg");
}

std::string encoder_missing (const std::optional<std::string>& named)
{
    if (named)
        return "ffmpeg was not found at " + *named + " (--ffmpeg names the program)";
    return "ffmpeg is not installed (Debian's ffmpeg package writes the video)";
}
} // namespace korva_render
