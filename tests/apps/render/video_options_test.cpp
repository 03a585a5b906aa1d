// korva-render's video choices read back from the files it writes: codec,
// pixel format, frame rate (fractions too), frame count, duration, sound and
// colour tags through ffprobe; combinations a container cannot hold refused
// before anything is drawn; decoded frames against the PNG frames of the
// same moment; and fractional rates timing the frames exactly.

#include "pixel_checks.h"
#include "render_run.h"
#include "sound_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

using namespace render_test;
namespace fs = std::filesystem;

namespace
{
class VideoOptions : public testing::Test
{
protected:
    playback_test::sound_folder sounds;
    fs::path out_dir = sounds.root / "out";

    void SetUp() override { fs::create_directories (out_dir); }

    void empty_out_dir()
    {
        fs::remove_all (out_dir);
        fs::create_directories (out_dir);
    }

    std::string wav (const std::string& name, long frames, const playback_test::signal& s, int rate = 48000)
    {
        return sounds.write (name, SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate, 2, frames, s);
    }
};

/** ffprobe's key=value lines for one stream ("v:0", "a:0"); empty when the
    file has no such stream. Video frames are counted by decoding. */
std::map<std::string, std::string> probe (const std::string& file, const std::string& stream, const std::string& entries)
{
    std::vector<std::string> args { "ffprobe", "-v", "error", "-select_streams", stream };
    if (stream[0] == 'v')
        args.push_back ("-count_frames");
    args.insert (args.end(), { "-show_entries", entries, "-of", "default=noprint_wrappers=1", "file:" + file });
    std::map<std::string, std::string> values;
    std::istringstream lines (command_output (args));
    for (std::string line; std::getline (lines, line);)
        if (const auto equals = line.find ('='); equals != std::string::npos)
            values[line.substr (0, equals)] = line.substr (equals + 1);
    return values;
}

/** Frame `index` (from 0) of a video decoded to 8-bit RGB: YUV converted
    back with the BT.709 matrix in limited range, as its tags say. */
juce::Image decoded_frame (const std::string& video, int index, bool yuv, const fs::path& png)
{
    command_output ({ "ffmpeg", "-v", "error", "-i", "file:" + video, "-vf",
                      "select=eq(n\\," + std::to_string (index) + ")," + (yuv ? "scale=in_color_matrix=bt709:in_range=tv," : "")
                          + "format=rgb24",
                      "-frames:v", "1", "-y", "file:" + png.string() });
    return load_png (png);
}

/** Peak signal to noise of b against a over R, G and B, in dB. */
double psnr (const juce::Image& a, const juce::Image& b)
{
    double squares = 0.0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            for (const auto d : { p.getRed() - q.getRed(), p.getGreen() - q.getGreen(), p.getBlue() - q.getBlue() })
                squares += (double) d * d;
        }
    const double mean = squares / (3.0 * a.getWidth() * a.getHeight());
    return mean == 0.0 ? INFINITY : 10.0 * std::log10 (255.0 * 255.0 / mean);
}

int pixels_differing (const juce::Image& a, const juce::Image& b)
{
    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            count += p.getRed() != q.getRed() || p.getGreen() != q.getGreen() || p.getBlue() != q.getBlue() ? 1 : 0;
        }
    return count;
}
} // namespace

TEST_F (VideoOptions, EachCombinationIsWhatFfprobeReadsBack)
{
    // 0.4 s of a stereo circle (0.4 × 44100 samples): 12 frames at 30, at
    // 30000/1001 (11.99 frames start before the end) and at 29.97 (the same
    // rate), 10 at 23.976 (9.59), 5 at 12.5. Without sound the video lasts
    // its frames. ProRes 4:4:4 decodes as 12-bit. 4:2:0 and 4:2:2 pad an odd
    // size to even with a black edge; 4:4:4 and RGB keep it.
    const auto input = sounds.write ("circle.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 17640,
                                     playback_test::circle (220.0, 44100));
    struct case_
    {
        std::string output;
        std::vector<std::string> args;
        std::string codec, pixel_format, rate;
        int frames;
        double seconds;
        std::string audio;       // "" for none
        std::string colour;      // color_space
        std::string size = "96x64";
    };
    const std::vector<case_> cases {
        { "default.mp4", {}, "h264", "yuv420p", "30/1", 12, 0.4, "aac", "bt709" },
        { "odd.mp4", { "--size", "97x65" }, "h264", "yuv420p", "30/1", 12, 0.4, "aac", "bt709", "98x66" },
        { "odd444.mkv", { "--size", "97x65", "--pix-fmt", "yuv444p", "--crf", "10", "--preset", "ultrafast" },
          "h264", "yuv444p", "30/1", 12, 0.4, "aac", "bt709", "97x65" },
        { "ntsc.mp4", { "--pix-fmt", "yuv420p10le", "--fps", "30000/1001", "--audio-bitrate", "96k" },
          "h264", "yuv420p10le", "30000/1001", 12, 0.4, "aac", "bt709" },
        { "film.mov", { "--codec", "h265", "--fps", "23.976", "--pix-fmt", "yuv444p10le", "--audio", "pcm" },
          "hevc", "yuv444p10le", "24000/1001", 10, 0.4, "pcm_s24le", "bt709" },
        { "flac.mkv", { "--codec", "h265", "--crf", "30", "--preset", "ultrafast", "--audio", "flac" },
          "hevc", "yuv420p", "30/1", 12, 0.4, "flac", "bt709" },
        { "web.webm", { "--codec", "vp9", "--fps", "29.97", "--crf", "40" },
          "vp9", "yuv420p", "30000/1001", 12, 0.4, "opus", "bt709" },
        { "vp9.mp4", { "--codec", "vp9", "--pix-fmt", "yuv444p", "--audio", "opus" },
          "vp9", "yuv444p", "30/1", 12, 0.4, "opus", "bt709" },
        { "half.mkv", { "--codec", "vp9", "--lossless", "--fps", "12.5" }, "vp9", "gbrp", "25/2", 5, 0.4, "aac", "gbr" },
        { "rgb.mp4", { "--lossless" }, "h264", "gbrp", "30/1", 12, 0.4, "aac", "gbr" },
        { "archive.mkv", { "--codec", "ffv1", "--audio", "none" }, "ffv1", "bgr0", "30/1", 12, 0.4, "", "gbr" },
        { "yuv.mkv", { "--codec", "ffv1", "--pix-fmt", "yuv444p10le", "--fps", "30000/1001" },
          "ffv1", "yuv444p10le", "30000/1001", 12, 0.4, "aac", "bt709" },
        { "hq.mov", { "--codec", "prores" }, "prores", "yuv422p10le", "30/1", 12, 0.4, "aac", "bt709" },
        { "4444.mkv", { "--codec", "prores", "--pix-fmt", "yuv444p10le", "--audio", "none", "--fps", "24" },
          "prores", "yuv444p12le", "24/1", 10, 10 / 24.0, "", "bt709" },
    };
    for (const auto& c : cases)
    {
        const auto video = (out_dir / c.output).string();
        std::vector<std::string> args { input, "--quiet", "--size", "96x64", "-o", video };
        args.insert (args.end(), c.args.begin(), c.args.end());
        const auto run = run_renderer (args);
        ASSERT_EQ (run.exit_code, 0) << c.output << ": " << run.err;
        EXPECT_EQ (run.err, "") << c.output;

        auto v = probe (video, "v:0", "stream=codec_name,pix_fmt,r_frame_rate,nb_read_frames,width,height,color_space,"
                                      "color_primaries,color_transfer,color_range,codec_tag_string");
        EXPECT_EQ (v["codec_name"], c.codec) << c.output;
        EXPECT_EQ (v["pix_fmt"], c.pixel_format) << c.output;
        EXPECT_EQ (v["r_frame_rate"], c.rate) << c.output;
        EXPECT_EQ (v["nb_read_frames"], std::to_string (c.frames)) << c.output;
        EXPECT_EQ (v["width"] + "x" + v["height"], c.size) << c.output;
        // What the pixels were converted with, so a player converts back
        // the same way; RGB in full range. (Only .mov leaves ffv1's range
        // unstored, and no case puts it there.)
        EXPECT_EQ (v["color_space"], c.colour) << c.output;
        EXPECT_EQ (v["color_primaries"], "bt709") << c.output;
        EXPECT_EQ (v["color_transfer"], "bt709") << c.output;
        EXPECT_EQ (v["color_range"], c.colour == "gbr" ? "pc" : "tv") << c.output;
        if (c.codec == "hevc" && c.output.find (".mkv") == std::string::npos)
        {
            EXPECT_EQ (v["codec_tag_string"], "hvc1") << c.output;
        }

        auto a = probe (video, "a:0", "stream=codec_name,channels,bit_rate");
        EXPECT_EQ (a["codec_name"], c.audio) << c.output;
        if (! c.audio.empty())
        {
            EXPECT_EQ (a["channels"], "2") << c.output;
        }

        auto format = probe (video, "v:0", "format=duration");
        ASSERT_FALSE (format["duration"].empty()) << c.output;
        EXPECT_NEAR (std::stod (format["duration"]), c.seconds, 0.05) << c.output;
        fs::remove (video);
    }
    EXPECT_TRUE (files_in (out_dir).empty()) << "nothing but each video was left beside it";
}

TEST_F (VideoOptions, AudioBitrateIsTheOneAskedFor)
{
    // Two seconds of noise in AAC: the stream's average rate follows
    // --audio-bitrate (the encoder keeps near its target on noise).
    const auto input = wav ("noise.wav", 96000, [] (int c, long n) {
        return (float) (((n * 7919 + c * 104729) % 2001) - 1000) / 2000.0f;
    });
    for (int kbps : { 64, 256 })
    {
        const auto video = (out_dir / (std::to_string (kbps) + "k.mkv")).string();
        const auto run = run_renderer ({ input, "--size", "64x64", "--fps", "5", "--audio-bitrate", std::to_string (kbps),
                                         "--codec", "ffv1", "-o", video });
        ASSERT_EQ (run.exit_code, 0) << run.err;
        // Matroska stores no rate: the audio stream's bytes over its length.
        const auto packets = command_output ({ "ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                                               "packet=size", "-of", "csv=p=0", "file:" + video });
        std::istringstream sizes (packets);
        long bytes = 0;
        for (long size = 0; sizes >> size;)
            bytes += size;
        EXPECT_NEAR (bytes * 8.0 / 2.0 / 1000.0, kbps, kbps * 0.2) << kbps << " kbit/s asked for";
    }
}

TEST_F (VideoOptions, CombinationsTheOutputCannotHoldAreRefusedBeforeDrawing)
{
    const auto input = wav ("tone.wav", 9600, playback_test::circle (200.0, 48000));
    const auto in = [&] (const char* name) { return (out_dir / name).string(); };
    struct case_
    {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<case_> cases {
        { { "-o", in ("v.webm"), "--codec", "prores" }, "prores video cannot go in a .webm file (.webm takes vp9; .mkv takes any)" },
        { { "-o", in ("v.webm") }, "h264 video cannot go in a .webm file" },
        { { "-o", in ("v.mp4"), "--codec", "ffv1" }, "ffv1 video cannot go in a .mp4 file (.mp4 takes h264, h265 or vp9" },
        { { "-o", in ("v.mov"), "--codec", "vp9" }, "vp9 video cannot go in a .mov file" },
        { { "-o", in ("v.mp4"), "--audio", "flac" }, "flac audio cannot go in a .mp4 file (.mp4 takes aac, opus or none)" },
        { { "-o", in ("v.mp4"), "--audio", "pcm" }, "pcm audio cannot go in a .mp4 file" },
        { { "-o", in ("v.webm"), "--codec", "vp9", "--audio", "pcm" }, "pcm audio cannot go in a .webm file (.webm takes opus or none)" },
        { { "-o", in ("v.webm"), "--codec", "vp9", "--audio", "aac" }, "aac audio cannot go in a .webm file" },
        { { "-o", in ("v.mov"), "--audio", "opus" }, "opus audio cannot go in a .mov file" },
        { { "-o", in ("v.mkv"), "--codec", "ffv1", "--crf", "10" }, "--crf is not for ffv1, which is always lossless" },
        { { "-o", in ("v.mov"), "--codec", "prores", "--crf", "10" }, "--crf is not for prores, which has no quality scale" },
        { { "-o", in ("v.mp4"), "--crf", "52" }, "--crf 52 is out of range: h264 takes 0 to 51" },
        { { "-o", in ("v.webm"), "--codec", "vp9", "--crf", "64" }, "--crf 64 is out of range: vp9 takes 0 to 63" },
        { { "-o", in ("v.mp4"), "--crf", "-1" }, "--crf takes a whole number, not \"-1\"" },
        { { "-o", in ("v.mp4"), "--crf", "0", "--lossless" }, "--crf and --lossless do not go together" },
        { { "-o", in ("v.webm"), "--codec", "vp9", "--preset", "fast" }, "--preset is not for vp9, which has no speed presets" },
        { { "-o", in ("v.mov"), "--codec", "prores", "--preset", "fast" }, "--preset is not for prores" },
        { { "-o", in ("v.mp4"), "--preset", "turbo" }, "--preset takes ultrafast, superfast, veryfast, faster, fast, medium, slow, slower, veryslow or placebo, not \"turbo\"" },
        { { "-o", in ("v.mov"), "--codec", "prores", "--lossless" }, "--lossless is not for prores, which has no lossless mode" },
        { { "-o", in ("v.mov"), "--codec", "prores", "--pix-fmt", "yuv420p" }, "--pix-fmt yuv420p is not for prores, which takes yuv422p10le or yuv444p10le" },
        { { "-o", in ("v.mp4"), "--pix-fmt", "rgb24" }, "--pix-fmt rgb24 is not for h264, which takes yuv420p, yuv422p, yuv444p, yuv420p10le, yuv422p10le, yuv444p10le or gbrp" },
        { { "-o", in ("v.mkv"), "--audio", "flac", "--audio-bitrate", "128" }, "--audio-bitrate is not for flac audio, which is lossless" },
        { { "-o", in ("v.mkv"), "--audio", "none", "--audio-bitrate", "128" }, "--audio-bitrate is not for none audio (aac and opus take one)" },
        { { "-o", in ("v.mp4"), "--audio-bitrate", "31" }, "--audio-bitrate 31 is out of range: 32 to 512" },
        { { "-o", in ("v.mp4"), "--audio-bitrate", "128kbps" }, "--audio-bitrate takes kilobits a second" },
        { { "-o", in ("v.mp4"), "--codec", "av1" }, "--codec takes h264, h265, vp9, ffv1 or prores, not \"av1\"" },
        { { "-o", in ("v.mp4"), "--audio", "mp3" }, "--audio takes aac, opus, flac, pcm or none, not \"mp3\"" },
        { { "-o", in ("f%03d.png"), "--pix-fmt", "yuv444p" }, "--pix-fmt is for a video output (.mp4, .mkv, .mov or .webm), not PNG frames" },
        { { "-o", in ("f%03d.png"), "--lossless" }, "--lossless is for a video output" },
        { { "-o", in ("v.avi") }, "the output must end in .mp4, .mkv, .mov, .webm or a numbered .png" },
        { { "-o", in ("v.mp4"), "--fps", "29.97.1" }, "--fps takes a number of frames a second (30, 12.5, 29.97 or 30000/1001), not \"29.97.1\"" },
        { { "-o", in ("v.mp4"), "--fps", "30000/0" }, "--fps takes a number" },
        { { "-o", in ("v.mp4"), "--fps", "-30" }, "--fps takes a number" },
        { { "-o", in ("v.mp4"), "--fps", "0.99" }, "--fps 0.99 is out of range: frames a second must be 1 to 240" },
        { { "-o", in ("v.mp4"), "--fps", "240.01" }, "--fps 240.01 is out of range" },
        { { "-o", in ("v.mp4"), "--fps", "241/1" }, "--fps 241/1 is out of range" },
        { { "-o", in ("v.mp4"), "--fps", "1/2" }, "--fps 1/2 is out of range" },
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> args { input };
        args.insert (args.end(), c.args.begin(), c.args.end());
        const auto run = run_renderer (args);
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        EXPECT_EQ (run.exit_code, 2) << shown << "\n" << run.err;
        EXPECT_NE (run.err.find (c.message), std::string::npos) << shown << "\n" << run.err;
        EXPECT_EQ (std::count (run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        EXPECT_TRUE (files_in (out_dir).empty()) << shown << "left " << files_in (out_dir).front();
        empty_out_dir();
    }
}

TEST_F (VideoOptions, DecodedFramesMatchThePngFramesOfTheSameMoment)
{
    // A thin Lissajous figure (1 : 3) in saturated red: frame 9 of each
    // video decoded to RGB against the tenth PNG frame of a render of the
    // same input. Lossless modes in RGB give the very pixels. H.264 at its
    // defaults (4:2:0, crf 18) measured 29.97 dB here (4:2:0 colour alone
    // costs that on a red picture: crf 0 gives 30.4) and 36.59 dB in 4:4:4.
    // Decoded with the BT.601 matrix instead they give 27.5 and 30.4 dB, and
    // as full range 24.7 and 25.7 dB, so the floors catch a video converted
    // with another matrix or range than BT.709 limited.
    const auto input = wav ("figure.wav", 19200, [] (int c, long n) {
        const double phase = 2.0 * M_PI * 150.0 * (double) n / 48000.0;
        return (float) (c == 0 ? 0.6 * std::sin (phase) : 0.3 * std::sin (3.0 * phase + 0.5));
    });
    const std::vector<std::string> picture { "--size", "320x240", "--set", "xy=On", "--set", "hue=0.0", "--set",
                                             "saturation=1.0" };
    auto with_picture = [&] (std::vector<std::string> args) {
        args.insert (args.begin(), input);
        args.insert (args.end(), picture.begin(), picture.end());
        return args;
    };
    const auto frames_dir = sounds.root / "frames";
    fs::create_directories (frames_dir);
    const auto frames_run = run_renderer (with_picture ({ "-o", (frames_dir / "f%03d.png").string() }));
    ASSERT_EQ (frames_run.exit_code, 0) << frames_run.err;
    const auto png = load_png (frames_dir / "f010.png");
    ASSERT_TRUE (png.isValid());

    struct case_
    {
        std::string output;
        std::vector<std::string> args;
        double min_psnr; // infinity: every pixel the same
    };
    const std::vector<case_> cases {
        { "ffv1.mkv", { "--codec", "ffv1" }, INFINITY },
        { "h264.mp4", { "--lossless" }, INFINITY },
        { "h265.mkv", { "--codec", "h265", "--lossless" }, INFINITY },
        { "vp9.webm", { "--codec", "vp9", "--lossless" }, INFINITY },
        { "default.mp4", {}, 29.0 },
        { "444.mp4", { "--pix-fmt", "yuv444p" }, 35.0 },
    };
    for (const auto& c : cases)
    {
        const auto video = (out_dir / c.output).string();
        auto args = with_picture ({ "-o", video });
        args.insert (args.end(), c.args.begin(), c.args.end());
        const auto run = run_renderer (args);
        ASSERT_EQ (run.exit_code, 0) << c.output << ": " << run.err;
        const bool yuv = probe (video, "v:0", "stream=pix_fmt")["pix_fmt"].rfind ("yuv", 0) == 0;
        const auto decoded = decoded_frame (video, 9, yuv, out_dir / ("decoded-" + c.output + ".png"));
        ASSERT_EQ (decoded.getWidth(), png.getWidth()) << c.output;
        ASSERT_EQ (decoded.getHeight(), png.getHeight()) << c.output;
        fs::copy_file (out_dir / ("decoded-" + c.output + ".png"), fs::current_path() / ("render-decoded-" + c.output + ".png"),
                       fs::copy_options::overwrite_existing);
        const double measured = psnr (png, decoded);
        if (std::isinf (c.min_psnr))
        {
            EXPECT_EQ (pixels_differing (png, decoded), 0) << c.output;
        }
        else
        {
            EXPECT_GE (measured, c.min_psnr) << c.output;
        }
        std::printf ("%s: %.2f dB\n", c.output.c_str(), measured);
    }
    fs::copy_file (frames_dir / "f010.png", fs::current_path() / "render-decoded-source.png", fs::copy_options::overwrite_existing);
}

TEST_F (VideoOptions, FractionalRatesCountFramesExactly)
{
    // At 30000/1001 frame n is presented at n × 1001/30000 s: an input of
    // 1.001 s gives 30 frames (frame 30 would start at its end), where 30
    // frames a second give 31.
    const auto length = wav ("length.wav", 48048, playback_test::circle (200.0, 48000));
    struct case_
    {
        std::string fps;
        size_t frames_of_length;
    };
    for (const auto& c : { case_ { "30000/1001", 30 }, case_ { "29.97", 30 }, case_ { "30", 31 } })
    {
        empty_out_dir();
        const auto counted = run_renderer ({ length, "--size", "64x64", "--fps", c.fps, "-o", (out_dir / "f%03d.png").string() });
        ASSERT_EQ (counted.exit_code, 0) << counted.err;
        EXPECT_EQ (files_in (out_dir).size(), c.frames_of_length) << c.fps;
    }
}

TEST_F (VideoOptions, FractionalRatesTimeFramesExactly)
{
    // A tone from 3.001 s first shows in frame 90 at 30000/1001 (and 29.97),
    // presented at 3.003 s, and in frame 91 at 30 (frame 90 is at 3.000 s).
    const auto onset = wav ("onset.wav", 3 * 48000 + 4800, [] (int c, long n) {
        if (n < 144048)
            return 0.0f;
        const double phase = 2.0 * M_PI * 200.0 * (double) n / 48000.0;
        return (float) (0.8 * (c == 0 ? std::sin (phase) : std::cos (phase)));
    });
    // The 8 × 8 blocks brighter than in the silent first frame: the grain
    // moves a block's mean by less than 0.01, the 2 ms arc of the tone's
    // first frame lifts about a dozen of them by 0.02 or more.
    auto lit = [] (const juce::Image& frame, const juce::Image& silent) {
        int count = 0;
        for (int y = 16; y < 224; y += 8)
            for (int x = 16; x < 304; x += 8)
                count += mean_brightness (frame, { x, y, 8, 8 }) > mean_brightness (silent, { x, y, 8, 8 }) + 0.02f ? 1 : 0;
        return count;
    };
    struct case_
    {
        std::string fps;
        int first_lit;
    };
    for (const auto& c : { case_ { "30000/1001", 90 }, case_ { "29.97", 90 }, case_ { "30", 91 } })
    {
        empty_out_dir();
        const auto run = run_renderer ({ onset, "--size", "320x240", "--set", "xy=On", "--fps", c.fps, "-o",
                                         (out_dir / "f%03d.png").string() });
        ASSERT_EQ (run.exit_code, 0) << run.err;
        const auto frames = files_in (out_dir); // f001.png is frame 0
        ASSERT_GT (frames.size(), 92u);
        const auto silent = load_png (frames[0]);
        int first = -1;
        for (size_t n = 85; n < 93 && first < 0; ++n)
            if (lit (load_png (frames[n]), silent) >= 4)
                first = (int) n;
        EXPECT_EQ (first, c.first_lit) << c.fps;
    }
}
