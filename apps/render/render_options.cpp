#include "render_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

namespace korva_render
{
const char* const usage =
    "usage: korva-render INPUT -o OUTPUT [--size WxH] [--fps N] [--set ID=TEXT]...\n"
    "                    [--program TEXT] [--state FILE] [--banner] [--flip-y]\n"
    "                    [--overwrite] [--allow-short] [--every-sample]\n"
    "       korva-render -o OUTPUT [options] -- INPUT   (an INPUT whose name starts with -)\n"
    "  INPUT   an audio file of 1 to 8 channels; - reads standard input (PNG frames only)\n"
    "  OUTPUT  frames/f%05d.png for numbered PNG frames, or a .mp4 or .mkv video\n"
    "  --size  picture size in pixels, 64 to 7680 each way (default 1280x960);\n"
    "          with --banner the display above the strip keeps at least 64 rows\n"
    "  --fps   frames a second, 1 to 240 (default 30)\n"
    "  --set   a parameter by id, with the text a host would type (scale=12dB)\n"
    "  --program  a program text line; --state  a saved state file\n"
    "  --banner   draw the banner strip below the display\n"
    "  --flip-y   XY figures with the right channel positive upwards\n"
    "  --overwrite    replace an output that exists (otherwise it is refused)\n"
    "  --allow-short  render a damaged input up to where it cannot be read, with a\n"
    "                 warning, instead of failing\n"
    "  --every-sample each frame draws all the audio since the last frame (XY: one\n"
    "                 path; time: every sweep, drawn over each other) rather than the\n"
    "                 editor's window of the newest audio; for oscilloscope music\n"
    "  --         ends the options: a name after it is the input, even if it starts with -\n";

const char* const exit_codes_text =
    "exit codes: 0 done; 2 command line (options, sizes, rates, an output that exists);\n"
    "  3 input (missing, not audio, more than 8 channels, or damaged); 4 --set, --program or --state;\n"
    "  5 output cannot be written; 6 OpenGL or the video encoder (ffmpeg missing or failing);\n"
    "  130 interrupted\n";

int banner_rows_for (int width)
{
    return std::max (1, (int) std::floor (21.0f * (float) width / 533.0f));
}

namespace
{
bool read_int (const std::string& text, int& value)
{
    static const std::regex digits ("[0-9]{1,6}");
    if (! std::regex_match (text, digits))
        return false;
    value = std::stoi (text);
    return true;
}

bool ends_with (const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare (text.size() - end.size(), end.size(), end) == 0;
}

/** A pattern with exactly one %d, %Nd or %0Nd, any other % doubled. */
bool frame_pattern (const std::string& text)
{
    static const std::regex pattern ("([^%]|%%)*%0?[0-9]?d([^%]|%%)*\\.png");
    return std::regex_match (text, pattern);
}
} // namespace

std::optional<render_options> read_options (const std::vector<std::string>& args, std::string& error, bool& help)
{
    render_options options;
    bool have_output = false, have_input = false, options_ended = false;
    help = false;

    for (size_t i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];
        if (options_ended || arg == "-" || arg.empty() || arg[0] != '-')
        {
            if (have_input)
            {
                error = "more than one input: " + options.input + " and " + arg;
                return std::nullopt;
            }
            options.input = arg;
            have_input = true;
            continue;
        }
        auto value = [&] (std::string& into) {
            if (i + 1 >= args.size())
            {
                error = arg + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };

        std::string text;
        if (arg == "-h" || arg == "--help")
        {
            help = true;
            return std::nullopt;
        }
        else if (arg == "-o" || arg == "--output")
        {
            if (! value (options.output))
                return std::nullopt;
            have_output = true;
        }
        else if (arg == "--size")
        {
            if (! value (text))
                return std::nullopt;
            static const std::regex size ("([0-9]{1,6})x([0-9]{1,6})");
            std::smatch parts;
            if (! std::regex_match (text, parts, size))
            {
                error = "--size takes WIDTHxHEIGHT, not \"" + text + "\"";
                return std::nullopt;
            }
            options.width = std::stoi (parts[1]);
            options.height = std::stoi (parts[2]);
            if (options.width < min_size || options.width > max_size || options.height < min_size || options.height > max_size)
            {
                error = "--size " + text + " is out of range: width and height must be 64 to 7680";
                return std::nullopt;
            }
        }
        else if (arg == "--fps")
        {
            if (! value (text))
                return std::nullopt;
            if (! read_int (text, options.fps) || options.fps < min_fps || options.fps > max_fps)
            {
                error = "--fps " + text + " is out of range: frames a second must be 1 to 240";
                return std::nullopt;
            }
        }
        else if (arg == "--set")
        {
            if (! value (text))
                return std::nullopt;
            const auto equals = text.find ('=');
            if (equals == std::string::npos || equals == 0)
            {
                error = "--set takes ID=TEXT, not \"" + text + "\"";
                return std::nullopt;
            }
            options.sets.emplace_back (text.substr (0, equals), text.substr (equals + 1));
        }
        else if (arg == "--program")
        {
            if (! value (text))
                return std::nullopt;
            options.program = text;
        }
        else if (arg == "--state")
        {
            if (! value (text))
                return std::nullopt;
            options.state_file = text;
        }
        else if (arg == "--banner")
            options.banner = true;
        else if (arg == "--flip-y")
            options.flip_y = true;
        else if (arg == "--overwrite")
            options.overwrite = true;
        else if (arg == "--allow-short")
            options.allow_short = true;
        else if (arg == "--every-sample")
            options.every_sample = true;
        else if (arg == "--")
            options_ended = true;
        else
        {
            error = "unknown option " + arg + " (an input whose name starts with - goes after --)";
            return std::nullopt;
        }
    }

    if (! have_input)
    {
        error = "no input file given";
        return std::nullopt;
    }
    if (! have_output)
    {
        error = "no output given (-o frames/f%05d.png, or -o video.mp4 or .mkv)";
        return std::nullopt;
    }

    if (ends_with (options.output, ".mp4") || ends_with (options.output, ".mkv"))
        options.kind = output_kind::video;
    else if (ends_with (options.output, ".png") && frame_pattern (options.output))
        options.kind = output_kind::png_frames;
    else if (ends_with (options.output, ".png"))
    {
        error = "a PNG output needs one frame number in its name, like frames/f%05d.png";
        return std::nullopt;
    }
    else
    {
        error = "the output must end in .mp4, .mkv or a numbered .png, not \"" + options.output + "\"";
        return std::nullopt;
    }

    if (options.kind == output_kind::video && options.input == "-")
    {
        error = "a video takes its sound from the input file, so it cannot be read from standard input (- works for PNG frames)";
        return std::nullopt;
    }
    if (options.banner && options.height - banner_rows_for (options.width) < min_size)
    {
        const int strip = banner_rows_for (options.width);
        error = "--size " + std::to_string (options.width) + "x" + std::to_string (options.height)
              + " has no room for the display with --banner: the strip takes " + std::to_string (strip)
              + " rows at that width and the display needs " + std::to_string (min_size) + " (height at least "
              + std::to_string (strip + min_size) + ")";
        return std::nullopt;
    }
    return options;
}

std::string frame_file_name (const std::string& pattern, int index)
{
    const int length = std::snprintf (nullptr, 0, pattern.c_str(), index);
    std::string name ((size_t) std::max (0, length), '\0');
    std::snprintf (name.data(), name.size() + 1, pattern.c_str(), index);
    return name;
}
} // namespace korva_render
