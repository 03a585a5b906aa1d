// korva-render.exe, the renderer cross-built for Windows, run under wine as a
// user runs it, with Windows names (Z:\...) for its files: its frames of a
// circle measured like the Linux renderer's and compared with the Linux
// renderer's frames of the same input, and its video path against a stand-in
// ffmpeg.exe (cross-built, tests/windows/host/stand_in_encoder.c) that records
// its arguments and the bytes it reads, next to the Linux renderer with a
// stand-in of its own: found beside korva-render.exe, on PATH or named with
// --ffmpeg, and a missing or failing one answered with one line, exit code 6
// and nothing left behind.

#include "host/stand_in_record.h"
#include "figure_checks.h"
#include "pixel_checks.h"
#include "render_run.h"
#include "sound_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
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

using stand_in_record::read_file;

/** What a Windows program wrote to a text stream, its line ends ("\r\n")
    made Unix ones, so that it reads as the Linux renderer's. */
std::string unix_lines (std::string text)
{
    for (size_t at; (at = text.find ("\r\n")) != std::string::npos;)
        text.erase (at, 1);
    return text;
}

using stand_in_record::recorded_arguments;

/** An encoder's argument vector with the two file names in it, which differ
    between the systems, put as INPUT and OUTPUT.ext; the output must be a
    temporary name beside `video` (".NAME.part-..." with its extension). */
std::vector<std::string> with_names_put_aside (std::vector<std::string> arguments, const std::string& input,
                                               const std::string& video_folder, const std::string& video_stem,
                                               const std::string& extension)
{
    for (auto& a : arguments)
        if (a == "file:" + input)
            a = "INPUT";
    if (! arguments.empty())
    {
        auto& output = arguments.back();
        const auto temporary = "file:" + video_folder + "." + video_stem + ".part-";
        EXPECT_EQ (output.rfind (temporary, 0), 0u) << output << " is not a temporary name like " << temporary;
        EXPECT_EQ (output.substr (output.size() - extension.size()), extension) << output;
        output = "OUTPUT" + extension;
    }
    return arguments;
}

/** The perceived brightness (0..1) of a picture's brightest pixel. */
float brightest (const juce::Image& picture)
{
    float most = 0.0f;
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            most = std::max (most, picture.getPixelAt (x, y).getPerceivedBrightness());
    return most;
}

std::string joined (const std::vector<std::string>& words)
{
    std::string all;
    for (const auto& w : words)
        all += (all.empty() ? "" : " ") + w;
    return all;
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

    /** The renderer under wine (with the fixed address-space layout the
        test scripts use), in the tests' wine prefix, on the test's display
        (WGL needs one), with these variables besides wine's own; a
        run that hangs is ended after five minutes. */
    run_setup under_wine (std::vector<std::string> environment = {})
    {
        run_setup setup;
        setup.wrapper = { "timeout", "-k", "10", "300", KORVA_WINE };
        setup.program = (program_dir / "korva-render.exe").string();
        setup.environment = { "WINEPREFIX=" KORVA_WINE_PREFIX, "WINESERVER=/usr/lib/wine/wineserver64", "WINEARCH=win64",
                              "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml=" };
        if (const char* display = std::getenv ("DISPLAY"))
            setup.environment.push_back (std::string ("DISPLAY=") + display);
        setup.environment.insert (setup.environment.end(), environment.begin(), environment.end());
        return setup;
    }

    /** The renderer under wine with its standard error's lines as on Linux. */
    run_result run_under_wine (const std::vector<std::string>& args, std::vector<std::string> environment = {})
    {
        auto run = run_renderer (args, under_wine (std::move (environment)));
        run.err = unix_lines (run.err);
        return run;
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
    const auto run = run_under_wine ({ windows_name (input), "--quiet", "--size", "640x480", "--set", "xy=On", "--set",
                                       "timexy=0.6", "-o", windows_name (out_dir / "f%03d.png") });
    ASSERT_EQ (run.exit_code, 0) << run.err;
    EXPECT_EQ (run.err, "");
    const auto frames = files_in (out_dir);
    ASSERT_EQ (frames.size(), 15u) << "half a second at 30 frames a second";
    EXPECT_EQ (frames.front().filename(), "f001.png");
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
    // pixels in every frame, in XY and in time mode, with the banner strip,
    // and at another rate with every sample drawn.
    const auto input = circle_wav ("circle.wav", 0.3);
    struct case_
    {
        const char* name;
        std::vector<std::string> options;
        size_t frames;
    };
    const std::vector<case_> cases {
        { "xy", { "--size", "320x240", "--banner", "--set", "xy=On" }, 9 },
        { "time", { "--size", "320x240", "--banner", "--set", "xy=Off" }, 9 },
        { "every-sample", { "--size", "256x192", "--set", "xy=On", "--fps", "60", "--every-sample", "--flip-y" }, 18 },
    };
    for (const auto& c : cases)
    {
        auto with = [&] (std::vector<std::string> head) {
            head.push_back ("--quiet");
            head.insert (head.end(), c.options.begin(), c.options.end());
            return head;
        };
        fs::create_directories (out_dir / "linux");
        fs::create_directories (out_dir / "windows");
        const auto on_linux = run_renderer (with ({ input, "-o", (out_dir / "linux" / "f%02d.png").string() }));
        ASSERT_EQ (on_linux.exit_code, 0) << c.name << ": " << on_linux.err;
        const auto on_windows = run_under_wine (with ({ windows_name (input), "-o", windows_name (out_dir / "windows" / "f%02d.png") }));
        ASSERT_EQ (on_windows.exit_code, 0) << c.name << ": " << on_windows.err;

        const auto linux_frames = files_in (out_dir / "linux");
        const auto windows_frames = files_in (out_dir / "windows");
        ASSERT_EQ (linux_frames.size(), c.frames) << c.name;
        ASSERT_EQ (windows_frames.size(), linux_frames.size()) << c.name;
        for (size_t i = 0; i < linux_frames.size(); ++i)
        {
            EXPECT_EQ (windows_frames[i].filename(), linux_frames[i].filename()) << c.name;
            const auto a = load_png (linux_frames[i]), b = load_png (windows_frames[i]);
            ASSERT_EQ (a.getBounds(), b.getBounds()) << c.name << " frame " << i + 1;
            int differing = 0;
            for (int y = 0; y < a.getHeight(); ++y)
                for (int x = 0; x < a.getWidth(); ++x)
                    differing += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
            EXPECT_EQ (differing, 0) << c.name << " frame " << i + 1 << ": pixels that differ";
        }
        // Not a blank picture on both sides: the figure is lit.
        EXPECT_GT (brightest (load_png (windows_frames.back())), 0.5f) << c.name;
        fs::copy_file (windows_frames.back(), fs::current_path() / (std::string ("windows-render-") + c.name + ".png"),
                       fs::copy_options::overwrite_existing);
        empty_out_dir();
    }
}

TEST_F (WindowsRenderer, VideoGoesThroughFfmpegExeBesideItOnPathOrNamed)
{
    // ffmpeg.exe beside korva-render.exe, in a folder on PATH, or named with
    // --ffmpeg: each is started with the encoder's arguments that the Linux
    // renderer gives its ffmpeg for the same options (the size, the rate, the
    // codec's options) and gets the same bytes on its standard input, every
    // frame whole as width x height x 4 (RGBA); the video it writes under the
    // temporary name is put in place, and nothing else is left.
    const auto input = circle_wav ("tone.wav", 0.2);
    const auto tools = sounds.root / "tools";
    const auto windows_record = sounds.root / "windows-record";
    const auto linux_record = sounds.root / "linux-record";
    const auto linux_out = sounds.root / "linux-out";
    const auto linux_stand_in = sounds.root / "linux-ffmpeg";
    for (const auto& folder : { tools, windows_record, linux_record, linux_out })
        fs::create_directories (folder);
    {
        // The Linux renderer's stand-in: the same records as the Windows one.
        std::ofstream script (linux_stand_in);
        script << "#!/bin/sh\n"
                  ": > \"$KORVA_STAND_IN_RECORD/arguments\"\n"
                  "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$KORVA_STAND_IN_RECORD/arguments\"; done\n"
                  "cat > \"$KORVA_STAND_IN_RECORD/input\"\n"
                  "eval last=\\${$#}\n"
                  "printf 'stand-in video' > \"${last#file:}\"\n";
    }
    fs::permissions (linux_stand_in, fs::perms::owner_all);

    struct case_
    {
        const char* name;
        fs::path stand_in;               // where the Windows stand-in is put
        std::vector<std::string> extra;  // arguments for korva-render.exe alone
        std::vector<std::string> environment;
        std::vector<std::string> options; // the video's options, on both systems
        std::string video;               // its name
        int width, height;
        size_t frames;
    };
    const std::vector<case_> cases {
        { "beside", program_dir / "ffmpeg.exe", {}, {}, { "--size", "160x120" }, "take 1.mp4", 160, 120, 6 },
        { "on PATH", tools / "ffmpeg.exe", {}, { "WINEPATH=" + windows_name (tools) },
          { "--size", "161x120", "--codec", "h265", "--crf", "20", "--pix-fmt", "yuv444p", "--fps", "30000/1001", "--audio", "flac" },
          "take 2.mkv", 161, 120, 6 },
        { "named", tools / "encoder build.exe", { "--ffmpeg", windows_name (tools / "encoder build.exe") }, {},
          { "--size", "128x96", "--codec", "vp9", "--fps", "60", "--set", "xy=On" }, "take 3.webm", 128, 96, 12 },
    };
    for (const auto& c : cases)
    {
        const auto extension = fs::path (c.video).extension().string();
        const auto stem = fs::path (c.video).stem().string();

        // Linux: its own stand-in, named with --ffmpeg.
        std::vector<std::string> linux_args { input, "--quiet", "-o", (linux_out / c.video).string(), "--ffmpeg",
                                              linux_stand_in.string() };
        linux_args.insert (linux_args.end(), c.options.begin(), c.options.end());
        run_setup linux_setup;
        linux_setup.environment = { "KORVA_STAND_IN_RECORD=" + linux_record.string() };
        const auto on_linux = run_renderer (linux_args, linux_setup);
        ASSERT_EQ (on_linux.exit_code, 0) << c.name << ": " << on_linux.err;

        // Windows: the cross-built stand-in where the case puts it.
        fs::copy_file (KORVA_STAND_IN_ENCODER_PATH, c.stand_in, fs::copy_options::overwrite_existing);
        auto environment = c.environment;
        environment.push_back ("KORVA_STAND_IN_RECORD=" + windows_name (windows_record));
        const auto video = out_dir / c.video;
        std::vector<std::string> args { windows_name (input), "--quiet", "-o", windows_name (video) };
        args.insert (args.end(), c.options.begin(), c.options.end());
        args.insert (args.end(), c.extra.begin(), c.extra.end());
        const auto run = run_under_wine (args, environment);
        ASSERT_EQ (run.exit_code, 0) << c.name << ": " << run.err;
        EXPECT_EQ (run.err, "") << c.name << ": the encoder's messages are kept back";

        EXPECT_EQ (files_in (out_dir), std::vector<fs::path> { video }) << c.name << ": the video alone";
        EXPECT_EQ (read_file (video).rfind ("stand-in video", 0), 0u) << c.name;

        // Its own name first, then what the Linux stand-in got.
        auto arguments = recorded_arguments (windows_record);
        ASSERT_FALSE (arguments.empty()) << c.name;
        arguments.erase (arguments.begin());
        const auto on_windows = with_names_put_aside (arguments, windows_name (input), windows_name (out_dir) + "\\", stem, extension);
        const auto linux_arguments =
            with_names_put_aside (recorded_arguments (linux_record), input, linux_out.string() + "/", stem, extension);
        EXPECT_EQ (joined (on_windows), joined (linux_arguments)) << c.name;
        EXPECT_NE (std::find (on_windows.begin(), on_windows.end(), "INPUT"), on_windows.end())
            << c.name << ": the audio file by its full Windows name: " << joined (arguments);
        const auto size = std::to_string (c.width) + "x" + std::to_string (c.height);
        EXPECT_NE (joined (on_windows).find ("-f rawvideo -pix_fmt rgba -video_size " + size), std::string::npos)
            << c.name << ": " << joined (on_windows);

        const auto bytes = read_file (windows_record / "input");
        EXPECT_EQ (bytes.size(), c.frames * (size_t) c.width * (size_t) c.height * 4u) << c.name;
        EXPECT_TRUE (bytes == read_file (linux_record / "input")) << c.name << ": the frames' bytes differ from Linux's";

        fs::remove (c.stand_in);
        for (const auto& folder : { windows_record, linux_record, linux_out })
        {
            fs::remove_all (folder);
            fs::create_directories (folder);
        }
        empty_out_dir();
    }
    EXPECT_EQ (files_in (program_dir), std::vector<fs::path> { program_dir / "korva-render.exe" });
}

TEST_F (WindowsRenderer, MissingOrFailingFfmpegIsOneLineAndExitCodeSix)
{
    // No ffmpeg.exe beside korva-render.exe or on wine's PATH (the Linux
    // ffmpeg on the Unix PATH is no Windows program), one named that is not
    // there, and one that fails: a line that says what to do, exit code 6,
    // and no video, finished or not.
    const auto input = circle_wav ("tone.wav", 0.2);
    const auto tools = sounds.root / "tools";
    fs::create_directories (tools);
    fs::copy_file (KORVA_STAND_IN_ENCODER_PATH, tools / "ffmpeg.exe");
    const auto video = windows_name (out_dir / "v.mkv");

    struct case_
    {
        std::vector<std::string> extra;
        std::vector<std::string> environment;
        std::string err; // all of standard error; for the failing one, its end
    };
    const std::vector<case_> cases {
        { {}, {}, "korva-render: ffmpeg.exe was not found: put it beside korva-render.exe or on PATH, or name it with --ffmpeg\n" },
        { { "--ffmpeg", windows_name (tools / "none.exe") },
          {},
          "korva-render: ffmpeg.exe was not found at " + windows_name (tools / "none.exe") + " (--ffmpeg names the program)\n" },
        // One that fails: its words are shown, then korva-render's line.
        { { "--quiet" },
          { "WINEPATH=" + windows_name (tools), "KORVA_STAND_IN_MODE=fail" },
          "stand-in encoder: failing as asked\nkorva-render: ffmpeg could not write " + video + " (its messages are above)\n" },
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> args { windows_name (input), "--size", "160x120", "-o", video };
        args.insert (args.end(), c.extra.begin(), c.extra.end());
        const auto run = run_under_wine (args, c.environment);
        EXPECT_EQ (run.exit_code, 6) << c.err << "\n" << run.err;
        if (c.environment.empty())
            EXPECT_EQ (run.err, c.err) << "one line, and nothing else";
        else
            EXPECT_TRUE (run.err.size() > c.err.size() && run.err.substr (run.err.size() - c.err.size()) == c.err)
                << run.err;
        EXPECT_EQ (files_in (out_dir), std::vector<fs::path> {}) << c.err;
        empty_out_dir();
    }
    EXPECT_EQ (files_in (program_dir), std::vector<fs::path> { program_dir / "korva-render.exe" });
    EXPECT_EQ (files_in (tools), std::vector<fs::path> { tools / "ffmpeg.exe" });
}
