// The same audio drawn by the live editor on the virtual display and by
// korva-render off-screen: after the figure has settled, the two frames must
// agree. The grain moves at random in the editor and from a fixed seed in
// the renderer, and the editor's ticks slip against its audio blocks now and
// then, so the frames are compared as means over 16 × 16 blocks, which the
// grain hardly moves, with a tolerance for what timing alone changes.

#include "editor_picture_fixture.h"
#include "render_run.h"
#include "sound_fixture.h"

#include <sndfile.h>

namespace
{
struct frame_difference
{
    float worst_block = 0.0f; // largest difference of 16 × 16 block means, 0..1
    float mean = 0.0f;        // mean absolute difference of all pixels, 0..1
};

frame_difference compare (const juce::Image& a, const juce::Image& b)
{
    frame_difference d;
    double total = 0.0;
    for (int by = 0; by + 16 <= a.getHeight(); by += 16)
        for (int bx = 0; bx + 16 <= a.getWidth(); bx += 16)
            for (int channel = 0; channel < 3; ++channel)
            {
                double sum_a = 0.0, sum_b = 0.0;
                for (int y = by; y < by + 16; ++y)
                    for (int x = bx; x < bx + 16; ++x)
                    {
                        const auto pa = a.getPixelAt (x, y), pb = b.getPixelAt (x, y);
                        const auto va = channel == 0 ? pa.getRed() : channel == 1 ? pa.getGreen() : pa.getBlue();
                        const auto vb = channel == 0 ? pb.getRed() : channel == 1 ? pb.getGreen() : pb.getBlue();
                        sum_a += va;
                        sum_b += vb;
                        total += std::abs (va - vb);
                    }
                d.worst_block = std::max (d.worst_block, (float) (std::abs (sum_a - sum_b) / 256.0 / 255.0));
            }
    d.mean = (float) (total / (3.0 * a.getWidth() * a.getHeight() * 255.0));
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
        std::cout << c.name << ": worst block " << d.worst_block * 255.0f << "/255, mean " << d.mean * 255.0f << "/255\n";
        EXPECT_LT (d.worst_block, 6.0f / 255.0f) << c.name;
        EXPECT_LT (d.mean, 4.0f / 255.0f) << c.name;
    }
}
