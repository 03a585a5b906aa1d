// The banner strip: the red line of the banner image repeated every 426 units
// along the bottom of the window, scrolling half a period in 1000 ticks, and
// nothing at all for a window without the banner.

#include "gl_fixture.h"
#include "pixel_checks.h"

namespace
{
class BannerStrip : public gl_fixture, public testing::WithParamInterface<int> {};

TEST_P (BannerStrip, ShowsWholePeriodsAndScrollsHalfAPeriodIn1000Ticks)
{
    const int width = GetParam();
    const gl_test_options options { .display_width = width, .display_height = 60, .banner = true, .ticking = false };
    auto& w = open_window (options);
    ASSERT_EQ (w.getHeight(), 81);
    EXPECT_FLOAT_EQ (w.banner_share, 21.0f / 81.0f);

    ASSERT_TRUE (wait_frames (1));
    auto frame = capture();
    EXPECT_EQ (w.last_banner_position(), 0.0f);
    EXPECT_EQ (banner_mismatch (frame, 0.0f), "");
    EXPECT_EQ (area_mismatch (frame, { 0, 0, width, 60 }, gl_test_window::scene), "") << "the strip spilled upwards";

    for (int i = 0; i < 1000; ++i)
        w.timer_tick();
    ASSERT_TRUE (wait_frames (1));
    frame = capture();
    EXPECT_NEAR (w.last_banner_position(), 0.5f, 1e-4f);
    // Half a period: the lettering moved 213 image pixels to the left.
    EXPECT_EQ (banner_mismatch (frame, 0.5f), "");
}

INSTANTIATE_TEST_SUITE_P (Widths, BannerStrip, testing::Values (426, 852),
                          [] (const auto& test) { return std::to_string (test.param / 426) + "_periods"; });

TEST_F (gl_fixture, WindowWithoutBannerHasNoStripAndNoBannerObjects)
{
    const gl_test_options options { .display_width = 426, .display_height = 60, .banner = false };
    auto& w = open_window (options);
    EXPECT_EQ (w.getHeight(), 60);
    EXPECT_EQ (w.banner_share, 0.0f);

    ASSERT_TRUE (wait_frames (1));
    const auto frame = capture();
    EXPECT_EQ (area_mismatch (frame, frame.getBounds(), gl_test_window::scene), "");
    EXPECT_TRUE (w.shader_programs.empty());
    EXPECT_TRUE (w.textures.empty());
    EXPECT_EQ (w.banner_program, nullptr);
}
} // namespace
