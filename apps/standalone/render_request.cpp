/*
 * Turns the dialog's choices into korva-render's argument vector, and what the renderer writes
 * back into text for the dialog. A request starts from default_render_request and must pass
 * check_render_request before render_arguments, which repeats none of the checks. While the
 * renderer runs, render_report gathers its output piece by piece; the counts it keeps suit
 * progress_text, and its last message suits outcome_text once the process has ended. Only
 * render_report carries state from call to call, apart from a list of extensions built once.
 */
#include "render_request.h"

#include "clock_text.h"
#include "render_options.h"
#include "video_formats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korva
{
namespace
{
// The dialog keeps to korva-render's default codec; its containers are the
// ones offered, and its quality scale and presets are the dialog's.
constexpr auto dialog_codec = korva_render::video_codec::h264;

// The last extension is joined with " or " and those before it with commas, so three read as "a, b
// or c" and one stands alone.
std::string joined_extensions()
{
    const auto& extensions = render_video_extensions();
    std::string text;
    for (size_t i = 0; i < extensions.size(); ++i)
        text += (i == 0 ? "" : i + 1 == extensions.size() ? " or " : ", ") + extensions[i];
    return text;
}

bool starts_with (const std::string& text, const std::string& start)
{
    return text.compare (0, start.size(), start) == 0;
}
} // namespace

render_request default_render_request()
{
    const korva_render::render_options defaults;
    const auto& codec = korva_render::facts_of (dialog_codec);
    // Input, output and values stay empty, so check_render_request refuses the request until the
    // caller has filled them in.
    render_request request;
    request.width = defaults.width;
    request.height = defaults.height;
    request.fps = defaults.fps.text();
    request.crf = codec.default_crf;
    request.preset = defaults.video.preset;
    return request;
}

const std::vector<std::string>& render_video_extensions()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> extensions = [] {
        std::vector<std::string> found;
        for (const auto& container : korva_render::containers())
            if (std::find (container.video.begin(), container.video.end(), dialog_codec) != container.video.end())
                found.push_back (container.extension);
        return found;
    }();
    return extensions;
}

std::string video_name_for (const std::string& input)
{
    const auto folder_end = input.find_last_of ("/\\");
    const auto dot = input.find_last_of ('.');
    // A dot counts only when it lies in the file's name and does not open it: "a.b/take" and
    // "/a/.take" both keep their whole name and get the new extension added.
    const bool has_extension = dot != std::string::npos && (folder_end == std::string::npos || dot > folder_end + 1);
    return (has_extension ? input.substr (0, dot) : input) + render_video_extensions().front();
}

// The checks run in order and the first that fails gives the message, so the user is told of one
// thing at a time.
std::string check_render_request (const render_request& request)
{
    if (request.input.empty())
        return "Choose the audio file to render.";
    if (request.output.empty())
        return "Name the video file to write.";
    // A container korva-render knows may still not take the dialog's codec, so the name must also
    // match an offered extension. The null test comes first because the search reads the
    // container.
    const auto* container = korva_render::container_for (request.output);
    if (container == nullptr
        || std::find (render_video_extensions().begin(), render_video_extensions().end(), container->extension)
               == render_video_extensions().end())
        return "The video's name must end in " + joined_extensions() + ".";
    if (request.output == request.input)
        return "The video cannot take the place of its own audio file.";
    using korva_render::max_size, korva_render::min_size;
    if (request.width < min_size || request.width > max_size || request.height < min_size || request.height > max_size)
        return "Width and height must be " + std::to_string (min_size) + " to " + std::to_string (max_size) + " pixels.";
    korva_render::frame_rate rate;
    // The value is looked at only once the text has been read as a rate.
    if (! korva_render::read_frame_rate (request.fps, rate) || rate.value() < korva_render::min_fps
        || rate.value() > korva_render::max_fps)
        return "The frame rate must be " + std::to_string (korva_render::min_fps) + " to "
             + std::to_string (korva_render::max_fps) + " frames a second (30, 29.97 or 30000/1001).";
    const auto& codec = korva_render::facts_of (dialog_codec);
    if (request.crf < 0 || request.crf > codec.max_crf)
        return "The quality must be 0 to " + std::to_string (codec.max_crf) + " (lower is better).";
    const auto& presets = korva_render::speed_presets;
    if (std::find (presets.begin(), presets.end(), request.preset) == presets.end())
        return "Choose a speed preset from the list.";
    if (request.values.empty())
        return "There are no parameter values to render with.";
    return {};
}

// Each item ends in a comma, the last one too: version 1 with 0.5f and 0.1f gives
// "1,0.5,0.100000001,".
std::string exact_program_text (int format_version, const std::vector<float>& values)
{
    // Nine significant digits read back to the very float (FLT_DECIMAL_DIG);
    // the program text's own six would round the values.
    std::string text = std::to_string (format_version) + ",";
    for (const float value : values)
    {
        char number[32];
        std::snprintf (number, sizeof number, "%.9g", (double) value);
        text += std::string (number) + ",";
    }
    return text;
}

std::vector<std::string> render_arguments (const std::string& renderer, const render_request& request)
{
    korva_render::frame_rate rate;
    // The result is not looked at: the request must have passed check_render_request, which reads
    // the same text. The argument is then the rate's own text, not what was typed.
    korva_render::read_frame_rate (request.fps, rate);
    std::vector<std::string> args {
        renderer,
        "--progress-lines",
        "--stop-when-stdin-closes",
        "--size", std::to_string (request.width) + "x" + std::to_string (request.height),
        "--fps", rate.text(),
        "--crf", std::to_string (request.crf),
        "--preset", request.preset,
        "--program", exact_program_text (request.format_version, request.values),
    };
    if (request.overwrite)
        args.push_back ("--overwrite");
    // The input after --, whatever its name starts with.
    args.insert (args.end(), { "-o", request.output, "--", request.input });
    return args;
}

// Whole lines are taken and the rest waits in pending: "progr" followed by "ess 3 60\nko" reports
// progress on the second call and keeps "ko".
bool render_report::add (const char* data, size_t size)
{
    bool progressed = false;
    pending.append (data, size);
    size_t start = 0;
    for (auto end = pending.find ('\n'); end != std::string::npos; end = pending.find ('\n', start))
    {
        // take_line stands first, so that || cannot skip a line once an earlier one has reported
        // progress.
        progressed = take_line (pending.substr (start, end - start)) || progressed;
        start = end + 1;
    }
    pending.erase (0, start);
    return progressed;
}

void render_report::finish()
{
    if (! pending.empty())
        take_line (pending);
    pending.clear();
}

bool render_report::take_line (const std::string& raw)
{
    // A carriage return left by a Windows line end would otherwise be read as trailing text and
    // spoil a progress line.
    const auto line = raw.empty() || raw.back() != '\r' ? raw : raw.substr (0, raw.size() - 1);
    int done = 0, total = 0;
    char end = 0;
    // The %c catches anything after the second number: "progress 5 60" gives two fields and is
    // taken, "progress 5 60x" gives three and is not.
    if (starts_with (line, "progress ") && std::sscanf (line.c_str(), "progress %d %d%c", &done, &total, &end) == 2
        && done >= 0 && total >= 0)
    {
        frames_done = done;
        frames_total = total;
        return true;
    }
    static const std::string own = "korva-render: ";
    // Each such line replaces the one before, so the last is kept; a bare prefix with nothing
    // after it leaves the message as it was.
    if (starts_with (line, own) && line.size() > own.size())
        message = line.substr (own.size());
    return false;
}

std::string progress_text (int done, int total, double elapsed_seconds)
{
    const std::string gap = "   ";
    const std::string elapsed = korva_render::clock_text (elapsed_seconds) + " elapsed";
    // An unknown total is handled here, before it would be divided by.
    if (total <= 0)
        return std::to_string (done) + " frames" + gap + elapsed;
    done = std::min (done, total);
    // The time left assumes the pace so far: 2 of 3 frames in 4 seconds leaves 4 * 1 / 2 = 2
    // seconds. With no frame done there is no pace to go by.
    const std::string left = done > 0 ? korva_render::clock_text (elapsed_seconds * (total - done) / done) : std::string ("-:--");
    // Whole-number division rounds down, so 2 of 3 shows 66 % and 100 % appears only when every
    // frame is done.
    return std::to_string (done * 100 / total) + " %" + gap + std::to_string (done) + " of " + std::to_string (total)
         + " frames" + gap + elapsed + gap + left + " left";
}

std::string outcome_text (int exit_code, const std::string& last_message, const std::string& output_name, bool cancelled)
{
    // Success is tested before cancelled: a render that finished before the stop reached it has
    // still written its video.
    if (exit_code == 0)
        return "Finished: " + output_name + " is written.";
    // korva-render ends with 130 when asked to stop; one stopped before it
    // could take the request ends by the signal itself.
    if (exit_code == 130 || cancelled)
        return "Cancelled: no video was written.";
    if (! last_message.empty())
        return "Failed: " + last_message;
    // By the shell's custom a code above 128 is 128 plus a signal's number, so 139 reads as signal
    // 11.
    if (exit_code > 128)
        return "Failed: korva-render stopped unexpectedly (signal " + std::to_string (exit_code - 128) + ").";
    return "Failed: korva-render ended with exit code " + std::to_string (exit_code) + ".";
}
} // namespace korva
