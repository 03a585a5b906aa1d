// The render dialog's logic against the renderer it starts: the arguments it
// builds are read back by korva-render's own option reader into the
// dialog's choices, the processor's parameter values reach the renderer's
// processor bit for bit, bad choices are answered with a line that says what
// to fix, and korva-render's standard error is read however it is cut.

#include "KorvaAudioProcessor.h"
#include "korva_parameters.h"
#include "picture_setup.h"
#include "processor_fixture.h"
#include "render_options.h"
#include "render_request.h"
#include "strict_number.h"

#include <gtest/gtest.h>

#include <cstring>

using korva::render_request;

namespace
{
// A request that passes check_render_request as it stands, so a test changes just the field it is
// about and a refusal can be traced to that change. The input, the output and the values are
// filled in here because the check refuses a request in which one of them is empty.
render_request filled_request()
{
    auto request = korva::default_render_request();
    request.input = "/music/song.flac";
    request.output = "/videos/song.mp4";
    request.values.assign (korva::param_total, 0.5f);
    return request;
}

/** korva-render's options read from the arguments after the program. */
std::optional<korva_render::render_options> read_back (const std::vector<std::string>& args, std::string& error)
{
    // Needed by the reader's signature; the value is dropped, since these tests judge the options
    // and the error text.
    bool help = false;
    // The first argument is the program's path, which the reader does not expect, so it is
    // skipped. The list must therefore hold at least one entry: begin() + 1 on an empty vector is
    // undefined.
    return korva_render::read_options (std::vector<std::string> (args.begin() + 1, args.end()), error, help);
}

/** The parameter values as the dialog takes them from a processor. */
std::vector<float> values_of (KorvaAudioProcessor& processor)
{
    // The values carry no ids, so their position is the one tie to a parameter. They are gathered
    // in the order of korva::parameters and must stay in it.
    std::vector<float> values;
    for (const auto& info : korva::parameters)
    {
        auto* parameter = processor.tree_state.getParameter (info.id);
        // getValue gives the host's normalised 0 to 1 value, and convertFrom0to1 turns it into the
        // parameter's own range. Each id in korva::parameters must exist in the processor's tree,
        // as the pointer is used unchecked.
        values.push_back (parameter->convertFrom0to1 (parameter->getValue()));
    }
    return values;
}
} // namespace

TEST (RenderRequest, DefaultsAreTheRenderersOwn)
{
    std::string error;
    bool help = false;
    // Only an input and an output are given, so the fields compared below hold what the reader
    // uses when an option is left out. A default changed on one side alone fails here.
    const auto renderer = korva_render::read_options ({ "in.wav", "-o", "out.mp4" }, error, help);
    ASSERT_TRUE (renderer) << error;
    const auto dialog = korva::default_render_request();
    EXPECT_EQ (dialog.width, renderer->width);
    EXPECT_EQ (dialog.height, renderer->height);
    // The dialog keeps the rate as text and the renderer as a fraction, so the two are compared
    // through text().
    EXPECT_EQ (dialog.fps, renderer->fps.text());
    EXPECT_EQ (dialog.fps, "30");
    EXPECT_EQ (dialog.crf, renderer->video.crf);
    EXPECT_EQ (dialog.preset, renderer->video.preset);
}

TEST (RenderRequest, ArgumentsReadBackAsTheDialogsChoices)
{
    struct case_
    {
        const char* name;
        std::string input, output, fps;
        int width, height, crf;
        const char* preset;
        bool overwrite;
        korva_render::frame_rate rate;
    };
    // Each row ends with the exact fraction its rate text must become: 29.97 is read as 30000/1001
    // and 12.5 as 25/2. The second and third rows also use the ends of the allowed ranges: width
    // 64, height 7680, quality 0 and 51.
    const case_ cases[] {
        { "defaults", "/music/song.flac", "/videos/song.mp4", "30", 1280, 960, 18, "medium", false, { 30, 1 } },
        { "names that look like options", "-x.wav", "/v/--size.mkv", "29.97", 64, 7680, 0, "ultrafast", true, { 30000, 1001 } },
        { "spaces and letters", "/m/Ünïcode tëst six.wav", "/v/a b.mov", "12.5", 320, 240, 51, "placebo", false, { 25, 2 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto request = filled_request();
        request.input = c.input;
        request.output = c.output;
        request.fps = c.fps;
        request.width = c.width;
        request.height = c.height;
        request.crf = c.crf;
        request.preset = c.preset;
        request.overwrite = c.overwrite;
        // Checked first, so that a mismatch further down comes from building or reading the
        // arguments and not from a row the dialog would refuse. A failed ASSERT leaves the whole
        // test, so later rows are then not run.
        ASSERT_EQ (korva::check_render_request (request), "");

        const auto args = korva::render_arguments ("/opt/korva/korva-render", request);
        EXPECT_EQ (args.front(), "/opt/korva/korva-render");
        std::string error;
        const auto options = read_back (args, error);
        ASSERT_TRUE (options) << error;
        EXPECT_EQ (options->input, c.input);
        EXPECT_EQ (options->output, c.output);
        EXPECT_EQ (options->kind, korva_render::output_kind::video);
        EXPECT_EQ (options->width, c.width);
        EXPECT_EQ (options->height, c.height);
        EXPECT_EQ (options->fps, c.rate);
        EXPECT_EQ (options->video.codec, korva_render::video_codec::h264);
        EXPECT_EQ (options->video.crf, c.crf);
        EXPECT_EQ (options->video.preset, c.preset);
        EXPECT_EQ (options->overwrite, c.overwrite);
        // The progress lines must be asked for and quiet must stay off, because render_report
        // follows the run from those lines.
        EXPECT_TRUE (options->progress_lines);
        EXPECT_FALSE (options->quiet);
        // The parameter values travel as one program text, so neither single settings nor a state
        // file may appear beside it.
        ASSERT_TRUE (options->program);
        EXPECT_TRUE (options->sets.empty());
        EXPECT_FALSE (options->state_file);
    }
}

TEST (RenderRequest, ParameterValuesReachTheRenderersProcessorExactly)
{
    // Values a six-digit text would round: the dialog's program text must
    // carry every bit of them, toggles included.
    KorvaAudioProcessor live;
    // In six digits 0.123456791 becomes 0.123457, which reads back as a different float. The
    // assertion below proves this for the first value; without it the test could pass with a
    // format that rounds.
    const float odd[] = { 0.123456791f, 0.777777791f, 0.333333343f };
    ASSERT_NE (dorvane::strict_float (dorvane::format_float (odd[0])), odd[0]) << "the fixture must need more than six digits";
    set_param (live, "xy", 1.0f);
    set_param (live, "time", odd[0]);
    set_param (live, "timexy", odd[1]);
    set_param (live, "scale", odd[2]);
    set_param (live, "hold", 1.0f);
    set_param (live, "sync", 0.0f);
    set_param (live, "hue", 0.0100000007f);
    set_param (live, "saturation", 1.0f);
    set_param (live, "value", 0.987654328f);

    auto request = filled_request();
    request.values = values_of (live);
    // The values were read from this processor, so the format version sent with them is taken from
    // it too.
    request.format_version = live.format_version;
    ASSERT_EQ (korva::check_render_request (request), "");
    std::string error;
    const auto options = read_back (korva::render_arguments ("korva-render", request), error);
    ASSERT_TRUE (options) << error;

    // A fresh processor that has seen none of the settings above, so what it holds after
    // set_up_parameters can only be its own defaults or what came through the arguments.
    KorvaAudioProcessor rendered;
    ASSERT_TRUE (korva_render::set_up_parameters (rendered, *options, error)) << error;
    for (const auto& info : korva::parameters)
    {
        SCOPED_TRACE (info.id);
        const float want = host_param (live, info.id).getValue();
        const float got = host_param (rendered, info.id).getValue();
        // Compares bits, because == would take 0.0 and -0.0 for the same value.
        EXPECT_EQ (std::memcmp (&want, &got, sizeof want), 0) << want << " became " << got;
    }
}

TEST (RenderRequest, ChecksSayWhatToFix)
{
    struct case_
    {
        const char* name;
        void (*spoil) (render_request&);
        const char* says;
    };
    // Each row spoils one thing in a request that is otherwise accepted. The numbers lie just past
    // a limit where there is one: 63, 7681, 241 and 52. In "output is the input" both become
    // /videos/song.mp4, so the extension passes and only the shared path is left to refuse. The
    // "capital extension" row fixes that endings are matched by case.
    const case_ cases[] {
        { "no input", [] (render_request& r) { r.input.clear(); }, "Choose the audio file" },
        { "no output", [] (render_request& r) { r.output.clear(); }, "Name the video file" },
        { "webm", [] (render_request& r) { r.output = "/v/a.webm"; }, "must end in .mp4, .mkv or .mov" },
        { "png frames", [] (render_request& r) { r.output = "/v/f%05d.png"; }, "must end in .mp4, .mkv or .mov" },
        { "capital extension", [] (render_request& r) { r.output = "/v/a.MP4"; }, "must end in .mp4, .mkv or .mov" },
        { "output is the input", [] (render_request& r) { r.input = r.output; }, "its own audio file" },
        { "too narrow", [] (render_request& r) { r.width = 63; }, "Width and height must be 64 to 7680 pixels" },
        { "too tall", [] (render_request& r) { r.height = 7681; }, "Width and height must be 64 to 7680 pixels" },
        { "rate not a number", [] (render_request& r) { r.fps = "fast"; }, "frame rate must be 1 to 240" },
        { "rate too high", [] (render_request& r) { r.fps = "241"; }, "frame rate must be 1 to 240" },
        { "rate zero", [] (render_request& r) { r.fps = "0"; }, "frame rate must be 1 to 240" },
        { "quality too high", [] (render_request& r) { r.crf = 52; }, "quality must be 0 to 51" },
        { "unknown preset", [] (render_request& r) { r.preset = "quick"; }, "speed preset" },
        { "no values", [] (render_request& r) { r.values.clear(); }, "no parameter values" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto request = filled_request();
        c.spoil (request);
        const auto problem = korva::check_render_request (request);
        EXPECT_NE (problem.find (c.says), std::string::npos) << problem;
        EXPECT_EQ (problem.find ('\n'), std::string::npos) << "one line";
    }
    // Both ends of the range pass, as do decimals and a written fraction; the entry with a leading
    // space must be refused.
    for (const char* fine : { "1", "240", "59.94", "24000/1001", " 25" })
    {
        auto request = filled_request();
        request.fps = fine;
        const bool reads = korva::check_render_request (request).empty();
        // Leading space is trimmed by the dialog, not here.
        EXPECT_EQ (reads, fine[0] != ' ') << fine;
    }
}

TEST (RenderRequest, VideoNameIsTheInputsBeside)
{
    // Only the last extension of the file name is replaced: song.v2.wav keeps its .v2. A dot in a
    // folder name does not count, and neither does the one that starts .hidden, so in both cases
    // .mp4 is added to the whole name.
    EXPECT_EQ (korva::video_name_for ("/m/song.flac"), "/m/song.mp4");
    EXPECT_EQ (korva::video_name_for ("/m/song.v2.wav"), "/m/song.v2.mp4");
    EXPECT_EQ (korva::video_name_for ("/m.d/song"), "/m.d/song.mp4");
    EXPECT_EQ (korva::video_name_for ("/m/.hidden"), "/m/.hidden.mp4");
    EXPECT_EQ (korva::video_name_for ("C:\\m.d\\song.wav"), "C:\\m.d\\song.mp4");
}

TEST (RenderReport, ReadsProgressAndTheLastOwnLineHoweverTheOutputIsCut)
{
    // Three lines are valid progress: 1, 2 (ended by a carriage return and newline) and 5. A word
    // in place of a number or an extra field spoils a line, so 4 is never taken. The line in
    // brackets lacks the korva-render prefix and must not become the last message.
    const std::string output = "progress 1 60\n"
                               "progress 2 60\r\n"
                               "progress three 60\n"
                               "progress 4 60 extra\n"
                               "[mp4 @ 0x55] Could not write header\n"
                               "korva-render: a warning first\n"
                               "progress 5 60\n"
                               "korva-render: ffmpeg could not write /v/a.mp4 (its messages are above)";
    // From single bytes up to the whole text at once, so lines are split inside words, numbers and
    // line endings; substr shortens the last piece.
    for (size_t piece = 1; piece <= output.size(); ++piece)
    {
        SCOPED_TRACE ("pieces of " + std::to_string (piece));
        korva::render_report report;
        int progress_lines = 0;
        for (size_t at = 0; at < output.size(); at += piece)
        {
            const auto part = output.substr (at, piece);
            // A piece that completes several lines counts once.
            progress_lines += report.add (part.data(), part.size()) ? 1 : 0;
        }
        EXPECT_EQ (report.done(), 5);
        EXPECT_EQ (report.total(), 60);
        // Byte by byte, each valid line completes in its own call, giving at least 3. With the
        // whole text in one piece there is a single call, so only 1 can be asked for.
        EXPECT_GE (progress_lines, piece == 1 ? 3 : 1);
        EXPECT_EQ (report.last_message(), "a warning first") << "the last line has no newline until the end";
        // Ends the input, so the text held back for want of a newline is now taken as a line.
        report.finish();
        EXPECT_EQ (report.last_message(), "ffmpeg could not write /v/a.mp4 (its messages are above)");
    }

    korva::render_report unknown;
    // A total of 0 is still valid progress: the count is kept and the length is unknown.
    const std::string line = "progress 7 0\n";
    EXPECT_TRUE (unknown.add (line.data(), line.size()));
    EXPECT_EQ (unknown.done(), 7);
    EXPECT_EQ (unknown.total(), 0);
    EXPECT_EQ (unknown.last_message(), "");
}

TEST (RenderReport, ProgressAndOutcomeLines)
{
    // With no frame done there is no speed to reckon from, so the time left is dashes. Next, 15
    // frames in 5 seconds leave 45 at 3 a second, which is 15 seconds. A count past the total, 61
    // of 60, is held at 60 and 100 %. With total 0 the percentage and time left are dropped, and
    // 3725 seconds show as 1:02:05.
    EXPECT_EQ (korva::progress_text (0, 60, 0.4), "0 %   0 of 60 frames   0:00 elapsed   -:-- left");
    EXPECT_EQ (korva::progress_text (15, 60, 5.0), "25 %   15 of 60 frames   0:05 elapsed   0:15 left");
    EXPECT_EQ (korva::progress_text (61, 60, 75.0), "100 %   60 of 60 frames   1:15 elapsed   0:00 left");
    EXPECT_EQ (korva::progress_text (90, 0, 3725.0), "90 frames   1:02:05 elapsed");

    struct case_
    {
        int code;
        const char* message;
        bool cancelled;
        const char* says;
    };
    // Exit code 0 wins over a cancel. Codes above 128 follow the shell's habit of 128 plus the
    // signal: 130 is signal 2, 143 is signal 15, and 139 gives the 11 in the text. After a failure
    // the renderer's own message is shown if there is one, otherwise the signal or the exit code.
    const case_ cases[] {
        { 0, "", false, "Finished: a.mp4 is written." },
        { 0, "", true, "Finished: a.mp4 is written." }, // Cancel came too late
        { 130, "", true, "Cancelled: no video was written." },
        { 143, "", true, "Cancelled: no video was written." },
        { 6, "ffmpeg is not installed (Debian's ffmpeg package writes the video)", false,
          "Failed: ffmpeg is not installed (Debian's ffmpeg package writes the video)" },
        { 139, "", false, "Failed: korva-render stopped unexpectedly (signal 11)." },
        { 5, "", false, "Failed: korva-render ended with exit code 5." },
    };
    for (const auto& c : cases)
        EXPECT_EQ (korva::outcome_text (c.code, c.message, "a.mp4", c.cancelled), c.says) << c.code;
}
