// korva-render's system parts on Linux: signals for a stop, isatty, tmpfile,
// and Debian's ffmpeg looked up in PATH.

#include "render_system.h"

#include <csignal>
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
