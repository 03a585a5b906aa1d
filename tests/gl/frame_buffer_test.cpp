// The framebuffer registry: created and cleared at the first frame, re-created
// only when an entry asks for it or follows a changed pixel scale, and deaf to
// framebuffers it never registered. A changed pixel scale also sharpens the
// banner strip.

#include "gl_fixture.h"
#include "pixel_checks.h"

namespace
{
const auto black = juce::Colour ((juce::uint8) 0, (juce::uint8) 0, (juce::uint8) 0);
const auto red = juce::Colour ((juce::uint8) 255, (juce::uint8) 0, (juce::uint8) 0);

void expect_sample (const frame_buffer_sample& s, int width, int height, juce::Colour centre, const char* which)
{
    EXPECT_TRUE (s.valid) << which;
    EXPECT_EQ (s.width, width) << which;
    EXPECT_EQ (s.height, height) << which;
    EXPECT_EQ (s.centre.toDisplayString (false), centre.toDisplayString (false)) << which;
}

class FrameBuffers : public gl_fixture
{
protected:
    gl_test_window& open_with_buffers()
    {
        return open_window ({ .banner = true, .frame_buffers = true });
    }

    /** Fills both framebuffers with red and waits until a frame sees it. */
    void paint_red()
    {
        window->fill_frame_buffers (red);
        ASSERT_TRUE (wait_frames (2));
        const auto s = window->last_samples();
        ASSERT_EQ (s[0].centre, red);
        ASSERT_EQ (s[1].centre, red);
    }
};

TEST_F (FrameBuffers, FirstFrameCreatesAndClearsAllAndResizeWaitsForTheNextFrame)
{
    auto& w = open_with_buffers();
    auto s = w.last_samples();
    ASSERT_EQ (s.size(), 2u);
    expect_sample (s[0], 40, 30, black, "scaled");
    expect_sample (s[1], 16, 8, black, "fixed");

    paint_red();

    // A framebuffer that was never registered changes nothing.
    const auto before = w.frame_buffers;
    w.resize_frame_buffer (w.unregistered_buffer, 64, 64);
    EXPECT_FALSE (w.frame_buffers_changed);
    ASSERT_EQ (w.frame_buffers.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_EQ (w.frame_buffers[i].width, before[i].width);
        EXPECT_FALSE (w.frame_buffers[i].changed);
    }

    // The fixed one asks for a new size: it keeps its old framebuffer until
    // the next frame starts, which makes it again, cleared; the other keeps
    // its content.
    w.resize_frame_buffer (w.fixed_buffer, 20, 10);
    EXPECT_TRUE (w.frame_buffers_changed);
    EXPECT_EQ (w.fixed_buffer.getWidth(), 16);
    ASSERT_TRUE (wait_frames (1));
    s = w.last_samples();
    expect_sample (s[0], 40, 30, red, "scaled");
    expect_sample (s[1], 20, 10, black, "fixed");
    EXPECT_FALSE (w.frame_buffers_changed);
}

TEST_F (FrameBuffers, PixelScaleChangeRecreatesOnlyTheScaledOnesAndKeepsTheWindowSize)
{
    auto& w = open_with_buffers();
    paint_red();
    const auto size = w.getBounds().getWidth() * 1000 + w.getHeight();

    // Moving to a display with two device pixels per unit.
    struct restore_scale
    {
        ~restore_scale() { juce::Desktop::getInstance().setGlobalScaleFactor (1.0f); }
    } restore;
    juce::Desktop::getInstance().setGlobalScaleFactor (2.0f);
    w.setTopLeftPosition (w.getX() + 1, w.getY());
    ASSERT_TRUE (run_until ([&] { return w.pixel_scale == 2.0f; })) << "the rendering scale did not change";
    // The window system may still report the window's old device size once
    // (a notice sent before the move), which reads as half the size at the
    // new scale until the window's own resize reaches it: wait for the size
    // the window keeps.
    ASSERT_TRUE (run_until ([&] { return w.getWidth() * 1000 + w.getHeight() == size && w.text.width == w.getWidth(); }))
        << "the window did not keep its size: " << w.getWidth() << " x " << w.getHeight();
    ASSERT_TRUE (wait_frames (2));

    const auto s = w.last_samples();
    expect_sample (s[0], 80, 60, black, "scaled");
    expect_sample (s[1], 16, 8, red, "fixed");
    EXPECT_EQ (w.getWidth() * 1000 + w.getHeight(), size);
    EXPECT_EQ (w.text.width, w.getWidth());
    // Twice the device pixels: the banner strip is 42 rows high and its
    // anti-aliased edges are twice as steep.
    const auto frame = capture();
    EXPECT_EQ (frame.getWidth(), 2 * w.getWidth());
    EXPECT_EQ (banner_mismatch (frame, w.last_banner_position(), 2.0f), "");
}
} // namespace
