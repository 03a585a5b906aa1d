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
    // A steady level: a flat line a quarter of the way up, clear of the
    // graticule's centre line, which covers the line that silence draws.
    auto level = [] (int, long long) { return 0.25f; };

    playback_test::sound_folder sounds;
    for (const auto& c : { case_ { "xy-circle", true, circle }, case_ { "time-level", false, level } })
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

        const auto d = compare_pictures (shown, rendered);
        std::cout << c.name << ": face blocks within " << d.worst_face_block * 255.0f << " of 255 levels, trace "
                  << d.trace_pixels << " pixels, " << d.trace_overlap * 100.0f << " % of them in both\n";
        EXPECT_LT (d.worst_face_block, 4.0f / 255.0f) << c.name;
        EXPECT_GT (d.trace_pixels, 300) << c.name << ": the figure shows";
        EXPECT_GT (d.trace_overlap, 0.85f) << c.name;
    }
}
