// korva-render run as a user runs it, with no display: the figures in its
// frames measured, the video checked with ffprobe, the same frames from the
// same input, and every bad input answered with a message and an exit code,
// leaving nothing half-written behind. Frames checked are kept as
// build/tests/render-*.png.

#include "KorvaAudioProcessor.h"
#include "figure_checks.h"
#include "pixel_checks.h"
#include "processor_fixture.h"
#include "render_run.h"
#include "sound_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace render_test;
namespace fs = std::filesystem;

namespace
{
class Renderer : public testing::Test
{
protected:
    playback_test::sound_folder sounds;
    fs::path out_dir = sounds.root / "out";

    void SetUp() override { fs::create_directories (out_dir); }

    std::string wav (const std::string& name, double seconds, const playback_test::signal& s, int rate = 48000)
    {
        return sounds.write (name, SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate, 2, (long) (seconds * rate), s);
    }

    /** A FLAC of a stereo circle cut off half way through, as a broken copy
        leaves it. */
    std::string cut_flac (const std::string& name, double seconds)
    {
        const auto path = sounds.write (name, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, (long) (seconds * 48000),
                                        [] (int c, long n) { return c == 0 ? 0.5f * (float) std::sin (0.01 * n) : (float) ((n * 7919) % 1000) / 1000.0f - 0.5f; });
        fs::resize_file (path, fs::file_size (path) / 2);
        return path;
    }

    /** Renders to numbered PNGs and returns the last frame. */
    juce::Image render_last_frame (std::vector<std::string> args, const std::string& keep_as)
    {
        args.push_back ("-o");
        args.push_back ((out_dir / "f%04d.png").string());
        const auto run = run_renderer (args);
        EXPECT_EQ (run.exit_code, 0) << run.err;
        const auto frames = files_in (out_dir);
        if (frames.empty())
            return {};
        const auto image = load_png (frames.back());
        fs::copy_file (frames.back(), fs::current_path() / ("render-" + keep_as + ".png"), fs::copy_options::overwrite_existing);
        return image;
    }
};

/** The row whose brightness is highest within a band of columns. */
int brightest_row (const juce::Image& image, int x0, int x1)
{
    int best_row = 0;
    float best = -1.0f;
    for (int y = 0; y < image.getHeight(); ++y)
    {
        const float b = mean_brightness (image, { x0, y, x1 - x0, 1 });
        if (b > best)
        {
            best = b;
            best_row = y;
        }
    }
    return best_row;
}
} // namespace

TEST_F (Renderer, CircleInXyModeHasItsRadiusAndCentre)
{
    // A sine and a cosine of 0.5: at 0 dB the figure's half height is the
    // amplitude times half the display height, and its half width the same
    // on a 4:3 display, so a circle of 120 pixels at 640 x 480. The settings
    // come by --set, by a program text or by a saved state; at half the
    // amplitude, 6 dB of gain gives the same circle.
    KorvaAudioProcessor saved;
    set_param (saved, "xy", 1.0f);
    set_param (saved, "timexy", 0.6f);
    juce::MemoryBlock state;
    saved.getStateInformation (state);
    const auto state_file = sounds.write_bytes ("xy.state", std::string ((const char*) state.getData(), state.getSize()));
    const auto program = saved.get_preset_text (saved.getCurrentProgram(), ',').toStdString();

    struct case_
    {
        const char* name;
        double amplitude;
        std::vector<std::string> settings;
    };
    const std::vector<case_> cases {
        { "set", 0.5, { "--set", "xy=On", "--set", "timexy=0.6" } },
        { "gain", 0.25, { "--set", "xy=On", "--set", "timexy=0.6", "--set", "scale=6dB" } },
        { "program", 0.5, { "--program", program } },
        { "state", 0.5, { "--state", state_file } },
    };
    for (const auto& c : cases)
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        const auto input = wav (std::string ("circle-") + c.name + ".wav", 1.0, [&] (int ch, long n) {
            const double phase = 2.0 * M_PI * 200.0 * (double) n / 48000.0;
            return (float) (c.amplitude * (ch == 0 ? std::sin (phase) : std::cos (phase)));
        });
        std::vector<std::string> args { input, "--size", "640x480" };
        args.insert (args.end(), c.settings.begin(), c.settings.end());
        const auto frame = render_last_frame (args, std::string ("xy-circle-") + c.name);
        ASSERT_EQ (frame.getWidth(), 640) << c.name;
        ASSERT_EQ (frame.getHeight(), 480) << c.name;

        // The ring's edge along rays from the picture's centre.
        const auto ring = measure_ring (frame, { 320.0f, 240.0f }, 200.0f);
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR (ring.radii[i], 120.0f, 4.0f) << c.name << " at angle " << i << " pi / 8";
        EXPECT_NEAR (ring.mean_radius, 120.0f, 2.5f) << c.name;
        EXPECT_LE (ring.worst_offset, 2.5f) << c.name << ": the ring's centre is the picture's";
        EXPECT_LT (mean_brightness (frame, { 310, 230, 20, 20 }), mean_brightness (frame, { 438, 238, 4, 4 }) - 0.2f) << c.name;
    }
}

TEST_F (Renderer, FlipYTurnsXyFiguresUpsideDown)
{
    // A short horizontal line at right = +0.4: the editor draws it below the
    // centre, --flip-y above, 0.4 × 240 = 96 pixels away.
    const auto input = wav ("line.wav", 0.5, [] (int c, long n) {
        return c == 0 ? 0.3f * (float) std::sin (2.0 * M_PI * 100.0 * (double) n / 48000.0) : 0.4f;
    });
    struct case_
    {
        bool flip;
        int expected_row;
    };
    for (const auto& c : { case_ { false, 240 + 96 }, case_ { true, 240 - 96 } })
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        std::vector<std::string> args { input, "--size", "640x480", "--set", "xy=On" };
        if (c.flip)
            args.push_back ("--flip-y");
        const auto frame = render_last_frame (args, c.flip ? "flip-y" : "no-flip-y");
        EXPECT_NEAR (brightest_row (frame, 300, 340), c.expected_row, 3) << "flip " << c.flip;
    }
}

TEST_F (Renderer, SquareWaveInTimeModeShowsBothLevels)
{
    // 50 Hz between +0.5 and -0.5: the trace's flat parts lie 0.5 × 240
    // pixels above and below the middle; the middle itself is only crossed.
    const auto input = wav ("square.wav", 1.0, [] (int, long n) { return (n / 480) % 2 == 0 ? 0.5f : -0.5f; });
    const auto frame = render_last_frame ({ input, "--size", "640x480" }, "time-square");

    // A column in the middle of each of the ten divisions (the graticule's
    // lines, 29.5 + 74.1 k of 800 image pixels, darken a trace that crosses
    // them); columns next to a vertical edge (lit half way between the
    // levels) are left out: where the edges fall depends on the phase.
    int high = 0, low = 0, columns = 0;
    for (int k = 0; k < 10; ++k)
    {
        const int x = (int) std::lround ((29.5 + 74.1 * (k + 0.5)) * 640.0 / 800.0) - 1;
        if (mean_brightness (frame, { x - 6, 170, 14, 20 }) > mean_brightness (frame, { 40, 170, 560, 20 }) + 0.1f)
            continue;
        ++columns;
        const int row = brightest_row (frame, x, x + 2);
        high += std::abs (row - 120) <= 3 ? 1 : 0;
        low += std::abs (row - 360) <= 3 ? 1 : 0;
    }
    EXPECT_GE (columns, 7);
    EXPECT_EQ (high + low, columns) << "every column's brightest row is on one of the two levels";
    EXPECT_GE (high, 3);
    EXPECT_GE (low, 3);
    EXPECT_GT (mean_brightness (frame, { 40, 118, 560, 5 }), mean_brightness (frame, { 40, 230, 560, 20 }) + 0.1f);
}

TEST_F (Renderer, SameInputGivesTheSameFramesByteForByte)
{
    const auto input = wav ("circle.wav", 0.5, playback_test::circle (330.0, 48000));
    auto render_into = [&] (const fs::path& folder) {
        fs::create_directories (folder);
        const auto run = run_renderer ({ input, "--size", "320x240", "--set", "xy=On", "-o", (folder / "f%03d.png").string() });
        EXPECT_EQ (run.exit_code, 0) << run.err;
        std::vector<std::string> contents;
        for (const auto& f : files_in (folder))
        {
            std::ifstream in (f, std::ios::binary);
            contents.emplace_back (std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>());
        }
        return contents;
    };
    const auto first = render_into (out_dir / "a");
    const auto second = render_into (out_dir / "b");
    ASSERT_EQ (first.size(), 15u) << "half a second at 30 frames a second";
    EXPECT_TRUE (first == second);
    EXPECT_NE (first[13], first[14]) << "the grain still moves from frame to frame";
}

TEST_F (Renderer, VideoHasTheFramesRateDurationAndAudio)
{
    struct case_
    {
        const char* name;
        int fps;
        double seconds;
        int frames;
    };
    const auto input = sounds.write ("circle.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 88200,
                                     playback_test::circle (220.0, 44100));
    for (const auto& c : { case_ { "v.mp4", 25, 2.0, 50 }, case_ { "v.mkv", 24, 2.0, 48 } })
    {
        const auto video = (out_dir / c.name).string();
        const auto run = run_renderer ({ input, "--size", "320x240", "--fps", std::to_string (c.fps), "-o", video });
        ASSERT_EQ (run.exit_code, 0) << run.err;
        EXPECT_EQ (files_in (out_dir).size(), 1u) << "nothing but the video is left beside it";

        const auto streams = command_output ({ "ffprobe", "-v", "error", "-count_frames", "-show_entries",
                                               "stream=codec_type,codec_name,r_frame_rate,nb_read_frames,width,height",
                                               "-show_entries", "format=duration", "-of", "default=noprint_wrappers=1", video });
        EXPECT_NE (streams.find ("codec_name=h264"), std::string::npos) << streams;
        EXPECT_NE (streams.find ("codec_type=audio"), std::string::npos) << streams;
        EXPECT_NE (streams.find ("r_frame_rate=" + std::to_string (c.fps) + "/1"), std::string::npos) << streams;
        EXPECT_NE (streams.find ("nb_read_frames=" + std::to_string (c.frames) + "\n"), std::string::npos) << streams;
        EXPECT_NE (streams.find ("width=320"), std::string::npos) << streams;
        const auto at = streams.find ("duration=");
        ASSERT_NE (at, std::string::npos) << streams;
        EXPECT_NEAR (std::stod (streams.substr (at + 9)), c.seconds, 0.1) << streams;
        fs::remove (video);
    }
}

TEST_F (Renderer, BadInputsSayWhatIsWrongAndLeaveNothing)
{
    const auto input = wav ("tone.wav", 0.2, playback_test::circle (200.0, 48000));
    const auto text = sounds.write_bytes ("notes.txt", "not audio at all\n");
    const auto bad_state = sounds.write_bytes ("bad.state", "this is no saved state\n");
    const auto nine = sounds.write ("nine.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 9, 4800,
                                    [] (int c, long) { return 0.1f * (float) c; });
    const auto cut = cut_flac ("cut.flac", 2.0);
    const auto existing = sounds.write_bytes ("there.mp4", "an older video\n");
    const auto video = (out_dir / "v.mp4").string();
    const auto frames = (out_dir / "f%03d.png").string();
    // A frame larger than the file size limit: writing fails as on a full disk.
    const run_setup small_files { "/dev/null", {}, { "sh", "-c", "trap '' XFSZ; ulimit -f 4; exec \"$@\"", "sh" }, KORVA_RENDER_PATH };

    struct case_
    {
        std::vector<std::string> args;
        int exit_code;
        std::string message;
        run_setup setup = {};
    };
    const std::vector<case_> cases {
        { { "/no/such/file.wav", "-o", video }, 3, "cannot read /no/such/file.wav" },
        { { text, "-o", video }, 3, "cannot read" },
        { { nine, "-o", video }, 3, "it has 9 channels, more than 8" },
        { { cut, "-o", video }, 3, "cannot read " + cut + " past 0.9" },
        { { cut, "-o", frames }, 3, "(--allow-short renders what can be read)" },
        { { input, "-o", video, "--set", "loudness=3" }, 4, "unknown parameter id \"loudness\"" },
        { { input, "-o", video, "--set", "scale=loud" }, 4, "\"loud\" is not a value of scale" },
        { { input, "-o", video, "--set", "xy=maybe" }, 4, "not a value of xy" },
        { { input, "-o", video, "--set", "xy=OFF" }, 4, "not a value of xy" },
        { { input, "-o", video, "--set", "hue=nan" }, 4, "not a value of hue" },
        { { input, "-o", video, "--set", "hue" }, 2, "--set takes ID=TEXT" },
        { { input, "-o", video, "--program", "1,0,zero" }, 4, "the program text was not loaded: Error loading saved data" },
        { { input, "-o", video, "--state", (sounds.root / "none.state").string() }, 4, "cannot read the state file" },
        { { input, "-o", video, "--state", bad_state }, 4, "was not loaded" },
        { { input, "-o", "/no/such/folder/v.mp4" }, 5, "cannot write /no/such/folder/v.mp4" },
        { { input, "-o", (fs::path (input) / "f%03d.png").string() }, 5, "cannot write" },
        { { input, "-o", frames }, 5, "cannot write " + (out_dir / "f001.png").string() + ": File too large", small_files },
        { { input, "-o", video }, 6, "ffmpeg is not installed", { "/dev/null", { "PATH=" + sounds.root.string() }, {}, KORVA_RENDER_PATH } },
        { { input, "-o", video, "--ffmpeg", "/no/such/ffmpeg" }, 6, "ffmpeg was not found at /no/such/ffmpeg (--ffmpeg names the program)" },
        { { input, "-o", video, "--ffmpeg" }, 2, "--ffmpeg needs a value" },
        { { input, "-o", existing }, 2, existing + " exists already (--overwrite replaces it)" },
        { { input, "-o", video, "--size", "63x480" }, 2, "--size 63x480 is out of range" },
        { { input, "-o", video, "--size", "640x7681" }, 2, "out of range" },
        { { input, "-o", video, "--size", "640by480" }, 2, "--size takes WIDTHxHEIGHT" },
        // The banner strip is 21 rows at 533 pixels wide, 78 at 2000.
        { { input, "-o", video, "--size", "2000x64", "--banner" }, 2, "no room for the display with --banner: the strip takes 78 rows" },
        { { input, "-o", video, "--size", "2000x141", "--banner" }, 2, "height at least 142" },
        { { input, "-o", video, "--fps", "0" }, 2, "--fps 0 is out of range" },
        { { input, "-o", video, "--fps", "241" }, 2, "--fps 241 is out of range" },
        { { input, "-o", video, "--fps" }, 2, "--fps needs a value" },
        { { input, "-o", (out_dir / "video.avi").string() }, 2, "must end in .mp4, .mkv, .mov, .webm or a numbered .png" },
        { { input, "-o", (out_dir / "frame.png").string() }, 2, "needs one frame number" },
        { { input }, 2, "no output given" },
        { { input, "-o", frames, "--frobnicate" }, 2, "unknown option --frobnicate" },
        { { "-take.wav", "-o", frames }, 2, "unknown option -take.wav (an input whose name starts with - goes after --)" },
        { { "-", "-o", video }, 2, "cannot be read from standard input (- works for PNG frames)" },
        { { input, "-o", frames, "--", "-take.wav" }, 2, "more than one input" },
    };
    for (const auto& c : cases)
    {
        // Quiet: stderr holds the error line alone, with no progress lines.
        auto args = c.args;
        args.insert (args.begin(), "--quiet");
        const auto run = run_renderer (args, c.setup);
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        EXPECT_EQ (run.exit_code, c.exit_code) << shown << "\n" << run.err;
        EXPECT_NE (run.err.find (c.message), std::string::npos) << shown << "\n" << run.err;
        EXPECT_EQ (std::count (run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        if (c.args[0] != cut || c.args[2] != frames) // frames written before the damage stay, each whole
        {
            EXPECT_TRUE (files_in (out_dir).empty()) << shown << "left " << files_in (out_dir).front();
        }
        for (const auto& f : files_in (out_dir))
            EXPECT_EQ (f.filename().string().find (".part"), std::string::npos) << shown << "left " << f;
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
    }
    std::ifstream kept (existing);
    EXPECT_EQ (std::string (std::istreambuf_iterator<char> (kept), std::istreambuf_iterator<char>()), "an older video\n");
}

TEST_F (Renderer, DamagedInputRendersWhatCanBeReadWhenAllowed)
{
    // Two seconds of FLAC cut in half: about one second of frames (the last
    // whole block ends at 0.94 s), a warning that says where reading
    // stopped and why, and exit 0.
    const auto cut = cut_flac ("cut.flac", 2.0);
    const auto run = run_renderer ({ cut, "--allow-short", "--size", "160x120", "-o", (out_dir / "f%03d.png").string() });
    EXPECT_EQ (run.exit_code, 0) << run.err;
    EXPECT_NE (run.err.find ("warning: " + cut + " could not be read past 0.9"), std::string::npos) << run.err;
    EXPECT_NE (run.err.find ("rendered "), std::string::npos) << run.err;
    const auto frames = files_in (out_dir).size();
    EXPECT_GE (frames, 25u);
    EXPECT_LE (frames, 35u);
}

TEST_F (Renderer, NamesThatLookLikeUrlsOrOptionsAreFiles)
{
    // ffmpeg reads "10:30 take.wav" as a protocol and "-x" as an option
    // unless it is told they are files; standard input serves PNG frames.
    struct case_
    {
        std::string input, output;
        bool after_double_dash;
    };
    const std::vector<case_> cases {
        { "10:30 take.wav", "take2:b.mp4", false },
        { "a:b.wav", "out put.mkv", false },
        { "-lead.wav", "-lead.mp4", true },
        { "žluťoučký kůň.wav", "čaj ünï.mp4", false },
        { "stdin.wav", "f%02d.png", false },
    };
    for (const auto& c : cases)
    {
        const auto input = wav (c.input, 0.3, playback_test::circle (200.0, 48000));
        const auto output = (out_dir / c.output).string();
        const bool from_stdin = c.output.find (".png") != std::string::npos;
        std::vector<std::string> args { "--quiet", "--size", "160x120", "-o", output };
        if (c.after_double_dash)
            args.push_back ("--");
        args.push_back (from_stdin ? "-" : input);
        run_setup setup;
        if (from_stdin)
            setup.input = input;
        const auto run = run_renderer (args, setup);
        ASSERT_EQ (run.exit_code, 0) << c.input << ": " << run.err;
        EXPECT_EQ (run.err, "") << c.input;
        if (from_stdin)
        {
            EXPECT_EQ (files_in (out_dir).size(), 9u) << "0.3 s at 30 frames a second";
        }
        else
        {
            ASSERT_EQ (files_in (out_dir).size(), 1u) << c.output;
            const auto streams = command_output ({ "ffprobe", "-v", "error", "-show_entries", "stream=codec_type",
                                                   "-of", "default=noprint_wrappers=1", "file:" + output });
            EXPECT_NE (streams.find ("codec_type=video"), std::string::npos) << c.output << streams;
            EXPECT_NE (streams.find ("codec_type=audio"), std::string::npos) << c.output << streams;
        }
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
    }
}

TEST_F (Renderer, ExistingOutputIsReplacedOnlyWithOverwrite)
{
    // A video and frames that are there already stay without --overwrite;
    // with it they are replaced, and a link to the video stays a link, the
    // file it points to replaced.
    const auto input = wav ("tone.wav", 0.1, playback_test::circle (200.0, 48000));
    const auto target = sounds.write_bytes ("elsewhere.mp4", "old\n");
    const auto link = out_dir / "link.mp4";
    fs::create_symlink (target, link);
    const auto frame = sounds.write_bytes ("out/f1.png", "old\n");

    for (const auto& output : { link.string(), (out_dir / "f%d.png").string() })
    {
        const auto refused = run_renderer ({ input, "--size", "160x120", "-o", output });
        EXPECT_EQ (refused.exit_code, 2) << refused.err;
        EXPECT_NE (refused.err.find ("exists already (--overwrite replaces it)"), std::string::npos) << refused.err;
        const auto replaced = run_renderer ({ input, "--size", "160x120", "-o", output, "--overwrite" });
        EXPECT_EQ (replaced.exit_code, 0) << replaced.err;
    }
    EXPECT_TRUE (fs::is_symlink (link));
    EXPECT_GT (fs::file_size (target), 1000u) << "the video is where the link points";
    EXPECT_TRUE (load_png (frame).isValid());
    EXPECT_EQ (files_in (out_dir).size(), 4u) << "the link and three frames";
}

TEST_F (Renderer, TimeModeDrawsEveryChannelOfTheFile)
{
    // Each channel a steady level of its own: a flat line for each, at
    // level × 240 pixels above the middle of a 640 × 480 picture.
    const std::vector<float> levels { 0.75f, 0.45f, 0.15f, -0.15f, -0.45f, -0.75f, 0.6f, -0.6f };
    for (int count : { 6, 8 })
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        const auto input = sounds.write ("levels-" + std::to_string (count) + ".wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000,
                                         count, 24000, [&] (int c, long) { return levels[(size_t) c]; });
        const auto frame = render_last_frame ({ input, "--size", "640x480", "--set", "sync=Off" },
                                              "channels-" + std::to_string (count));
        for (int c = 0; c < count; ++c)
        {
            const float level = levels[(size_t) c];
            const int row = 240 - (int) std::lround (level * 240.0f);
            EXPECT_GT (mean_brightness (frame, { 100, row - 1, 440, 3 }), mean_brightness (frame, { 100, row - 12, 440, 3 }) + 0.15f)
                << count << " channels: channel " << c + 1 << " at row " << row;
        }
    }
}

TEST_F (Renderer, InterruptedRenderLeavesNoHalfWrittenFile)
{
    // Stopped with Ctrl-C (to the process group, ffmpeg's too), or by the
    // end of its standard input as the render dialog cancels it, while the
    // video's temporary file is being written, or after a few frames: no
    // video and no partial frame remain, and ffmpeg says nothing about it.
    const auto input = wav ("long.wav", 30.0, playback_test::circle (200.0, 48000));
    auto has_part_file = [this] {
        for (const auto& f : files_in (out_dir))
            if (f.filename().string().find (".part") != std::string::npos)
                return true;
        return false;
    };
    auto has_frames = [this] { return fs::exists (out_dir / "f0003.png"); };
    struct case_
    {
        std::string output;
        std::function<bool()> ready;
        stop_by how;
    };
    for (const auto& c : { case_ { (out_dir / "v.mkv").string(), has_part_file, stop_by::ctrl_c },
                           case_ { (out_dir / "f%04d.png").string(), has_frames, stop_by::ctrl_c },
                           case_ { (out_dir / "v.mkv").string(), has_part_file, stop_by::closed_input },
                           case_ { (out_dir / "f%04d.png").string(), has_frames, stop_by::closed_input } })
    {
        SCOPED_TRACE (c.output + (c.how == stop_by::ctrl_c ? ", Ctrl-C" : ", input closed"));
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        const auto run = interrupt_renderer ({ input, "--quiet", "--size", "320x240", "-o", c.output }, c.ready, c.how);
        EXPECT_EQ (run.exit_code, 130) << run.err;
        EXPECT_NE (run.err.find ("interrupted"), std::string::npos) << run.err;
        EXPECT_EQ (std::count (run.err.begin(), run.err.end(), '\n'), 1) << "only korva-render's own line: " << run.err;
        for (const auto& f : files_in (out_dir))
        {
            const auto name = f.filename().string();
            EXPECT_EQ (name.find (".part"), std::string::npos) << "left " << name;
            EXPECT_NE (name.find (".png"), std::string::npos) << "left " << name;
            EXPECT_TRUE (load_png (f).isValid()) << name << " is whole";
        }
    }
}

TEST_F (Renderer, BannerStripIsTheEditorsBelowTheDisplay)
{
    // At 533 pixels wide the output is the editor at UI scale 1: a strip of
    // 21 rows, scrolled one step at each of the three frames.
    const auto input = wav ("tone.wav", 0.1, playback_test::circle (200.0, 48000));
    const auto with_banner = render_last_frame ({ input, "--size", "533x421", "--banner" }, "banner");
    EXPECT_EQ (banner_mismatch (with_banner, 3 * 0.0005f), "");

    fs::remove_all (out_dir);
    fs::create_directories (out_dir);
    const auto without = render_last_frame ({ input, "--size", "533x421" }, "no-banner");
    EXPECT_NE (banner_mismatch (without, 3 * 0.0005f), "") << "by default the display fills the picture";
}

TEST_F (Renderer, FrameRateChangesNeitherPersistenceNorBrightness)
{
    // The phosphor keeps 30 % a thirtieth of a second at any rate, and the
    // strips are drawn fainter at more frames a second: a steady circle looks
    // the same at 10, 12.5, 30 and 60 frames a second (within what the grain
    // and the audio falling differently into frames change).
    const auto input = wav ("circle.wav", 1.0, playback_test::circle (200.0, 48000));
    auto frame_at = [&] (const std::string& fps) {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        return render_last_frame ({ input, "--size", "640x480", "--fps", fps, "--set", "xy=On", "--set", "timexy=0.6" },
                                  "fps-" + fps);
    };
    auto ring = [] (const juce::Image& frame) {
        float sum = 0.0f;
        for (int i = 0; i < 16; ++i)
        {
            const float a = 2.0f * (float) M_PI * (float) i / 16.0f;
            sum += mean_brightness (frame, { 320 + (int) std::lround (120.0f * std::cos (a)) - 2,
                                             240 + (int) std::lround (120.0f * std::sin (a)) - 2, 5, 5 });
        }
        return sum / 16.0f;
    };

    const auto at_30 = frame_at ("30");
    for (const std::string fps : { "10", "12.5", "60" })
    {
        const auto frame = frame_at (fps);
        const auto d = compare_pictures (at_30, frame);
        EXPECT_LT (d.worst_face_block, 4.0f / 255.0f) << fps;
        EXPECT_GT (d.trace_overlap, 0.85f) << fps;
        EXPECT_NEAR (ring (frame), ring (at_30), 0.04f) << fps;
    }
}

TEST_F (Renderer, FrameShowsTheAudioThatEndsAtItsPresentationTime)
{
    // Silence, then a tone from 1.010 s. Frame n is presented at n / 30 s
    // and shows the audio up to then: the tone first shows in frame 31
    // (1.033 s), in XY mode and in time mode alike, and not in frame 30
    // (1.000 s). The tone shows where the picture is brighter than in the
    // silent first frame, above the middle band where silence draws.
    const auto input = wav ("onset.wav", 1.2, [] (int c, long n) {
        if (n < 48480)
            return 0.0f;
        const double phase = 2.0 * M_PI * 200.0 * (double) n / 48000.0;
        return (float) (0.5 * (c == 0 ? std::sin (phase) : std::cos (phase)));
    });
    auto lit = [] (const juce::Image& frame, const juce::Image& silent) {
        // 8 × 8 blocks, whose means the grain hardly moves.
        int count = 0;
        for (int y = 16; y < 200; y += 8)
            for (int x = 16; x < 624; x += 8)
                count += mean_brightness (frame, { x, y, 8, 8 }) > mean_brightness (silent, { x, y, 8, 8 }) + 0.04f ? 1 : 0;
        return count;
    };
    for (const auto* mode : { "xy=On", "xy=Off" })
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        const auto run = run_renderer ({ input, "--size", "640x480", "--set", mode, "-o", (out_dir / "f%03d.png").string() });
        ASSERT_EQ (run.exit_code, 0) << run.err;
        const auto frames = files_in (out_dir); // f001.png is frame 0
        ASSERT_EQ (frames.size(), 36u);
        const auto silent = load_png (frames[0]);
        int first = -1;
        for (int n = 1; n < 36 && first < 0; ++n)
            if (lit (load_png (frames[(size_t) n]), silent) >= 4)
                first = n;
        EXPECT_EQ (first, 31) << mode;
        fs::copy_file (frames[31], fs::current_path() / (std::string ("render-onset-") + mode + ".png"),
                       fs::copy_options::overwrite_existing);
    }
}

TEST_F (Renderer, GraticuleCentreLinesCrossAtTheTracesZero)
{
    // The trace's zero is the display's centre (a circle's centre is
    // measured there above). The graticule's centre lines are found where
    // the face is darkest across a band beside the centre, away from the
    // dot that silence draws in XY mode; a line two pixels wide at the
    // centre has its middle half a pixel before width / 2.
    const auto input = wav ("silence.wav", 0.2, [] (int, long) { return 0.0f; });
    struct case_
    {
        int width, height;
        bool banner;
    };
    for (const auto& c : { case_ { 1280, 960, false }, case_ { 640, 480, false }, case_ { 533, 421, true } })
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        std::vector<std::string> args { input, "--size", std::to_string (c.width) + "x" + std::to_string (c.height),
                                        "--set", "xy=On", "--set", "value=1" };
        if (c.banner)
            args.push_back ("--banner");
        const auto name = std::to_string (c.width) + "x" + std::to_string (c.height);
        const auto frame = render_last_frame (args, "graticule-" + name);
        const int display_height = c.height - (c.banner ? 21 : 0);

        // The darkness-weighted middle of the darkest few columns (or rows)
        // within 5 % of the centre.
        auto line_middle = [&] (bool vertical) {
            const int size = vertical ? c.width : display_height;
            const int centre = size / 2;
            const int reach = size / 20; // the next lines stand a tenth of the width (an eighth of the height) away
            std::vector<float> mean;
            for (int i = centre - reach; i < centre + reach; ++i)
                mean.push_back (vertical ? mean_brightness (frame, { i, display_height / 10, 1, display_height / 4 })
                                         : mean_brightness (frame, { c.width / 10, i, c.width / 4, 1 }));
            const auto darkest = std::min_element (mean.begin(), mean.end()) - mean.begin();
            const float brightest = *std::max_element (mean.begin(), mean.end());
            float weight = 0.0f, sum = 0.0f;
            for (long k = std::max (0L, darkest - 3); k <= std::min ((long) mean.size() - 1, darkest + 3); ++k)
            {
                const float w = brightest - mean[(size_t) k];
                weight += w;
                sum += w * (float) (centre - reach + k);
            }
            return sum / weight;
        };
        EXPECT_NEAR (line_middle (true), c.width / 2.0f - 0.5f, 1.0f) << name << ": the vertical centre line";
        EXPECT_NEAR (line_middle (false), display_height / 2.0f - 0.5f, 1.0f) << name << ": the horizontal centre line";
    }
}

TEST_F (Renderer, ProgressShowsAsPlainLinesWhenPipedInPlaceOnATerminalAndNotWhenQuiet)
{
    // 1 s at 30 frames a second. Piped (stderr to a file): a line each 5 %,
    // each with its figures, the last at 100 %. On a terminal (a
    // pseudo-terminal): one line redrawn with carriage returns, ended once.
    // --quiet: nothing at all. The frames are the same either way.
    const auto input = wav ("tone.wav", 1.0, playback_test::circle (200.0, 48000));
    // Runs the renderer on a pseudo-terminal and copies what it showed
    // there to stderr.
    const std::vector<std::string> on_terminal { "python3", "-c",
        "import os, pty, sys\n"
        "pid, fd = pty.fork()\n"
        "if pid == 0:\n"
        "    os.execv(sys.argv[1], sys.argv[1:])\n"
        "shown = b''\n"
        "while True:\n"
        "    try:\n"
        "        got = os.read(fd, 65536)\n"
        "    except OSError:\n"
        "        break\n"
        "    if not got:\n"
        "        break\n"
        "    shown += got\n"
        "sys.stderr.buffer.write(shown)\n"
        "sys.exit(os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1]))\n" };

    struct case_
    {
        const char* name;
        bool quiet;
        std::vector<std::string> wrapper;
    };
    std::vector<std::string> first_frames;
    for (const auto& c : { case_ { "piped", false, {} }, case_ { "quiet", true, {} }, case_ { "terminal", false, on_terminal } })
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        std::vector<std::string> args { input, "--size", "160x120", "-o", (out_dir / "f%02d.png").string() };
        if (c.quiet)
            args.push_back ("--quiet");
        run_setup setup;
        setup.wrapper = c.wrapper;
        const auto run = run_renderer (args, setup);
        ASSERT_EQ (run.exit_code, 0) << c.name << ": " << run.err;
        EXPECT_EQ (files_in (out_dir).size(), 30u) << c.name;

        if (c.quiet)
        {
            EXPECT_EQ (run.err, "");
        }
        else if (c.wrapper.empty())
        {
            std::vector<std::string> lines;
            std::stringstream in (run.err);
            for (std::string line; std::getline (in, line);)
                lines.push_back (line);
            ASSERT_EQ (lines.size(), 20u) << run.err;
            int last_percent = 0;
            for (const auto& line : lines)
            {
                ASSERT_EQ (line.rfind ("korva-render: ", 0), 0u) << line;
                const int percent = std::stoi (line.substr (14));
                EXPECT_GT (percent, last_percent) << line;
                EXPECT_NE (line.find (" elapsed  "), std::string::npos) << line;
                EXPECT_NE (line.find (" left  "), std::string::npos) << line;
                EXPECT_NE (line.find ("x real time"), std::string::npos) << line;
                last_percent = percent;
            }
            EXPECT_EQ (lines.back().substr (0, 34), "korva-render: 100 %  30/30 frames ");
        }
        else
        {
            EXPECT_NE (run.err.find ('\r'), std::string::npos) << run.err;
            EXPECT_NE (run.err.find ("] 100 %  30/30 frames  "), std::string::npos) << run.err;
            for (const char* figure : { " elapsed  ", " left  ", "x real time" })
                EXPECT_NE (run.err.find (figure), std::string::npos) << figure << " in " << run.err;
            EXPECT_EQ (run.err.find ("korva-render: "), std::string::npos) << "no plain lines: " << run.err;
            EXPECT_EQ (std::count (run.err.begin(), run.err.end(), '\n'), 1) << "the line is ended once: " << run.err;
        }
        std::ifstream first (out_dir / "f01.png", std::ios::binary);
        first_frames.emplace_back (std::istreambuf_iterator<char> (first), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ (first_frames[0], first_frames[1]);
    EXPECT_EQ (first_frames[0], first_frames[2]);
}

TEST_F (Renderer, EverySampleShowsABurstInTheFrameThatHoldsIt)
{
    // Silence with one turn of a 1 kHz circle (1 ms) at a place within the
    // span of frame 12 (11/30 s to 12/30 s). With --every-sample it shows in
    // frame 12, in XY and in time mode, and not in frame 11; without it, the
    // editor's window of the newest 3.8 ms of each frame misses a burst early
    // in the frame, in every frame, and catches one at its end.
    constexpr long frame_start = 17600, frame_length = 1600, burst = 48;
    auto lit = [] (const juce::Image& frame, const juce::Image& silent) {
        int count = 0;
        for (int y = 16; y < 464; y += 8)
            for (int x = 16; x < 624; x += 8)
            {
                if (std::abs (y + 4 - 240) < 24)
                    continue; // where silence draws: a dot in XY mode, a line in time mode that comes and goes with the sweeps
                count += mean_brightness (frame, { x, y, 8, 8 }) > mean_brightness (silent, { x, y, 8, 8 }) + 0.04f ? 1 : 0;
            }
        return count;
    };
    struct case_
    {
        double where; // of the frame's span, where the burst begins
        const char* mode;
        bool every_sample;
        bool shown; // in frame 12 (and in no frame before)
    };
    const std::vector<case_> cases {
        { 0.0, "xy=On", true, true },   { 0.3, "xy=On", true, true },   { 0.6, "xy=On", true, true },
        { 0.97, "xy=On", true, true },  { 0.0, "xy=Off", true, true },  { 0.3, "xy=Off", true, true },
        { 0.6, "xy=Off", true, true },  { 0.97, "xy=Off", true, true }, { 0.1, "xy=On", false, false },
        { 0.97, "xy=On", false, true },
    };
    for (const auto& c : cases)
    {
        const long onset = frame_start + (long) std::lround (c.where * frame_length);
        ASSERT_LE (onset + burst, frame_start + frame_length);
        const auto name = std::string ("burst-") + (c.every_sample ? "every-" : "window-") + (c.mode + 3) + "-"
                        + std::to_string ((int) std::lround (c.where * 100));
        const auto input = wav (name + ".wav", 0.5, [&] (int ch, long n) {
            if (n < onset || n >= onset + burst)
                return 0.0f;
            const double phase = 2.0 * M_PI * (double) (n - onset) / (double) burst;
            return (float) (0.6 * (ch == 0 ? std::sin (phase) : -std::cos (phase)));
        });
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        std::vector<std::string> args { input, "--size", "640x480", "--set", c.mode, "-o", (out_dir / "f%03d.png").string() };
        if (c.every_sample)
            args.push_back ("--every-sample");
        const auto run = run_renderer (args);
        ASSERT_EQ (run.exit_code, 0) << run.err;
        const auto frames = files_in (out_dir); // f001.png is frame 0
        ASSERT_EQ (frames.size(), 15u);
        const auto silent = load_png (frames[10]);
        const auto frame = load_png (frames[12]);
        fs::copy_file (frames[12], fs::current_path() / ("render-" + name + ".png"), fs::copy_options::overwrite_existing);
        EXPECT_EQ (lit (load_png (frames[11]), silent), 0) << name << ": nothing before the burst";
        if (c.shown)
            EXPECT_GE (lit (frame, silent), 8) << name;
        else
            for (int n = 12; n < 15; ++n)
                EXPECT_LT (lit (load_png (frames[(size_t) n]), silent), 2) << name << " in frame " << n;
    }
}

TEST_F (Renderer, EverySampleLightsACircleAllRound)
{
    // A 200 Hz circle takes 5 ms a turn: the editor's window of 3.8 ms
    // leaves an arc dark in every frame, --every-sample draws every turn.
    const auto input = wav ("circle.wav", 0.6, playback_test::circle (200.0, 48000));
    auto ring = [] (const juce::Image& frame) {
        // The brightest pixel across the ring, at 72 places round it.
        std::vector<float> around;
        for (int i = 0; i < 72; ++i)
        {
            // Between the graticule's centre lines, which darken the trace.
            const float a = 2.0f * (float) M_PI * ((float) i + 0.5f) / 72.0f;
            float best = 0.0f;
            for (float r = 110.0f; r <= 130.0f; r += 0.5f)
                best = std::max (best, frame.getPixelAt ((int) std::lround (320.0f + r * std::cos (a)),
                                                         (int) std::lround (240.0f + r * std::sin (a)))
                                           .getPerceivedBrightness());
            around.push_back (best);
        }
        return std::make_pair (*std::min_element (around.begin(), around.end()), *std::max_element (around.begin(), around.end()));
    };
    for (bool every : { true, false })
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        std::vector<std::string> args { input, "--size", "640x480", "--set", "xy=On" };
        if (every)
            args.push_back ("--every-sample");
        const auto [dimmest, brightest] = ring (render_last_frame (args, every ? "circle-every-sample" : "circle-window"));
        if (every)
        {
            EXPECT_GT (dimmest, 0.8f * brightest) << "lit all round";
        }
        else
        {
            EXPECT_LT (dimmest, 0.6f * brightest) << "the editor's window leaves a dark arc";
        }
    }
}

TEST_F (Renderer, CirclesStayRoundAndDivisionsKeepTheirShapeAtAnySize)
{
    // A circle of amplitude 0.5 at every size: its width and height along
    // rays from the display's centre agree within 2 %, and it takes the same
    // share of the graticule as at 4:3. The graticule's lines are found as
    // dips in the face's brightness across a band clear of the circle (near
    // the face's top for the columns, its left for the rows); their spacing
    // across and down keeps the 4:3 face's proportion, and the graticule
    // spans the display's height (wide) or width (tall).
    const auto input = wav ("round.wav", 0.3, playback_test::circle (200.0, 48000));
    struct case_
    {
        int width, height;
        bool banner;
    };
    struct measured
    {
        float width = 0, height = 0, across = 0, down = 0, face_height = 0;
    };

    /** Positions of the dark lines in a brightness profile. */
    auto dips = [] (const std::vector<float>& profile) {
        std::vector<float> darkness (profile.size(), 0.0f);
        for (size_t i = 0; i < profile.size(); ++i)
        {
            float light = 0.0f;
            for (size_t k = (size_t) std::max (0, (int) i - 8); k < std::min (profile.size(), i + 9); ++k)
                light = std::max (light, profile[k]);
            darkness[i] = light - profile[i];
        }
        const float deepest = *std::max_element (darkness.begin(), darkness.end());
        std::vector<float> found;
        for (size_t i = 2; i + 2 < darkness.size(); ++i)
        {
            if (darkness[i] < 0.4f * deepest || darkness[i] < darkness[i - 1] || darkness[i] <= darkness[i + 1])
                continue;
            float weight = 0.0f, sum = 0.0f;
            for (size_t k = i - 2; k <= i + 2; ++k)
            {
                weight += darkness[k];
                sum += darkness[k] * (float) k;
            }
            found.push_back (sum / weight);
        }
        return found;
    };
    auto spacing = [] (const std::vector<float>& lines) {
        std::vector<float> gaps;
        for (size_t i = 1; i < lines.size(); ++i)
            gaps.push_back (lines[i] - lines[i - 1]);
        if (gaps.empty())
            return 0.0f;
        std::sort (gaps.begin(), gaps.end());
        return gaps[gaps.size() / 2];
    };

    auto measure = [&] (const case_& c) {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        const auto name = std::to_string (c.width) + "x" + std::to_string (c.height) + (c.banner ? "-banner" : "");
        std::vector<std::string> args { input, "--size", std::to_string (c.width) + "x" + std::to_string (c.height),
                                        "--set", "xy=On", "--set", "timexy=0.6", "--set", "value=1" };
        if (c.banner)
            args.push_back ("--banner");
        const auto frame = render_last_frame (args, "round-" + name);
        measured m;
        if (frame.isNull())
            return m;
        // The banner strip is the editor's 21 rows at 533 pixels wide, scaled.
        const int display_height = c.height - (c.banner ? (int) std::floor (21.0f * (float) c.width / 533.0f) : 0);
        const float face_width = std::min ((float) c.width, display_height * 4.0f / 3.0f);
        m.face_height = face_width * 0.75f;

        // The ring along rays a little off the centre lines (which darken
        // the trace), searched from half to one and a half times the radius
        // a full-scale figure of 0.5 has on the face, clear of the face's
        // bright edges.
        const juce::Point<float> centre { c.width / 2.0f, display_height / 2.0f };
        const float radius = m.face_height / 4.0f;
        // Where the ring crosses a ray: the centre of the part of the ray's
        // brightness that stands above half the way from the face (the
        // ray's median: most of it is face, and the graticule's dark lines
        // must not count as the face) to the ray's peak, so that the trace's
        // width and its soft glow count the same across as down (a
        // brightest pixel alone jumps by a pixel or two between rays on a
        // small picture).
        auto ring_at = [&] (float angle) {
            std::vector<std::pair<float, float>> ray;
            for (float r = 0.5f * radius; r < 1.5f * radius; r += 0.25f)
                ray.emplace_back (r, frame.getPixelAt ((int) std::lround (centre.x + r * std::cos (angle)),
                                                       (int) std::lround (centre.y + r * std::sin (angle)))
                                         .getPerceivedBrightness());
            std::vector<float> levels;
            for (const auto& [r, b] : ray)
                levels.push_back (b);
            std::nth_element (levels.begin(), levels.begin() + (long) levels.size() / 2, levels.end());
            const float face = levels[levels.size() / 2];
            const float high = *std::max_element (levels.begin(), levels.end());
            const float half = (face + high) / 2.0f;
            float weight = 0.0f, sum = 0.0f;
            for (const auto& [r, b] : ray)
                if (b > half)
                {
                    weight += b - half;
                    sum += (b - half) * r;
                }
            return weight > 0.0f ? sum / weight : 0.0f;
        };
        // Each extent is the mean over rays a little to either side of the
        // centre lines (which darken the trace where they cross it).
        auto extent = [&] (float axis) {
            float total = 0.0f;
            for (float off : { -0.25f, -0.15f, 0.15f, 0.25f })
                total += ring_at (axis + off) + ring_at (axis + (float) M_PI + off);
            return total / 4.0f;
        };
        m.width = extent (0.0f);
        m.height = extent ((float) M_PI / 2.0f);
        const int face_left = (int) std::lround ((c.width - face_width) / 2.0f);
        const int face_top = (int) std::lround ((display_height - m.face_height) / 2.0f);
        std::vector<float> columns, rows;
        for (int x = 0; x < c.width; ++x)
            columns.push_back (mean_brightness (frame, { x, face_top + (int) (0.06f * m.face_height), 1, (int) (0.12f * m.face_height) }));
        for (int y = 0; y < display_height; ++y)
            rows.push_back (mean_brightness (frame, { face_left + (int) (0.06f * face_width), y, (int) (0.16f * face_width), 1 }));
        const auto across = dips (columns), down = dips (rows);
        m.across = spacing (across);
        m.down = spacing (down);
        EXPECT_GE (across.size(), 9u) << name << ": the graticule's columns";
        EXPECT_GE (down.size(), 7u) << name << ": the graticule's rows";
        if (! across.empty() && ! down.empty())
        {
            // The outer lines stand in from the face's edges as in the image
            // (29.5 of 800 and 11.5 of 600): none lie in a margin.
            EXPECT_NEAR (across.front(), face_left + 29.5f / 800.0f * face_width, 0.01f * face_width) << name;
            EXPECT_NEAR (down.front(), face_top + 11.5f / 600.0f * m.face_height, 0.01f * m.face_height) << name;
        }
        return m;
    };

    const auto reference = measure ({ 1280, 960, false });
    ASSERT_GT (reference.down, 0.0f);
    EXPECT_NEAR (reference.width / reference.height, 1.0f, 0.02f);
    for (const auto& c : { case_ { 1920, 1080, false }, case_ { 960, 960, false }, case_ { 540, 960, false },
                           case_ { 640, 480, true } })
    {
        const auto name = std::to_string (c.width) + "x" + std::to_string (c.height) + (c.banner ? " with the banner" : "");
        const auto m = measure (c);
        ASSERT_GT (m.height, 0.0f) << name;
        ASSERT_GT (m.down, 0.0f) << name;
        EXPECT_NEAR (m.width / m.height, 1.0f, 0.02f) << name << ": width " << m.width << ", height " << m.height;
        EXPECT_NEAR ((m.across / m.down) / (reference.across / reference.down), 1.0f, 0.02f)
            << name << ": divisions " << m.across << " across, " << m.down << " down";
        EXPECT_NEAR ((m.height / m.down) / (reference.height / reference.down), 1.0f, 0.03f)
            << name << ": the circle's share of the graticule";
        EXPECT_NEAR (m.down / m.face_height, reference.down / reference.face_height, 0.02f * reference.down / reference.face_height)
            << name << ": the graticule fills the face";
    }
}
