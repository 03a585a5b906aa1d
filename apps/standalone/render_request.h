#pragma once
// What the render dialog asks korva-render to do, and what it reads back:
// the dialog's choices checked and turned into korva-render's argument
// vector (the processor's parameter values passed exactly, as a program
// text), the lines korva-render writes on its standard error with
// --progress-lines, and the one line the dialog shows about a render.
// Plain C++, free of JUCE, so it is tested on its own.

#include <string>
#include <vector>

namespace korva
{
struct render_request
{
    std::string input;  // the audio file
    std::string output; // the video: .mp4, .mkv or .mov
    int width = 0, height = 0;
    std::string fps;    // as typed: "30", "29.97", "30000/1001"
    int crf = 0;
    std::string preset;
    bool overwrite = false; // the user agreed to replace an output that exists
    int format_version = 1; // of the program text
    std::vector<float> values; // the parameters' values, in the processor's order
};

/** A request with korva-render's own defaults (its size, 30 frames a
    second, h264's crf and preset) and no files or values. */
render_request default_render_request();

/** The output extensions the dialog offers: the containers that take
    korva-render's default codec. */
const std::vector<std::string>& render_video_extensions();

/** The video name offered for an input: its name with .mp4 in place of its
    extension, beside it. */
std::string video_name_for (const std::string& input);

/** Empty when the request can start, else one line that says what to fix. */
std::string check_render_request (const render_request& request);

/** The program text that carries the values exactly: the format version,
    then each value with the nine significant digits that read back to the
    same float. */
std::string exact_program_text (int format_version, const std::vector<float>& values);

/** korva-render's arguments for a checked request, the program first. */
std::vector<std::string> render_arguments (const std::string& renderer, const render_request& request);

/** Gathers korva-render's standard error as it comes, in pieces that may
    end anywhere: progress lines, and the last line of its own ("korva-render:
    ..."), which says why when a render fails. Other lines (ffmpeg's
    messages, shown when it fails) are skipped. */
class render_report
{
public:
    /** Takes the next piece; true when it completed a progress line. */
    bool add (const char* data, size_t size);
    /** Once the output has ended: takes a last line without its newline. */
    void finish();

    int done() const { return frames_done; }
    int total() const { return frames_total; } // 0 when not known
    const std::string& last_message() const { return message; }

private:
    bool take_line (const std::string& line);

    std::string pending;
    int frames_done = 0, frames_total = 0;
    std::string message;
};

/** The progress as the dialog shows it: "42 %   25 of 60 frames   0:07
    elapsed   0:12 left" (without a total: frames and time elapsed). */
std::string progress_text (int done, int total, double elapsed_seconds);

/** The one line about an ended render, from korva-render's exit code and
    its last message; `cancelled` when the user stopped it. */
std::string outcome_text (int exit_code, const std::string& last_message, const std::string& output_name,
                          bool cancelled);
} // namespace korva
