// korva-render run as a user runs it, with no display: the figures in its
// frames measured, the video checked with ffprobe, the same frames from the
// same input, and every bad input answered with a message and an exit code,
// leaving nothing half-written behind. Frames checked are kept as
// build/tests/render-*.png.

#include "KorvaAudioProcessor.h"
#include "pixel_checks.h"
#include "processor_fixture.h"
#include "render_run.h"
#include "sound_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>

using namespace render_test;
namespace fs = std::filesystem;

namespace
{
// Runs korva-render on generated sounds and measures the files it writes. The fixture owns a sound
// folder with an output folder inside it; a test writes an input there, renders through
// render_last_frame or run_renderer, and probes the resulting pixels, streams or error text.
// Positions are worked out from the input's amplitude and the picture size, so a change to either
// must be carried into the expected numbers. Tests that render several times into the same folder
// empty it in between, because both the last frame and the check for leftovers depend on what the
// folder holds.
class Renderer : public testing::Test
{
protected:
    playback_test::sound_folder sounds;
    // Built from sounds.root, so it must stay declared after `sounds`: members are initialised in
    // order of declaration.
    fs::path out_dir = sounds.root / "out";

    void SetUp() override { fs::create_directories (out_dir); }

    // Writes a stereo float file, so amplitudes reach the renderer without being rounded to
    // integers. The signal is called with a channel and a frame number; 0.5 seconds at 48000 gives
    // 24000 frames.
    std::string wav (const std::string& name, double seconds, const playback_test::signal& s, int rate = 48000)
    {
        return sounds.write (name, SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate, 2, (long) (seconds * rate), s);
    }

    /** Renders to numbered PNGs and returns the last frame. */
    juce::Image render_last_frame (std::vector<std::string> args, const std::string& keep_as)
    {
        args.push_back ("-o");
        // Four padded digits keep the order of names equal to the order of frames up to 9999,
        // which is what makes the final name the last frame.
        args.push_back ((out_dir / "f%04d.png").string());
        const auto run = run_renderer (args);
        EXPECT_EQ (run.exit_code, 0) << run.err;
        const auto frames = files_in (out_dir);
        // A failed render gives an invalid image here instead of taking back() of an empty list;
        // the caller's size or brightness checks then fail.
        if (frames.empty())
            return {};
        const auto image = load_png (frames.back());
        // Kept outside out_dir, which the tests clear between cases. `keep_as` must differ between
        // cases, or a later frame replaces an earlier one.
        fs::copy_file (frames.back(), fs::current_path() / ("render-" + keep_as + ".png"), fs::copy_options::overwrite_existing);
        return image;
    }
};

/** Along a ray from `centre`, the distance of the brightest pixel. */
float brightest_along (const juce::Image& image, juce::Point<float> centre, float angle, float max_radius)
{
    // Below any real brightness, so that the first pixel is taken even when it is black. An evenly
    // coloured ray therefore answers 5, its starting radius, and not 0.
    float best = -1.0f, at = 0.0f;
    // Half-pixel steps visit some pixels twice, which does no harm: only a strictly brighter pixel
    // moves the answer, so of equal ones the innermost wins. The caller must keep the ray inside
    // the picture; 200 pixels from the middle of a 480-row picture reaches rows 40 to 440.
    for (float r = 5.0f; r < max_radius; r += 0.5f)
    {
        const int x = (int) std::lround (centre.x + r * std::cos (angle));
        const int y = (int) std::lround (centre.y + r * std::sin (angle));
        const float b = image.getPixelAt (x, y).getPerceivedBrightness();
        if (b > best)
        {
            best = b;
            at = r;
        }
    }
    return at;
}

/** The row whose brightness is highest within a band of columns. */
int brightest_row (const juce::Image& image, int x0, int x1)
{
    int best_row = 0;
    float best = -1.0f;
    for (int y = 0; y < image.getHeight(); ++y)
    {
        const float b = mean_brightness (image, { x0, y, x1 - x0, 1 });
        // Strictly greater, so the topmost of equally bright rows wins and a black picture answers
        // row 0. Tests expecting a row far from 0 therefore also fail on an empty picture.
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
    // The length is passed along because the state ends in a zero byte, which a string built from
    // the pointer alone would drop.
    const auto state_file = sounds.write_bytes ("xy.state", std::string ((const char*) state.getData(), state.getSize()));
    const auto program = saved.get_preset_text (saved.getCurrentProgram(), ',').toStdString();

    struct case_
    {
        const char* name;
        double amplitude;
        std::vector<std::string> settings;
    };
    // All four cases must give the same ring. For \"gain\", 6 dB is a factor of 10^(6/20) = 1.995,
    // so 0.25 becomes 0.499 and the radius 119.7 pixels, well inside the tolerances below.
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
            // 200 Hz is 240 samples a turn, so a thirtieth of a second, 1600 samples, goes round
            // more than six times and every angle of the ring is drawn.
            const double phase = 2.0 * M_PI * 200.0 * (double) n / 48000.0;
            return (float) (c.amplitude * (ch == 0 ? std::sin (phase) : std::cos (phase)));
        });
        std::vector<std::string> args { input, "--size", "640x480" };
        args.insert (args.end(), c.settings.begin(), c.settings.end());
        const auto frame = render_last_frame (args, std::string ("xy-circle-") + c.name);
        // Asserted, not expected: the fixed pixel positions below mean nothing at another size,
        // and a render without frames also stops here.
        ASSERT_EQ (frame.getWidth(), 640) << c.name;
        ASSERT_EQ (frame.getHeight(), 480) << c.name;

        // The ring's edge along rays from the picture's centre; opposite rays
        // give the centre, their sum the diameter.
        const juce::Point<float> middle { 320.0f, 240.0f };
        float radius_sum = 0.0f, worst_offset = 0.0f;
        // Eight diameters over half a turn, 22.5 degrees apart, give sixteen points on the ring.
        for (int i = 0; i < 8; ++i)
        {
            const float a = (float) M_PI * (float) i / 8.0f;
            const float there = brightest_along (frame, middle, a, 200.0f);
            const float back = brightest_along (frame, middle, a + (float) M_PI, 200.0f);
            radius_sum += (there + back) / 2.0f;
            // Half the difference is the shift along this diameter. A ring moved 2 pixels to the
            // right gives 122 and 118 at angle 0: the radius still comes out as 120, while the
            // offset shows the 2.
            worst_offset = std::max (worst_offset, std::abs (there - back) / 2.0f);
            EXPECT_NEAR ((there + back) / 2.0f, 120.0f, 4.0f) << c.name << " at angle " << a;
        }
        // Tighter than the 4 pixels allowed to a single diameter: scatter between rays averages
        // out, a wrong scale does not.
        EXPECT_NEAR (radius_sum / 8.0f, 120.0f, 2.5f) << c.name;
        EXPECT_LE (worst_offset, 2.5f) << c.name << ": the ring's centre is the picture's";
        // The small square lies on the ring's right edge, at x = 320 + 120 = 440. The middle must
        // be clearly darker, so a filled disc fails even if its rim is brightest.
        EXPECT_LT (mean_brightness (frame, { 310, 230, 20, 20 }), mean_brightness (frame, { 438, 238, 4, 4 }) - 0.2f) << c.name;
    }
}

TEST_F (Renderer, FlipYTurnsXyFiguresUpsideDown)
{
    // A short horizontal line at right = +0.4: the editor draws it below the
    // centre, --flip-y above, 0.4 × 240 = 96 pixels away.
    const auto input = wav ("line.wav", 0.5, [] (int c, long n) {
        // The left channel swings 0.3 × 240 = 72 pixels either side of x = 320, so the line spans
        // columns 248 to 392 and fully covers the band from 300 to 340 measured below.
        return c == 0 ? 0.3f * (float) std::sin (2.0 * M_PI * 100.0 * (double) n / 48000.0) : 0.4f;
    });
    struct case_
    {
        bool flip;
        int expected_row;
    };
    // Row numbers grow downwards, so 336 is below the centre and 144 above it.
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

    int high = 0, low = 0;
    // Columns 40, 80 and so on to 560, which makes the 14 that the sum below expects.
    for (int x = 40; x < 600; x += 40)
    {
        const int row = brightest_row (frame, x, x + 2);
        // Row 120 is 240 - 0.5 × 240 and row 360 is 240 + 0.5 × 240. No row is near both, so a
        // column counts at most once.
        high += std::abs (row - 120) <= 3 ? 1 : 0;
        low += std::abs (row - 360) <= 3 ? 1 : 0;
    }
    EXPECT_EQ (high + low, 14) << "every column's brightest row is on one of the two levels";
    // The sum alone would accept a flat line at one level; at least three columns on each show
    // that the wave alternates.
    EXPECT_GE (high, 3);
    EXPECT_GE (low, 3);
    // Five rows around the upper level against twenty around the middle: the steep crossings may
    // leave light there, but much less than the flat parts.
    EXPECT_GT (mean_brightness (frame, { 40, 118, 560, 5 }), mean_brightness (frame, { 40, 230, 560, 20 }) + 0.1f);
}

TEST_F (Renderer, SameInputGivesTheSameFramesByteForByte)
{
    const auto input = wav ("circle.wav", 0.5, playback_test::circle (330.0, 48000));
    // Each render has a folder of its own, so the second cannot pass by finding the first one's
    // files.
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
    // Checked before the indexing below, which needs fifteen entries.
    ASSERT_EQ (first.size(), 15u) << "half a second at 30 frames a second";
    // Compared inside EXPECT_TRUE, so a failure does not print the bytes of whole PNG files.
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
    // 88200 frames at 44100 are two seconds, hence 50 frames at 25 a second and 48 at 24.
    const auto input = sounds.write ("circle.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 88200,
                                     playback_test::circle (220.0, 44100));
    for (const auto& c : { case_ { "v.mp4", 25, 2.0, 50 }, case_ { "v.mkv", 24, 2.0, 48 } })
    {
        const auto video = (out_dir / c.name).string();
        const auto run = run_renderer ({ input, "--size", "320x240", "--fps", std::to_string (c.fps), "-o", video });
        ASSERT_EQ (run.exit_code, 0) << run.err;
        EXPECT_EQ (files_in (out_dir).size(), 1u) << "nothing but the video is left beside it";

        // With -count_frames ffprobe decodes the stream and reports the frames it really found in
        // nb_read_frames, instead of a number stored in the container.
        const auto streams = command_output ({ "ffprobe", "-v", "error", "-count_frames", "-show_entries",
                                               "stream=codec_type,codec_name,r_frame_rate,nb_read_frames,width,height",
                                               "-show_entries", "format=duration", "-of", "default=noprint_wrappers=1", video });
        EXPECT_NE (streams.find ("codec_name=h264"), std::string::npos) << streams;
        EXPECT_NE (streams.find ("codec_type=audio"), std::string::npos) << streams;
        EXPECT_NE (streams.find ("r_frame_rate=" + std::to_string (c.fps) + "/1"), std::string::npos) << streams;
        // The line end closes the number, so that 50 does not also match 500.
        EXPECT_NE (streams.find ("nb_read_frames=" + std::to_string (c.frames) + "\n"), std::string::npos) << streams;
        EXPECT_NE (streams.find ("width=320"), std::string::npos) << streams;
        const auto at = streams.find ("duration=");
        ASSERT_NE (at, std::string::npos) << streams;
        // The 9 skips the length of \"duration=\", and stod stops at the line end. Duration is
        // requested for the format alone, so the first match is the whole file's.
        EXPECT_NEAR (std::stod (streams.substr (at + 9)), c.seconds, 0.1) << streams;
        // The next case expects exactly one file in the folder.
        fs::remove (video);
    }
}

TEST_F (Renderer, BadInputsSayWhatIsWrongAndLeaveNothing)
{
    const auto input = wav ("tone.wav", 0.2, playback_test::circle (200.0, 48000));
    const auto text = sounds.write_bytes ("notes.txt", "not audio at all\n");
    const auto bad_state = sounds.write_bytes ("bad.state", "this is no saved state\n");
    const auto video = (out_dir / "v.mp4").string();
    const auto frames = (out_dir / "f%03d.png").string();

    struct case_
    {
        std::vector<std::string> args;
        int exit_code;
        const char* message;
    };
    // The exit code tells the kind of fault: 2 for the command line itself, 3 for the sound, 4 for
    // a setting, program or state, 5 for the output. Settings are matched by case, as \"On\" works
    // in other tests and \"OFF\" is refused here. One output path treats the input file as a
    // folder, which no file system can satisfy.
    const std::vector<case_> cases {
        { { "/no/such/file.wav", "-o", video }, 3, "cannot read /no/such/file.wav" },
        { { text, "-o", video }, 3, "cannot read" },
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
        { { input, "-o", video, "--size", "63x480" }, 2, "--size 63x480 is out of range" },
        { { input, "-o", video, "--size", "640x7681" }, 2, "out of range" },
        { { input, "-o", video, "--size", "640by480" }, 2, "--size takes WIDTHxHEIGHT" },
        { { input, "-o", video, "--fps", "0" }, 2, "--fps 0 is out of range" },
        { { input, "-o", video, "--fps", "241" }, 2, "--fps 241 is out of range" },
        { { input, "-o", video, "--fps" }, 2, "--fps needs a value" },
        { { input, "-o", (out_dir / "video.avi").string() }, 2, "must end in .mp4, .mkv or a numbered .png" },
        { { input, "-o", (out_dir / "frame.png").string() }, 2, "needs one frame number" },
        { { input }, 2, "no output given" },
        { { input, "-o", frames, "--frobnicate" }, 2, "unknown option --frobnicate" },
    };
    for (const auto& c : cases)
    {
        const auto run = run_renderer (c.args);
        // The cases have no names, so the whole command line identifies one in a failure.
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        EXPECT_EQ (run.exit_code, c.exit_code) << shown << "\n" << run.err;
        EXPECT_NE (run.err.find (c.message), std::string::npos) << shown << "\n" << run.err;
        EXPECT_EQ (std::count (run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list. The folder is not cleared between cases: one leftover makes the following cases
        // fail too.
        EXPECT_TRUE (files_in (out_dir).empty()) << shown << "left " << files_in (out_dir).front();
    }
}

TEST_F (Renderer, InterruptedRenderLeavesNoHalfWrittenFile)
{
    // Stopped with Ctrl-C while the video's temporary file is being written,
    // or after a few frames: no video and no partial frame remain.
    const auto input = wav ("long.wav", 30.0, playback_test::circle (200.0, 48000));
    auto has_part_file = [this] {
        for (const auto& f : files_in (out_dir))
            if (f.filename().string().find (".part") != std::string::npos)
                return true;
        return false;
    };
    // The third frame's presence means that the render is under way and has already written files
    // that may stay.
    auto has_frames = [this] { return fs::exists (out_dir / "f0003.png"); };
    struct case_
    {
        std::string output;
        std::function<bool()> ready;
    };
    for (const auto& c : { case_ { (out_dir / "v.mkv").string(), has_part_file },
                           case_ { (out_dir / "f%04d.png").string(), has_frames } })
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        const auto run = interrupt_renderer ({ input, "--size", "320x240", "-o", c.output }, c.ready);
        // 130 is the shell convention for a program ended by Ctrl-C: 128 plus signal number 2.
        EXPECT_EQ (run.exit_code, 130) << run.err;
        EXPECT_NE (run.err.find ("interrupted"), std::string::npos) << run.err;
        for (const auto& f : files_in (out_dir))
        {
            const auto name = f.filename().string();
            EXPECT_EQ (name.find (".part"), std::string::npos) << "left " << name;
            // Finished frames may remain, but no video: v.mkv has no \".png\" in its name and
            // would fail here.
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
    // 0.1 seconds at 30 frames a second are the three frames, so the scroll is 3 × 0.0005 =
    // 0.0015. The height is 400 rows of display plus the 21 of the strip.
    const auto with_banner = render_last_frame ({ input, "--size", "533x421", "--banner" }, "banner");
    EXPECT_EQ (banner_mismatch (with_banner, 3 * 0.0005f), "");

    fs::remove_all (out_dir);
    fs::create_directories (out_dir);
    const auto without = render_last_frame ({ input, "--size", "533x421" }, "no-banner");
    // Also shows that banner_mismatch can tell a picture without the strip, so the empty answer
    // above carries weight.
    EXPECT_NE (banner_mismatch (without, 3 * 0.0005f), "") << "by default the display fills the picture";
}

TEST_F (Renderer, FrameRateChangesNeitherPersistenceNorBrightness)
{
    // The phosphor keeps 30 % a thirtieth of a second at any rate, and the
    // strips are drawn fainter at more frames a second: a steady circle looks
    // the same at 10, 30 and 60 frames a second (within what the grain and
    // the audio falling differently into frames change).
    const auto input = wav ("circle.wav", 1.0, playback_test::circle (200.0, 48000));
    auto frame_at = [&] (int fps) {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
        return render_last_frame ({ input, "--size", "640x480", "--fps", std::to_string (fps), "--set", "xy=On",
                                    "--set", "timexy=0.6" },
                                  "fps-" + std::to_string (fps));
    };
    // Mean brightness of sixteen 5 × 5 squares centred on a ring of 120 pixels. Subtracting 2 puts
    // the computed point in the middle of its square.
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

    const auto at_30 = frame_at (30);
    // For 30 % to remain after a thirtieth of a second, one frame must keep about 55 % at 60 a
    // second (the square root of 0.3) and 2.7 % at 10 (0.3 cubed). A fixed factor per frame would
    // change the picture with the rate.
    for (int fps : { 10, 60 })
    {
        const auto frame = frame_at (fps);
        const auto d = compare_pictures (at_30, frame);
        EXPECT_LT (d.worst_face_block, 4.0f / 255.0f) << fps;
        EXPECT_GT (d.trace_overlap, 0.85f) << fps;
        EXPECT_NEAR (ring (frame), ring (at_30), 0.04f) << fps;
    }
}
