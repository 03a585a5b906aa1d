#include "video_output.h"
#include "render_system.h"
#include "writable_place.h"

#include <cerrno>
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
    return "file:" + utf8_name (std::filesystem::absolute (file_path (path), ignored));
}

/** A link to the output is kept: the video goes where the link points. */
std::string link_target (const std::string& path)
{
    std::error_code failed;
    if (! std::filesystem::is_symlink (file_path (path), failed))
        return path;
    const auto target = std::filesystem::weakly_canonical (file_path (path), failed);
    return failed ? path : utf8_name (target);
}
} // namespace

video_output::video_output (const render_options& options)
    : output (link_target (options.output)), audio_input (options.input), temporary (temporary_name_beside (output)),
      named_encoder (options.ffmpeg),
      name_given (options.output), rate (options.fps), choices (options.video)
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

std::vector<std::string> video_output::encoder_arguments (int width, int height) const
{
    const auto& container = *container_for (name_given);
    const bool rgb = choices.pixel_format == rgb_pixel_format;
    const bool subsampled_across = choices.pixel_format.rfind ("yuv420p", 0) == 0 || choices.pixel_format.rfind ("yuv422p", 0) == 0;
    const bool subsampled_down = choices.pixel_format.rfind ("yuv420p", 0) == 0;
    const bool sound = choices.audio != audio_codec::none;

    std::vector<std::string> args {
        "-hide_banner", "-loglevel", "error", "-nostats",
        "-f", "rawvideo", "-pix_fmt", "rgba",
        "-video_size", std::to_string (width) + "x" + std::to_string (height),
        "-framerate", rate.text(),
        "-i", "pipe:0",
    };
    if (sound)
        args.insert (args.end(), { "-i", file_url (audio_input), "-map", "0:v:0", "-map", "1:a:0" });
    else
        args.insert (args.end(), { "-map", "0:v:0" });

    // The frames are RGB. YUV is made with the BT.709 matrix in limited
    // range and the frames and the stream are tagged with just that, so a
    // player converts back with the same matrix; RGB is kept as drawn and
    // tagged as RGB in full range. Subsampled chroma needs even sizes: an
    // odd one gets a black edge pixel.
    std::string filters;
    if (subsampled_across)
        filters = subsampled_down ? "pad=ceil(iw/2)*2:ceil(ih/2)*2," : "pad=ceil(iw/2)*2:ih,";
    // libx264's RGB sibling takes packed RGB; every other encoder takes the
    // planar form.
    const std::string encoded_format = ! rgb ? choices.pixel_format : choices.codec == video_codec::h264 ? "rgb24"
                                                                    : choices.codec == video_codec::ffv1 ? "bgr0"
                                                                                                         : "gbrp";
    if (rgb)
        filters += "format=" + encoded_format + ",setparams=range=pc:color_primaries=bt709:color_trc=bt709:colorspace=gbr";
    else
        filters += "scale=out_color_matrix=bt709:out_range=tv,format=" + encoded_format
                 + ",setparams=range=tv:color_primaries=bt709:color_trc=bt709:colorspace=bt709";
    args.insert (args.end(), { "-vf", filters });

    switch (choices.codec)
    {
        case video_codec::h264:
            args.insert (args.end(), { "-c:v", rgb ? "libx264rgb" : "libx264", "-preset", choices.preset });
            if (choices.lossless)
                args.insert (args.end(), { "-qp", "0" });
            else
                args.insert (args.end(), { "-crf", std::to_string (choices.crf) });
            break;
        case video_codec::h265:
            args.insert (args.end(), { "-c:v", "libx265", "-preset", choices.preset });
            if (choices.lossless)
                args.insert (args.end(), { "-x265-params", "log-level=error:lossless=1" });
            else
                args.insert (args.end(), { "-x265-params", "log-level=error", "-crf", std::to_string (choices.crf) });
            // Players that read the tag (QuickTime's among them) need hvc1.
            if (container.muxer != std::string ("matroska"))
                args.insert (args.end(), { "-tag:v", "hvc1" });
            break;
        case video_codec::vp9:
            args.insert (args.end(), { "-c:v", "libvpx-vp9", "-row-mt", "1", "-deadline", "good", "-cpu-used", "2" });
            if (choices.lossless)
                args.insert (args.end(), { "-lossless", "1" });
            else // constant quality: no bitrate target
                args.insert (args.end(), { "-crf", std::to_string (choices.crf), "-b:v", "0" });
            break;
        case video_codec::ffv1:
            args.insert (args.end(), { "-c:v", "ffv1", "-level", "3" });
            break;
        case video_codec::prores:
            args.insert (args.end(), { "-c:v", "prores_ks", "-profile:v",
                                       choices.pixel_format == "yuv444p10le" ? "4444" : "hq" });
            break;
    }
    args.insert (args.end(), { "-pix_fmt", encoded_format });
    if (rgb)
        args.insert (args.end(), { "-colorspace", "rgb", "-color_primaries", "bt709", "-color_trc", "bt709", "-color_range", "pc" });
    else
        args.insert (args.end(), { "-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc", "bt709", "-color_range", "tv" });
    args.insert (args.end(), { "-r", rate.text() });

    switch (choices.audio)
    {
        case audio_codec::aac:
            args.insert (args.end(), { "-c:a", "aac", "-b:a", std::to_string (choices.audio_kbps) + "k" });
            break;
        case audio_codec::opus:
            args.insert (args.end(), { "-c:a", "libopus", "-b:a", std::to_string (choices.audio_kbps) + "k" });
            break;
        case audio_codec::flac:
            args.insert (args.end(), { "-c:a", "flac" });
            break;
        case audio_codec::pcm:
            args.insert (args.end(), { "-c:a", "pcm_s24le" });
            break;
        case audio_codec::none:
            args.push_back ("-an");
            break;
    }
    if (container.muxer == std::string ("mp4") || container.muxer == std::string ("mov"))
        args.insert (args.end(), { "-movflags", "+faststart" });
    // The container follows the name the user gave, whatever the temporary
    // file or a link's target is called.
    args.insert (args.end(), { "-f", container.muxer, "-y", file_url (temporary) });
    return args;
}

bool video_output::open (int width, int height, int, std::string& error)
{
    if (! check_writable_place (output, error))
        return false;

    int fds[2];
    if (const int failed = korva::make_pipe (fds); failed != 0)
    {
        error = std::string ("cannot make a pipe for ffmpeg: ") + std::strerror (failed);
        return false;
    }

    auto args = encoder_arguments (width, height);
    args.insert (args.begin(), encoder_program (named_encoder));

    // ffmpeg's messages are kept in a file of their own and shown only when
    // it fails: an interrupt the user asked for needs no words from it.
    if (messages == nullptr)
        messages = scratch_file();
    std::vector<korva::handed_descriptor> handed { { fds[0], 0 } };
    if (messages != nullptr)
        handed.push_back ({ fileno (messages), 2 });
    const int spawned = encoder.start (args, handed);
    ::close (fds[0]);

    if (spawned != 0)
    {
        ::close (fds[1]);
        failure_code = exit_code::rendering;
        error = spawned == ENOENT ? encoder_missing (named_encoder)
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
        remove_file (temporary);
        return false;
    }
    if (const auto reason = replace_file (temporary, output); ! reason.empty())
    {
        failure_code = exit_code::output;
        error = "cannot put the video in place as " + output + ": " + reason;
        remove_file (temporary);
        return false;
    }
    return true;
}

void video_output::cancel()
{
    // A write blocked on the full pipe fails once ffmpeg has gone; it is
    // collected by abandon(), after the writer has returned.
    if (encoder.started())
        encoder.terminate();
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
    remove_file (temporary);
}
} // namespace korva_render
