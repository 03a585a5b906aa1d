#pragma once
// The renderer's command line, read into options. Reading checks everything
// that can be checked without opening a file: the sizes and rates allowed,
// the output's kind, and that every option has its value.

#include "video_formats.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korva_render
{
enum class output_kind
{
    png_frames, // numbered PNG files from a printf-style pattern
    video       // .mp4, .mkv, .mov or .webm, with the input's audio
};

/** How a video is encoded. Reading the options fills in every default, so
    these are the values the encoder is given. */
struct video_choices
{
    video_codec codec = video_codec::h264;
    int crf = 18;              // for codecs with a quality scale
    std::string preset = "medium"; // for codecs with speed presets
    std::string pixel_format = "yuv420p";
    bool lossless = false;
    audio_codec audio = audio_codec::aac;
    int audio_kbps = default_aac_kbps; // for aac and opus
};

struct render_options
{
    std::string input;
    std::string output;
    output_kind kind = output_kind::png_frames;
    int width = 1280, height = 960;
    frame_rate fps;
    video_choices video;
    bool banner = false;
    bool flip_y = false;
    bool overwrite = false;   // replace an output that exists
    bool allow_short = false; // a damaged input renders what could be read, with a warning
    bool quiet = false;       // no progress line
    bool progress_lines = false; // "progress DONE TOTAL" lines on stderr instead of the progress line
    bool stop_when_stdin_closes = false; // the end of standard input is a request to stop
    bool every_sample = false; // each frame draws all the audio since the last, not the editor's window
    std::vector<std::pair<std::string, std::string>> sets; // id, text, in order given
    std::optional<std::string> program;
    std::optional<std::string> state_file;
    std::optional<std::string> ffmpeg; // the encoder program, when named
};

constexpr int min_size = 64, max_size = 7680;
constexpr int min_fps = 1, max_fps = 240; // a rate may be a fraction within these
/** The most channels an input may have; time mode draws each of them. */
constexpr int max_input_channels = 8;

/** The banner strip's height in whole pixels for an output width: the
    editor's 21 rows at the UI scale that makes it that wide (533 units). */
int banner_rows_for (int width);

/** Reads the arguments after the program's name. On failure returns nothing
    and says why in `error` (one line). `help` is set for --help. */
std::optional<render_options> read_options (const std::vector<std::string>& args, std::string& error, bool& help);

/** The file name of frame `index` (counted from 1) for a pattern that
    read_options accepted. */
std::string frame_file_name (const std::string& pattern, int index);

extern const char* const usage;
/** The exit codes, as --help lists them. */
extern const char* const exit_codes_text;
} // namespace korva_render
