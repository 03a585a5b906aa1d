#include "video_output.h"
#include "writable_place.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace korva_render
{
namespace
{
/** A name ffmpeg takes as a file whatever its letters: a colon would
    otherwise name a protocol ("10:30 take.wav") and a leading dash an
    option. */
std::string file_url (const std::string& path)
{
    std::error_code ignored;
    return "file:" + std::filesystem::absolute (path, ignored).string();
}

/** A link to the output is kept: the video goes where the link points. */
std::string link_target (const std::string& path)
{
    std::error_code failed;
    if (! std::filesystem::is_symlink (path, failed))
        return path;
    const auto target = std::filesystem::weakly_canonical (path, failed);
    return failed ? path : target.string();
}
} // namespace

video_output::video_output (std::string output_, std::string audio_input_)
    : output (link_target (output_)), audio_input (std::move (audio_input_)),
      temporary (temporary_name_beside (output))
{
}

video_output::~video_output()
{
    abandon();
    if (messages != nullptr)
        std::fclose (messages);
}

void video_output::show_messages()
{
    // ffmpeg has said all it will once it has ended: the pipe closes first,
    // which ends an ffmpeg still reading it.
    wait_for_encoder();
    if (messages == nullptr)
        return;
    std::fflush (messages);
    std::rewind (messages);
    char line[1024];
    while (std::fgets (line, sizeof line, messages) != nullptr)
        std::fputs (line, stderr);
}

std::vector<std::string> video_output::encoder_arguments (int width, int height, int fps) const
{
    const bool mp4 = output.size() >= 4 && output.compare (output.size() - 4, 4, ".mp4") == 0;
    std::vector<std::string> args {
        "-hide_banner", "-loglevel", "error", "-nostats",
        "-f", "rawvideo", "-pix_fmt", "rgba",
        "-video_size", std::to_string (width) + "x" + std::to_string (height),
        "-framerate", std::to_string (fps),
        "-i", "pipe:0",
        "-i", file_url (audio_input),
        "-map", "0:v:0", "-map", "1:a:0",
        // 4:2:0 colour needs even sizes: an odd one gets a black edge pixel.
        "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2",
        "-c:v", "libx264", "-preset", "medium", "-crf", "18", "-pix_fmt", "yuv420p",
        "-r", std::to_string (fps),
        "-c:a", "aac", "-b:a", "192k",
    };
    if (mp4)
    {
        args.push_back ("-movflags");
        args.push_back ("+faststart");
    }
    args.push_back ("-y");
    args.push_back (file_url (temporary));
    return args;
}

bool video_output::open (int width, int height, int fps, std::string& error)
{
    if (! check_writable_place (output, error))
        return false;

    int fds[2];
    if (pipe (fds) != 0)
    {
        error = std::string ("cannot make a pipe for ffmpeg: ") + std::strerror (errno);
        return false;
    }

    auto args = encoder_arguments (width, height, fps);
    args.insert (args.begin(), "ffmpeg");

    // ffmpeg's messages are kept in a file of their own and shown only when
    // it fails: an interrupt the user asked for needs no words from it.
    if (messages == nullptr)
        messages = std::tmpfile();
    std::vector<korva::handed_descriptor> handed { { fds[0], STDIN_FILENO } };
    if (messages != nullptr)
        handed.push_back ({ fileno (messages), STDERR_FILENO });
    const int spawned = encoder.start (args, handed);
    ::close (fds[0]);

    if (spawned != 0)
    {
        ::close (fds[1]);
        failure_code = exit_code::rendering;
        error = spawned == ENOENT ? std::string ("ffmpeg is not installed (Debian's ffmpeg package writes the video)")
                                  : std::string ("cannot start ffmpeg: ") + std::strerror (spawned);
        return false;
    }
    pipe_fd = fds[1];
    return true;
}

bool video_output::write (const std::vector<std::uint8_t>& rgba, std::string& error)
{
    const auto* data = rgba.data();
    size_t left = rgba.size();
    while (left > 0)
    {
        const auto n = ::write (pipe_fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            // The job shows ffmpeg's messages once it has ended.
            failure_code = exit_code::rendering;
            error = "ffmpeg stopped taking frames (its messages are above)";
            return false;
        }
        data += n;
        left -= (size_t) n;
    }
    return true;
}

bool video_output::wait_for_encoder()
{
    if (pipe_fd >= 0)
        ::close (pipe_fd);
    pipe_fd = -1;
    if (! encoder.started())
        return false;
    return encoder.wait() == 0;
}

bool video_output::finish (std::string& error)
{
    if (! wait_for_encoder())
    {
        failure_code = exit_code::rendering;
        error = "ffmpeg could not write " + output + " (its messages are above)";
        std::remove (temporary.c_str());
        return false;
    }
    if (std::rename (temporary.c_str(), output.c_str()) != 0)
    {
        failure_code = exit_code::output;
        error = "cannot put the video in place as " + output + ": " + std::strerror (errno);
        std::remove (temporary.c_str());
        return false;
    }
    return true;
}

void video_output::cancel()
{
    // A write blocked on the full pipe fails once ffmpeg has gone; it is
    // collected by abandon(), after the writer has returned.
    if (encoder.started())
        ::kill ((pid_t) encoder.process_id(), SIGTERM);
}

void video_output::abandon()
{
    if (encoder.started())
    {
        // The pipe closes first: an ffmpeg blocked reading it would not
        // otherwise get to its end.
        if (pipe_fd >= 0)
            ::close (pipe_fd);
        pipe_fd = -1;
        encoder.stop();
    }
    std::remove (temporary.c_str());
}
} // namespace korva_render
