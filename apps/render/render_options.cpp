/*
 * Turns the command line into a filled render_options, or into one error sentence that says why it
 * cannot. read_options walks the arguments once, checking each value as far as it can be judged
 * alone, and notes in video_options_given which video options appeared. Only after the loop, when
 * input, output and size are all known, does it choose between video and PNG frames and run the
 * checks that need several options at once. For a video, settle_video_choices also fills in the
 * defaults that depend on codec and container. The name pattern accepted here is later expanded by
 * frame_file_name.
 */
#include "render_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

namespace korva_render
{
// The limits and defaults in this text are typed by hand, as are several in the error messages
// below, while the checks use constants such as min_size and max_fps and the codec facts. A
// changed limit has to be changed in all of these places.
const char* const usage =
    "usage: korva-render INPUT -o OUTPUT [--size WxH] [--fps RATE] [--set ID=TEXT]...\n"
    "                    [--program TEXT] [--state FILE] [--banner] [--flip-y]\n"
    "                    [--overwrite] [--allow-short] [--ffmpeg PROGRAM] [--quiet] [--every-sample]\n"
    "                    [--progress-lines]\n"
    "                    [--codec NAME] [--crf N] [--preset NAME] [--pix-fmt NAME] [--lossless]\n"
    "                    [--audio NAME] [--audio-bitrate KBPS]\n"
    "       korva-render -o OUTPUT [options] -- INPUT   (an INPUT whose name starts with -)\n"
    "  INPUT   an audio file of 1 to 8 channels; - reads standard input (PNG frames only)\n"
    "  OUTPUT  frames/f%05d.png for numbered PNG frames, or a .mp4, .mkv, .mov or .webm video\n"
    "  --size  picture size in pixels, 64 to 7680 each way (default 1280x960);\n"
    "          with --banner the display above the strip keeps at least 64 rows\n"
    "  --fps   frames a second, 1 to 240 (default 30): a whole number, a decimal (12.5)\n"
    "          or a fraction (30000/1001); 29.97, 23.976 and 59.94 are the /1001 rates\n"
    "  --set   a parameter by id, with the text a host would type (scale=12dB)\n"
    "  --program  a program text line; --state  a saved state file\n"
    "  --banner   draw the banner strip below the display\n"
    "  --flip-y   XY figures with the right channel positive upwards\n"
    "  --overwrite    replace an output that exists (otherwise it is refused)\n"
    "  --allow-short  render a damaged input up to where it cannot be read, with a\n"
    "                 warning, instead of failing\n"
    "  --ffmpeg   the ffmpeg program that writes a video (by default ffmpeg on PATH;\n"
    "             on Windows ffmpeg.exe beside korva-render.exe, then on PATH)\n"
    "  -q, --quiet    no progress line; otherwise stderr shows one: on a terminal\n"
    "                 redrawn in place (percent, frames, time elapsed and left, speed\n"
    "                 as a multiple of real time), piped or in a log a line every 5 %\n"
    "  --progress-lines  instead, a line \"progress DONE TOTAL\" on stderr after every\n"
    "                 frame (TOTAL 0 when the input does not say its length), for a\n"
    "                 program that shows the progress itself\n"
    "  --stop-when-stdin-closes  stop as Ctrl-C does once standard input ends: a\n"
    "                 program that runs korva-render cancels it by closing the pipe\n"
    "  --every-sample each frame draws all the audio since the last frame (XY: one\n"
    "                 path; time: every sweep, drawn over each other) rather than the\n"
    "                 editor's window of the newest audio; for oscilloscope music\n"
    "  --         ends the options: a name after it is the input, even if it starts with -\n"
    "video (the container follows the extension: .mp4 takes h264, h265, vp9; .mkv any;\n"
    "  .mov h264, h265, ffv1, prores; .webm vp9):\n"
    "  --codec    h264 (default), h265, vp9, ffv1 (lossless) or prores\n"
    "  --crf      quality, lower is better: h264 and h265 0 to 51 (default 18 and 22),\n"
    "             vp9 0 to 63 (default 24); ffv1 and prores have none\n"
    "  --preset   h264 and h265 speed: ultrafast, superfast, veryfast, faster, fast,\n"
    "             medium (default), slow, slower, veryslow, placebo\n"
    "  --pix-fmt  yuv420p (default; plays everywhere), yuv422p, yuv444p (thin coloured\n"
    "             lines stay sharp), yuv420p10le, yuv422p10le, yuv444p10le, or gbrp\n"
    "             (RGB as drawn); prores takes yuv422p10le (default) and yuv444p10le,\n"
    "             ffv1 defaults to gbrp. YUV is BT.709, limited range, and tagged so\n"
    "  --lossless the codec's lossless mode (h264, h265, vp9; ffv1 always is), in gbrp\n"
    "             unless --pix-fmt says otherwise: every pixel as drawn\n"
    "  --audio    aac (default; opus in .webm), opus, flac (.mkv), pcm (.mkv, .mov),\n"
    "             or none\n"
    "  --audio-bitrate  kilobits a second for aac and opus, 32 to 512 (default 192 for\n"
    "             aac, 160 for opus); a trailing k is allowed\n";

// These numbers are literals too, while run_render returns the exit_code constants, so the two
// have to be kept in step.
const char* const exit_codes_text =
    "exit codes: 0 done; 2 command line (options, sizes, rates, a codec or sound the\n"
    "  container cannot hold, an output that exists);\n"
    "  3 input (missing, not audio, more than 8 channels, or damaged); 4 --set, --program or --state;\n"
    "  5 output cannot be written; 6 OpenGL or the video encoder (ffmpeg missing or failing);\n"
    "  130 interrupted\n";

int banner_rows_for (int width)
{
    // The strip is 21 rows for each 533 columns of width, rounded down: 1280 wide gives 21 × 1280
    // / 533 = 50.4, so 50 rows, and the smallest allowed width, 64, gives 2. run_render takes its
    // strip height from here as well, so the room checked in read_options is the room the display
    // really gets.
    return std::max (1, (int) std::floor (21.0f * (float) width / 533.0f));
}

namespace
{
bool read_int (const std::string& text, int& value)
{
    // Six digits at most keep std::stoi within an int, so it cannot throw. The whole text has to
    // match, so an empty text, a sign, a space or a trailing letter is refused.
    static const std::regex digits ("[0-9]{1,6}");
    if (! std::regex_match (text, digits))
        return false;
    // Written only after the match: a refused text leaves the caller's value as it was.
    value = std::stoi (text);
    return true;
}

bool ends_with (const std::string& text, const std::string& end)
{
    // The length is compared first, because the subtraction would wrap round for a text shorter
    // than the ending. Case counts: ".PNG" does not match ".png".
    return text.size() >= end.size() && text.compare (text.size() - end.size(), end.size(), end) == 0;
}

/** A pattern with exactly one %d, %Nd or %0Nd, any other % doubled. */
bool frame_pattern (const std::string& text)
{
    // The accepted text becomes the format string of snprintf in frame_file_name, which passes a
    // single int, so any other conversion has to be kept out here. "f%05d.png" and "100%%_%d.png"
    // match; "f.png", "f%s.png" and "a%d_%d.png" do not, nor does "f%12d.png", since the width is
    // one digit.
    static const std::regex pattern ("([^%]|%%)*%0?[0-9]?d([^%]|%%)*\\.png");
    return std::regex_match (text, pattern);
}
/** Which video options the command line gave; the others take the
    defaults of the codec and container chosen. */
struct video_options_given
{
    // The flags are needed because the fields of render_options have values either way: from them
    // alone, an option given with its default value would look the same as one left out.
    bool codec = false, crf = false, preset = false, pixel_format = false, lossless = false, audio = false,
         audio_bitrate = false;
};

std::string joined (const std::vector<const char*>& names)
{
    // One name comes out as "a", two as "a or b", three as "a, b or c". The first position is
    // tested before the last, so a single name gets no " or " in front, and an empty list gives an
    // empty text.
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string (names[i]);
    return text;
}

bool refuse_video_options (const video_options_given& given, std::string& error)
{
    // The order of this table decides which option the error names when several were given, not
    // their order on the command line: "--crf 20 --codec vp9" is refused over --codec.
    const std::pair<bool, const char*> options[] {
        { given.codec, "--codec" }, { given.crf, "--crf" }, { given.preset, "--preset" },
        { given.pixel_format, "--pix-fmt" }, { given.lossless, "--lossless" }, { given.audio, "--audio" },
        { given.audio_bitrate, "--audio-bitrate" },
    };
    for (const auto& [is_given, name] : options)
        if (is_given)
        {
            error = std::string (name) + " is for a video output (.mp4, .mkv, .mov or .webm), not PNG frames";
            return false;
        }
    // True means that nothing had to be refused, the same sense as settle_video_choices, so that
    // the caller can treat both alike.
    return true;
}

/** Checks the video options against the codec and the container, and fills
    in the defaults of what was not given. */
bool settle_video_choices (render_options& options, const video_options_given& given, std::string& error)
{
    auto& video = options.video;
    const auto& codec = facts_of (video.codec);
    // Dereferenced without a test: the caller comes here only for output_kind::video, which it
    // sets only when container_for found a container for this same name.
    const auto& container = *container_for (options.output);
    const std::string codec_name = codec.name;
    const std::string extension = container.extension;

    // The codec is checked whether or not --codec was given. Unlike the sound, it has no default
    // for each container, so a container that does not take the default codec needs --codec.
    if (std::find (container.video.begin(), container.video.end(), video.codec) == container.video.end())
    {
        std::vector<const char*> takes;
        for (auto c : container.video)
            takes.push_back (facts_of (c).name);
        error = codec_name + " video cannot go in a " + extension + " file (" + extension + " takes " + joined (takes)
              + "; .mkv takes any)";
        return false;
    }

    // A max_crf of 0 marks a codec without a quality scale. This test comes before the range test,
    // which would otherwise report a range of "0 to 0".
    if (given.crf && codec.max_crf == 0)
    {
        error = "--crf is not for " + codec_name + (codec.always_lossless ? ", which is always lossless" : ", which has no quality scale");
        return false;
    }
    if (given.crf && given.lossless)
    {
        error = "--crf and --lossless do not go together: lossless has no quality scale";
        return false;
    }
    // Both ends of the range are allowed. With a max_crf of 51, 51 passes and 52 is refused. A
    // minus sign has already been refused by read_int.
    if (given.crf && (video.crf < 0 || video.crf > codec.max_crf))
    {
        error = "--crf " + std::to_string (video.crf) + " is out of range: " + codec_name + " takes 0 to "
              + std::to_string (codec.max_crf);
        return false;
    }
    if (! given.crf)
        video.crf = codec.default_crf;

    if (given.preset && ! codec.has_presets)
    {
        error = "--preset is not for " + codec_name + ", which has no speed presets (h264 and h265 have them)";
        return false;
    }
    // The list holds C strings and video.preset is a std::string, so == compares the text. The
    // match is exact, with no abbreviations and no capitals.
    if (given.preset && std::find (speed_presets.begin(), speed_presets.end(), video.preset) == speed_presets.end())
    {
        error = "--preset takes " + joined (speed_presets) + ", not \"" + video.preset + "\"";
        return false;
    }

    if (given.lossless && ! codec.has_lossless_mode)
    {
        error = "--lossless is not for " + codec_name + ", which has no lossless mode (h264, h265, vp9 and ffv1 have one)";
        return false;
    }
    // Has to come before the pixel format is chosen: a codec that is always lossless counts as
    // lossless there even without --lossless, and so gets RGB by default if it can hold it.
    video.lossless = video.lossless || codec.always_lossless;

    if (given.pixel_format
        && std::find_if (codec.pixel_formats.begin(), codec.pixel_formats.end(),
                         [&] (const char* f) { return video.pixel_format == f; }) == codec.pixel_formats.end())
    {
        error = "--pix-fmt " + video.pixel_format + " is not for " + codec_name + ", which takes " + joined (codec.pixel_formats);
        return false;
    }
    if (! given.pixel_format)
    {
        // Asks whether the codec can hold RGB at all. The std::string around f makes == compare
        // text; comparing two C strings would compare their addresses.
        const bool keeps_rgb = std::find_if (codec.pixel_formats.begin(), codec.pixel_formats.end(), [] (const char* f) {
                                   return std::string (f) == rgb_pixel_format;
                               }) != codec.pixel_formats.end();
        // RGB needs both conditions. A lossless h264 render gets gbrp, a plain one the codec's own
        // default, and a codec without gbrp in its list keeps its default in either case. A format
        // the user gave is never replaced, even with --lossless.
        video.pixel_format = video.lossless && keeps_rgb ? rgb_pixel_format : codec.default_pixel_format;
    }

    if (! given.audio)
        video.audio = container.default_audio;
    else if (video.audio != audio_codec::none
             && std::find (container.audio.begin(), container.audio.end(), video.audio) == container.audio.end())
    {
        std::vector<const char*> takes;
        for (auto c : container.audio)
            takes.push_back (name_of (c));
        // Added by hand because the test above lets none through without looking in the
        // container's list: a video without sound fits any container.
        takes.push_back ("none");
        error = std::string (name_of (video.audio)) + " audio cannot go in a " + extension + " file (" + extension
              + " takes " + joined (takes) + ")";
        return false;
    }
    // Tested after the sound codec is settled, so --audio-bitrate without --audio is judged
    // against the container's default codec.
    if (given.audio_bitrate && ! takes_bitrate (video.audio))
    {
        error = std::string ("--audio-bitrate is not for ") + name_of (video.audio) + " audio"
              + (video.audio == audio_codec::none ? "" : ", which is lossless") + " (aac and opus take one)";
        return false;
    }
    // Depends on the codec settled above: opus gets its own default and everything else the aac
    // one, flac, pcm and none included.
    if (! given.audio_bitrate)
        video.audio_kbps = video.audio == audio_codec::opus ? default_opus_kbps : default_aac_kbps;
    return true;
}
} // namespace

std::optional<render_options> read_options (const std::vector<std::string>& args, std::string& error, bool& help)
{
    // An option given twice keeps its last value, since each one overwrites its field; --set is
    // the exception and adds to a list.
    render_options options;
    bool have_output = false, have_input = false, options_ended = false;
    video_options_given given;
    // An empty result has two meanings. With help true the user asked for the usage text and error
    // was not written; with help false, error holds the reason. A caller has to look at help
    // first.
    help = false;

    for (size_t i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];
        // A lone "-" is an input name, not an option. The test for an empty argument has to stand
        // before arg[0] is looked at, and it makes an empty argument an input name too. After "--"
        // everything lands here, so a later "-o" would be taken as an input.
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
        // Takes the next argument and moves i past it, so that the loop does not read the value as
        // an option or input. The value is taken whatever it looks like: "-o --quiet" names an
        // output "--quiet". On false the error is already set, and the caller only has to return.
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
            // Returns at once, so arguments after --help are not looked at, but a mistake before
            // it is still reported as an error.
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
            // "1280x960" gives the parts 1280 and 960. The six-digit limit keeps std::stoi from
            // overflowing; sizes such as 0x0 or 999999x10 match here and are refused by the range
            // test below.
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
            if (! read_frame_rate (text, options.fps))
            {
                error = "--fps takes a number of frames a second (30, 12.5, 29.97 or 30000/1001), not \"" + text + "\"";
                return std::nullopt;
            }
            // The range is tested on the rate as a number, so a fraction is judged by its
            // quotient: 30000/1001 counts as about 29.97, and 1/2 is too slow.
            if (options.fps.value() < min_fps || options.fps.value() > max_fps)
            {
                error = "--fps " + text + " is out of range: frames a second must be 1 to 240";
                return std::nullopt;
            }
        }
        else if (arg == "--codec")
        {
            if (! value (text))
                return std::nullopt;
            if (! read_video_codec (text, options.video.codec))
            {
                error = "--codec takes h264, h265, vp9, ffv1 or prores, not \"" + text + "\"";
                return std::nullopt;
            }
            // Read only by refuse_video_options; settle_video_choices checks the codec without
            // asking whether it was given.
            given.codec = true;
        }
        else if (arg == "--crf")
        {
            if (! value (text))
                return std::nullopt;
            // Only the form is checked here. The range depends on the codec, and --codec may still
            // follow, so it waits for settle_video_choices; the preset and pixel format wait for
            // the same reason.
            if (! read_int (text, options.video.crf))
            {
                error = "--crf takes a whole number, not \"" + text + "\"";
                return std::nullopt;
            }
            given.crf = true;
        }
        else if (arg == "--preset")
        {
            if (! value (options.video.preset))
                return std::nullopt;
            given.preset = true;
        }
        else if (arg == "--pix-fmt")
        {
            if (! value (options.video.pixel_format))
                return std::nullopt;
            given.pixel_format = true;
        }
        else if (arg == "--lossless")
        {
            options.video.lossless = true;
            given.lossless = true;
        }
        else if (arg == "--audio")
        {
            if (! value (text))
                return std::nullopt;
            if (! read_audio_codec (text, options.video.audio))
            {
                error = "--audio takes aac, opus, flac, pcm or none, not \"" + text + "\"";
                return std::nullopt;
            }
            given.audio = true;
        }
        else if (arg == "--audio-bitrate")
        {
            if (! value (text))
                return std::nullopt;
            static const std::regex kilobits ("([0-9]{1,6})k?");
            std::smatch parts;
            if (! std::regex_match (text, parts, kilobits))
            {
                error = "--audio-bitrate takes kilobits a second (192 or 192k), not \"" + text + "\"";
                return std::nullopt;
            }
            // Only the digits are captured, so 192 and 192k both give 192. The range is the same
            // for every codec and can be checked now; whether the codec takes a bitrate at all is
            // decided later.
            options.video.audio_kbps = std::stoi (parts[1]);
            if (options.video.audio_kbps < min_audio_kbps || options.video.audio_kbps > max_audio_kbps)
            {
                error = "--audio-bitrate " + text + " is out of range: 32 to 512 kilobits a second";
                return std::nullopt;
            }
            given.audio_bitrate = true;
        }
        else if (arg == "--set")
        {
            if (! value (text))
                return std::nullopt;
            // The first equals sign splits the text, so "scale=12dB" gives "scale" and "12dB", and
            // any further one belongs to the value. An empty value, as in "scale=", is accepted;
            // an empty id is not.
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
        else if (arg == "--ffmpeg")
        {
            if (! value (text))
                return std::nullopt;
            options.ffmpeg = text;
        }
        else if (arg == "--banner")
            options.banner = true;
        else if (arg == "--flip-y")
            options.flip_y = true;
        else if (arg == "--overwrite")
            options.overwrite = true;
        else if (arg == "--allow-short")
            options.allow_short = true;
        else if (arg == "-q" || arg == "--quiet")
            options.quiet = true;
        else if (arg == "--progress-lines")
            options.progress_lines = true;
        else if (arg == "--stop-when-stdin-closes")
            options.stop_when_stdin_closes = true;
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
        error = "no output given (-o frames/f%05d.png, or -o video.mp4, .mkv, .mov or .webm)";
        return std::nullopt;
    }

    // The container is looked for first, so a video's name never has to pass as a pattern and may
    // hold a % freely. The strict PNG test comes before the loose one, which leaves the latter
    // only names such as "shot.png" or "a%d_%d.png", whose number is absent or malformed.
    if (container_for (options.output) != nullptr)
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
        error = "the output must end in .mp4, .mkv, .mov, .webm or a numbered .png, not \"" + options.output + "\"";
        return std::nullopt;
    }

    // The input is compared by its text, so a "-" placed after "--" counts as standard input here
    // as well.
    if (options.kind == output_kind::video && options.input == "-")
    {
        error = "a video takes its sound from the input file, so it cannot be read from standard input (- works for PNG frames)";
        return std::nullopt;
    }
    // Just one of the two functions runs, chosen by the kind of output. Each returns true when all
    // is well and sets error when not.
    if (options.kind == output_kind::video ? ! settle_video_choices (options, given, error)
                                           : ! refuse_video_options (given, error))
        return std::nullopt;
    // Waits until the loop is over because --banner and --size may come in either order. At
    // 1280x100 the strip takes 50 rows and leaves 50, fewer than 64, so it is refused and the
    // message asks for a height of at least 114. run_render relies on this when it takes the strip
    // off the height for its trace framebuffer.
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
    // A first call with no buffer only measures: "f%05d.png" with 7 gives "f00007.png", 10
    // characters. The 5 is a minimum width, so frame 100000 simply makes a longer name. The
    // pattern has to have passed frame_pattern, as it is used as the format itself.
    const int length = std::snprintf (nullptr, 0, pattern.c_str(), index);
    // snprintf reports a failure as a negative length, which would become a huge size when cast;
    // it gives an empty name instead.
    std::string name ((size_t) std::max (0, length), '\0');
    // The size passed includes the closing zero, which lands on the string's own terminator.
    // Without the + 1 the last character of the name would be cut off.
    std::snprintf (name.data(), name.size() + 1, pattern.c_str(), index);
    return name;
}
} // namespace korva_render
