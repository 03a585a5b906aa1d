// korva-render.exe, the renderer cross-built for Windows, run under wine as a
// user runs it, with Windows names (Z:\...) for its files: its frames of a
// circle measured like the Linux renderer's and compared with the Linux
// renderer's frames of the same input, and its video path against a stand-in
// ffmpeg.exe (cross-built, tests/windows/host/stand_in_encoder.c) that records
// its arguments and the bytes it reads: found beside korva-render.exe, on
// PATH or named with --ffmpeg, and a missing or failing one answered with one
// line, exit code 6 and nothing left behind.

#include "figure_checks.h"
#include "pixel_checks.h"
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
/** A Unix path by the name wine's drive Z: gives it. */
std::string windows_name (const fs::path& path)
{
    auto name = "Z:" + fs::absolute (path).string();
    for (auto& c : name)
        if (c == '/')
            c = '\\';
    return name;
}

std::string read_file (const fs::path& path)
{
    std::ifstream in (path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/** The arguments the stand-in recorded, its own name first. */
std::vector<std::string> recorded_arguments (const fs::path& record)
{
    const auto text = read_file (record / "arguments");
    std::vector<std::string> arguments;
    size_t start = 0;
    for (size_t end; (end = text.find ('\0', start)) != std::string::npos; start = end + 1)
        arguments.push_back (text.substr (start, end - start));
    return arguments;
}

/** The text after `option` in an argument vector, or "" when it is not there. */
std::string value_after (const std::vector<std::string>& arguments, const std::string& option)
{
    for (size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == option)
            return arguments[i + 1];
    return "";
}

class WindowsRenderer : public testing::Test
{
protected:
    playback_test::sound_folder sounds;
    fs::path out_dir = sounds.root / "out";
    /** A folder that korva-render.exe is copied into, alone or with an ffmpeg.exe. */
    fs::path program_dir = sounds.root / "program";

    void SetUp() override
    {
        fs::create_directories (out_dir);
        fs::create_directories (program_dir);
        fs::copy_file (KORVA_WINDOWS_RENDER_PATH, program_dir / "korva-render.exe");
    }

    std::string circle_wav (const std::string& name, double seconds)
    {
        return sounds.write (name, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, (long) (seconds * 48000),
                             playback_test::circle (200.0, 48000));
    }

    /** The renderer under wine, on the test's display (WGL needs one), with
        these variables besides wine's own. */
    run_setup under_wine (std::vector<std::string> environment = {})
    {
        run_setup setup;
        setup.wrapper = { "/usr/lib/wine/wine64" };
        setup.program = (program_dir / "korva-render.exe").string();
        setup.environment = { "WINEPREFIX=" KORVA_WINE_PREFIX, "WINESERVER=/usr/lib/wine/wineserver64", "WINEARCH=win64",
                              "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml=" };
        if (const char* display = std::getenv ("DISPLAY"))
            setup.environment.push_back (std::string ("DISPLAY=") + display);
        setup.environment.insert (setup.environment.end(), environment.begin(), environment.end());
        return setup;
    }

    void empty_out_dir()
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
    }
};
} // namespace

TEST_F (WindowsRenderer, CircleInXyModeHasItsRadiusAndCentre)
{
    // As on Linux: a sine and a cosine of 0.5 at 0 dB, a circle of 120
    // pixels around the centre of a 640 x 480 picture.
    const auto input = circle_wav ("circle.wav", 0.5);
    const auto run = run_renderer ({ windows_name (input), "--size", "640x480", "--set", "xy=On", "--set", "timexy=0.6",
                                     "-o", windows_name (out_dir / "f%03d.png") },
                                   under_wine());
    ASSERT_EQ (run.exit_code, 0) << run.err;
    EXPECT_EQ (run.err, "");
    const auto frames = files_in (out_dir);
    ASSERT_EQ (frames.size(), 15u) << "half a second at 30 frames a second";
    const auto frame = load_png (frames.back());
    fs::copy_file (frames.back(), fs::current_path() / "windows-render-xy-circle.png", fs::copy_options::overwrite_existing);
    ASSERT_EQ (frame.getWidth(), 640);
    ASSERT_EQ (frame.getHeight(), 480);

    const auto ring = measure_ring (frame, { 320.0f, 240.0f }, 200.0f);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR (ring.radii[i], 120.0f, 4.0f) << "at angle " << i << " pi / 8";
    EXPECT_NEAR (ring.mean_radius, 120.0f, 2.5f);
    EXPECT_LE (ring.worst_offset, 2.5f) << "the ring's centre is the picture's";
    EXPECT_LT (mean_brightness (frame, { 310, 230, 20, 20 }), mean_brightness (frame, { 438, 238, 4, 4 }) - 0.2f);
}

TEST_F (WindowsRenderer, FramesAreTheLinuxRenderersPixelForPixel)
{
    // The same input and options through the Linux renderer (EGL) and the
    // Windows one (WGL under wine), both drawn by Mesa's llvmpipe: the same
    // pixels in every frame, in XY and in time mode, with the banner strip.
    const auto input = circle_wav ("circle.wav", 0.3);
    for (const auto* mode : { "xy=On", "xy=Off" })
    {
        const std::vector<std::string> options { "--size", "320x240", "--banner", "--set", mode };
        auto with = [&] (std::vector<std::string> head) {
            head.insert (head.end(), options.begin(), options.end());
            return head;
        };
        fs::create_directories (out_dir / "linux");
        fs::create_directories (out_dir / "windows");
        const auto on_linux = run_renderer (with ({ input, "-o", (out_dir / "linux" / "f%02d.png").string() }));
        ASSERT_EQ (on_linux.exit_code, 0) << on_linux.err;
        const auto on_windows = run_renderer (with ({ windows_name (input), "-o", windows_name (out_dir / "windows" / "f%02d.png") }),
                                              under_wine());
        ASSERT_EQ (on_windows.exit_code, 0) << on_windows.err;

        const auto linux_frames = files_in (out_dir / "linux");
        const auto windows_frames = files_in (out_dir / "windows");
        ASSERT_EQ (linux_frames.size(), 9u) << mode;
        ASSERT_EQ (windows_frames.size(), linux_frames.size()) << mode;
        for (size_t i = 0; i < linux_frames.size(); ++i)
        {
            const auto a = load_png (linux_frames[i]), b = load_png (windows_frames[i]);
            ASSERT_EQ (a.getBounds(), b.getBounds()) << mode << " frame " << i + 1;
            int differing = 0;
            for (int y = 0; y < a.getHeight(); ++y)
                for (int x = 0; x < a.getWidth(); ++x)
                    differing += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
            EXPECT_EQ (differing, 0) << mode << " frame " << i + 1 << ": pixels that differ";
        }
        fs::copy_file (windows_frames.back(), fs::current_path() / (std::string ("windows-render-") + mode + ".png"),
                       fs::copy_options::overwrite_existing);
        empty_out_dir();
    }
}

TEST_F (WindowsRenderer, VideoGoesThroughFfmpegExeBesideItOnPathOrNamed)
{
    // ffmpeg.exe beside korva-render.exe, in a folder on PATH, or named with
    // --ffmpeg: each is started with the encoder's arguments and gets every
    // frame's bytes on its standard input; the video it writes under the
    // temporary name is put in place, and nothing else is left.
    const auto input = circle_wav ("tone.wav", 0.2);
    const auto tools = sounds.root / "tools";
    const auto record = sounds.root / "record";
    fs::create_directories (tools);
    fs::create_directories (record);

    // The frames as PNG files, to compare with what the encoder got.
    ASSERT_EQ (run_renderer ({ windows_name (input), "--size", "160x120", "-o", windows_name (out_dir / "f%d.png") }, under_wine())
                   .exit_code,
               0);
    const auto frames = files_in (out_dir);
    ASSERT_EQ (frames.size(), 6u);
    const auto last_frame = load_png (out_dir / "f6.png");
    empty_out_dir();

    struct case_
    {
        const char* name;
        fs::path stand_in;              // where the stand-in is put
        std::vector<std::string> extra; // more arguments
        std::vector<std::string> environment;
    };
    const std::vector<case_> cases {
        { "beside", program_dir / "ffmpeg.exe", {}, {} },
        { "on PATH", tools / "ffmpeg.exe", {}, { "WINEPATH=" + windows_name (tools) } },
        { "named", tools / "encoder build.exe", { "--ffmpeg", windows_name (tools / "encoder build.exe") }, {} },
    };
    for (const auto& c : cases)
    {
        fs::copy_file (KORVA_STAND_IN_ENCODER_PATH, c.stand_in, fs::copy_options::overwrite_existing);
        auto environment = c.environment;
        environment.push_back ("KORVA_STAND_IN_RECORD=" + windows_name (record));
        const auto video = out_dir / "take 1.mp4";
        std::vector<std::string> args { windows_name (input), "--size", "160x120", "-o", windows_name (video) };
        args.insert (args.end(), c.extra.begin(), c.extra.end());
        const auto run = run_renderer (args, under_wine (environment));
        ASSERT_EQ (run.exit_code, 0) << c.name << ": " << run.err;
        EXPECT_EQ (run.err, "") << c.name << ": the encoder's messages are kept back";

        EXPECT_EQ (files_in (out_dir), std::vector<fs::path> { video }) << c.name << ": the video alone";
        EXPECT_EQ (read_file (video).rfind ("stand-in video", 0), 0u) << c.name;

        const auto arguments = recorded_arguments (record);
        ASSERT_FALSE (arguments.empty()) << c.name;
        EXPECT_EQ (value_after (arguments, "-f"), "rawvideo") << c.name;
        EXPECT_EQ (value_after (arguments, "-pix_fmt"), "rgba") << c.name;
        EXPECT_EQ (value_after (arguments, "-video_size"), "160x120") << c.name;
        EXPECT_EQ (value_after (arguments, "-framerate"), "30") << c.name;
        // Inputs: the pipe, then the audio file by its full Windows name.
        const auto audio_input = std::find (arguments.begin(), arguments.end(), "pipe:0");
        ASSERT_NE (audio_input, arguments.end()) << c.name;
        ASSERT_LT (audio_input + 2, arguments.end()) << c.name;
        EXPECT_EQ (*(audio_input + 2), "file:" + windows_name (input)) << c.name;
        // The output: the temporary name beside the video, same extension.
        const auto& temporary = arguments.back();
        EXPECT_EQ (temporary.rfind ("file:" + windows_name (out_dir / ".take 1.part-"), 0), 0u) << c.name << ": " << temporary;
        EXPECT_EQ (temporary.substr (temporary.size() - 4), ".mp4") << c.name;

        // Every frame, whole and binary, in order: the last one is the PNG's.
        const auto bytes = read_file (record / "input");
        constexpr size_t frame_bytes = 160 * 120 * 4;
        ASSERT_EQ (bytes.size(), frames.size() * frame_bytes) << c.name;
        int differing = 0;
        const auto* last = reinterpret_cast<const std::uint8_t*> (bytes.data() + bytes.size() - frame_bytes);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
            {
                const auto* p = last + (y * 160 + x) * 4;
                differing += juce::Colour (p[0], p[1], p[2]) != last_frame.getPixelAt (x, y) ? 1 : 0;
            }
        EXPECT_EQ (differing, 0) << c.name << ": pixels of the last frame that differ from its PNG";

        fs::remove (c.stand_in);
        fs::remove_all (record);
        fs::create_directories (record);
        empty_out_dir();
    }
}

TEST_F (WindowsRenderer, MissingOrFailingFfmpegIsOneLineAndExitCodeSix)
{
    const auto input = circle_wav ("tone.wav", 0.2);
    const auto tools = sounds.root / "tools";
    fs::create_directories (tools);
    fs::copy_file (KORVA_STAND_IN_ENCODER_PATH, tools / "ffmpeg.exe");
    const auto video = windows_name (out_dir / "v.mkv");

    struct case_
    {
        std::vector<std::string> extra;
        std::vector<std::string> environment;
        std::string message;
    };
    const std::vector<case_> cases {
        { {}, {}, "ffmpeg.exe was not found: put it beside korva-render.exe or on PATH, or name it with --ffmpeg" },
        { { "--ffmpeg", windows_name (tools / "none.exe") }, {}, "ffmpeg.exe was not found at " + windows_name (tools / "none.exe") },
        // One that fails: its words are shown, then korva-render's line.
        { {}, { "WINEPATH=" + windows_name (tools), "KORVA_STAND_IN_MODE=fail" }, "ffmpeg could not write " + video + " (its messages are above)" },
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> args { windows_name (input), "--size", "160x120", "-o", video };
        args.insert (args.end(), c.extra.begin(), c.extra.end());
        const auto run = run_renderer (args, under_wine (c.environment));
        EXPECT_EQ (run.exit_code, 6) << c.message << "\n" << run.err;
        EXPECT_NE (run.err.find ("korva-render: " + c.message + "\n"), std::string::npos) << run.err;
        EXPECT_EQ (run.err.substr (run.err.rfind ('\n', run.err.size() - 2) + 1).find ("korva-render: "), 0u)
            << "korva-render's line comes last: " << run.err;
        if (c.environment.empty())
            EXPECT_EQ (std::count (run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        else
            EXPECT_EQ (run.err.find ("stand-in encoder: failing as asked\n"), run.err.find ('\n') + 1) << run.err;
        EXPECT_TRUE (files_in (out_dir).empty()) << c.message << ": left " << files_in (out_dir).front();
        empty_out_dir();
    }
}
