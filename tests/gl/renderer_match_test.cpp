// The same audio drawn by the live editor on the virtual display and by
// korva-render off-screen: after the figure has settled, the two frames must
// agree. Two things differ by design and set the tolerances:
// - the grain moves at random in the editor and from a fixed seed in the
//   renderer, a few levels on each pixel: the face is compared as means of
//   16 × 16 blocks, which cancel it (measured: within 2 of 255 levels);
// - the editor's ticks slip against its audio blocks, so the newest point of
//   the trace, where it is brightest, lies elsewhere on the figure (up to 13
//   levels in a block mean): the trace is compared by where it is, as the
//   set of its bright pixels, not by how bright each part of it is.

#include "editor_picture_fixture.h"
#include "render_run.h"
#include "sound_fixture.h"

#include <sndfile.h>

namespace
{
struct frame_difference
{
    float worst_face_block = 0.0f; // largest difference of block means off the trace, 0..1
    float trace_overlap = 0.0f;    // bright pixels in both / bright pixels in either
    int trace_pixels = 0;
};

/** Whether the trace covers a pixel: bright over its 3 × 3 neighbourhood,
    where the grain on each pixel averages out. */
bool on_trace (const juce::Image& image, int x, int y)
{
    float sum = 0.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            sum += image.getPixelAt (x + dx, y + dy).getPerceivedBrightness();
    return sum / 9.0f > 0.6f;
}

frame_difference compare (const juce::Image& a, const juce::Image& b)
{
    frame_difference d;
    int both = 0, either = 0;
    for (int by = 0; by + 16 <= a.getHeight(); by += 16)
        for (int bx = 0; bx + 16 <= a.getWidth(); bx += 16)
        {
            bool trace_here = false;
            double sums[2][3] {};
            for (int y = by; y < by + 16; ++y)
                for (int x = bx; x < bx + 16; ++x)
                {
                    const bool in_a = on_trace (a, x, y), in_b = on_trace (b, x, y);
                    both += in_a && in_b ? 1 : 0;
                    either += in_a || in_b ? 1 : 0;
                    trace_here = trace_here || in_a || in_b;
                    int i = 0;
                    for (const auto& image : { a, b })
                    {
                        const auto p = image.getPixelAt (x, y);
                        sums[i][0] += p.getRed();
                        sums[i][1] += p.getGreen();
                        sums[i][2] += p.getBlue();
                        ++i;
                    }
                }
            if (! trace_here)
                for (int c = 0; c < 3; ++c)
                    d.worst_face_block = std::max (d.worst_face_block, (float) (std::abs (sums[0][c] - sums[1][c]) / 256.0 / 255.0));
        }
    d.trace_pixels = either;
    d.trace_overlap = either > 0 ? (float) both / (float) either : 1.0f;
    return d;
}
} // namespace

TEST_F (EditorPicture, RendererDrawsTheSameFrameAsTheEditor)
{
    struct case_
    {
        const char* name;
        bool xy;
        std::function<float (int, long long)> signal;
    };
    auto circle = [] (int c, long long n) {
        const double phase = 2.0 * M_PI * 200.0 * (double) n / 48000.0;
        return (float) (0.6 * (c == 0 ? std::sin (phase) : std::cos (phase)));
    };
    auto silence = [] (int, long long) { return 0.0f; };

    playback_test::sound_folder sounds;
    for (const auto& c : { case_ { "xy-circle", true, circle }, case_ { "time-silence", false, silence } })
    {
        set_param (processor, "xy", c.xy ? 1.0f : 0.0f);
        set_param (processor, "timexy", 0.6f);
        signal = c.signal;
        const auto editor_frame = run_frames (45);
        const auto area = display_area (editor_frame);
        const auto shown = editor_frame.getClippedImage (area).createCopy();

        const auto input = sounds.write (std::string (c.name) + ".wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 72000,
                                         [&] (int ch, long n) { return c.signal (ch, n); });
        const auto out = sounds.root / c.name;
        std::filesystem::create_directories (out);
        const auto run = render_test::run_renderer ({ input, "--size",
                                                      std::to_string (area.getWidth()) + "x" + std::to_string (area.getHeight()),
                                                      "--set", c.xy ? "xy=On" : "xy=Off", "--set", "timexy=0.6",
                                                      "-o", (out / "f%03d.png").string() });
        ASSERT_EQ (run.exit_code, 0) << run.err;
        const auto rendered = render_test::load_png (render_test::files_in (out).back());
        save (shown, std::string ("match-") + c.name + "-editor");
        save (rendered, std::string ("match-") + c.name + "-renderer");
        ASSERT_EQ (rendered.getBounds(), shown.getBounds());

        const auto d = compare (shown, rendered);
        std::cout << c.name << ": face blocks within " << d.worst_face_block * 255.0f << " of 255 levels, trace "
                  << d.trace_pixels << " pixels, " << d.trace_overlap * 100.0f << " % of them in both\n";
        EXPECT_LT (d.worst_face_block, 4.0f / 255.0f) << c.name;
        EXPECT_GT (d.trace_pixels, 300) << c.name << ": the figure shows";
        EXPECT_GT (d.trace_overlap, 0.85f) << c.name;
    }
}
