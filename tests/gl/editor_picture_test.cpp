// The oscilloscope picture on the virtual display with Mesa's OpenGL: the
// editor draws a processor fed with generated audio, and the frames it draws
// are read back and checked for what a person would see. Every frame checked
// is written as a PNG into the test's folder.

#include "editor_picture_fixture.h"
#include "processor_fixture.h"

#include <cmath>

namespace
{
TEST_F (EditorPicture, SilenceInTimeModeDrawsABrightLineAcrossTheMiddle)
{
    const auto frame = run_frames (20);
    save (frame, "silence");
    const auto area = display_area (frame);
    ASSERT_EQ (area.getWidth(), 533);
    ASSERT_EQ (area.getHeight(), 400);

    // The brightest row near the middle against the face above and below.
    const int mid = area.getCentreY();
    for (int x : { 60, 266, 470 })
    {
        float line = 0.0f;
        for (int y = mid - 4; y <= mid + 4; ++y)
            line = std::max (line, brightness (frame, { x - 5, y, 10, 1 }));
        const float above = brightness (frame, { x - 5, mid - 80, 10, 5 });
        const float below = brightness (frame, { x - 5, mid + 75, 10, 5 });
        EXPECT_GT (line, above + 0.2f) << "at x " << x;
        EXPECT_GT (line, below + 0.2f) << "at x " << x;
    }
}

// A sine on the left and a cosine on the right, at 0.6; any further
// channels carry a steady 0.9, which XY mode must leave out.
float sine_and_cosine (int c, long long n)
{
    const float phase = 2.0f * 3.14159265f * 200.0f * (float) n / 48000.0f;
    return c == 0 ? 0.6f * std::sin (phase) : c == 1 ? 0.6f * std::cos (phase) : 0.9f;
}

class XyRing : public EditorPicture, public testing::WithParamInterface<int> {};

TEST_P (XyRing, FirstTwoChannelsInXyModeDrawARing)
{
    channels = GetParam();
    set_param (processor, "xy", 1.0f);
    set_param (processor, "timexy", 0.6f);
    signal = sine_and_cosine;
    const auto frame = run_frames (25);
    save (frame, channels == 2 ? "xy-ring" : "xy-ring-" + juce::String (channels) + "-channels");
    const auto area = display_area (frame);
    const auto centre = area.getCentre();

    // x = 0.75 × 0.6 of the half width, y = 0.6 of the half height.
    const float rx = 0.75f * 0.6f * (float) area.getWidth() / 2.0f;
    const float ry = 0.6f * (float) area.getHeight() / 2.0f;
    float ring = 0.0f;
    for (int i = 0; i < 16; ++i)
    {
        const float a = 2.0f * 3.14159265f * (float) i / 16.0f;
        const int x = centre.x + (int) std::lround (rx * std::cos (a));
        const int y = centre.y + (int) std::lround (ry * std::sin (a));
        ring += brightness (frame, { x - 2, y - 2, 5, 5 }) / 16.0f;
    }
    const float middle = brightness (frame, { centre.x - 10, centre.y - 10, 20, 20 });
    const float outside = brightness (frame, { centre.x + (int) (rx * 1.6f) - 5, centre.y - 5, 10, 10 });
    EXPECT_GT (ring, middle + 0.2f);
    EXPECT_GT (ring, outside + 0.2f);
}

// Blocks wider than the processor's stereo buses, as a file of six or eight
// channels gives them.
INSTANTIATE_TEST_SUITE_P (Channels, XyRing, testing::Values (2, 6, 8),
                          [] (const auto& row) { return std::to_string (row.param) + "_channels"; });

// Six channels in time mode: six lines, one at each channel's level.
TEST_F (EditorPicture, SixChannelsInTimeModeDrawSixLines)
{
    channels = 6;
    // Lines 56 rows apart; the rows midway between them keep clear of the
    // graticule's lines (every 50 rows from the top).
    const auto level = [] (int c) { return 0.85f - 0.28f * (float) c; };
    signal = [level] (int c, long long) { return level (c); };
    const auto frame = run_frames (20);
    save (frame, "time-6-channels");
    const auto area = display_area (frame);
    const float half = (float) area.getHeight() / 2.0f;

    for (int c = 0; c < 6; ++c)
    {
        const int row = area.getCentreY() - (int) std::lround (level (c) * half);
        const int between = row + (int) std::lround (0.14f * half); // midway to the next line down
        // Spans 40 pixels wide between the graticule's vertical lines, so
        // that the grain averages out.
        for (int x : { 80, 240, 400 })
        {
            float line = 0.0f;
            for (int y = row - 4; y <= row + 4; ++y)
                line = std::max (line, brightness (frame, { x - 20, y, 40, 1 }));
            // Six strips share the glow; each line stands out less than a lone one.
            EXPECT_GT (line, brightness (frame, { x - 20, between - 2, 40, 5 }) + 0.05f) << "channel " << c << " at x " << x;
        }
    }
}

TEST_F (EditorPicture, GraticuleFadesOutWhenGridIsOff)
{
    // A column on a vertical graticule line (x 29.5 + 74.1 k of 800 image
    // pixels) against one in the middle of a division, away from the trace.
    auto contrast = [this] (const juce::Image& frame) {
        const auto area = display_area (frame);
        const float scale = (float) area.getWidth() / 800.0f;
        const int on_line = (int) std::lround ((29.5f + 74.1f * 2) * scale);
        const int between = (int) std::lround ((29.5f + 74.1f * 2.5f) * scale);
        const juce::Rectangle<int> rows { 0, 60, 1, 80 };
        return brightness (frame, rows.withX (between).withWidth (2)) - brightness (frame, rows.withX (on_line - 1).withWidth (2));
    };

    const auto with_grid = run_frames (10);
    save (with_grid, "grid-on");
    EXPECT_GT (contrast (with_grid), 0.08f) << "the lines are darker than the face";

    set_param (processor, "grid", 0.0f);
    const auto fading = run_frames (1);
    const auto without_grid = run_frames (15);
    save (without_grid, "grid-off");
    EXPECT_LT (std::abs (contrast (without_grid)), 0.03f);
    EXPECT_GT (contrast (fading), std::abs (contrast (without_grid))) << "it fades rather than vanishing at once";
}

TEST_F (EditorPicture, ValueSetsTheBackgroundBrightness)
{
    set_param (processor, "value", 0.0f);
    const auto dark = run_frames (15);
    set_param (processor, "value", 1.0f);
    const auto bright = run_frames (15);
    save (dark, "value-0");
    save (bright, "value-1");

    const auto area = display_area (dark);
    const juce::Rectangle<int> face { area.getCentreX() - 40, area.getY() + 40, 80, 60 };
    EXPECT_LT (brightness (dark, face), 0.08f);
    EXPECT_GT (brightness (bright, face), brightness (dark, face) + 0.3f);
}

TEST_F (EditorPicture, GrainMovesFromFrameToFrame)
{
    const auto first = run_frames (8);
    const auto second = run_frames (1);
    const auto area = display_area (first);
    int differing = 0, total = 0;
    for (int y = area.getY() + 40; y < area.getY() + 120; ++y)
        for (int x = area.getCentreX() - 60; x < area.getCentreX() + 60; ++x, ++total)
            differing += first.getPixelAt (x, y) != second.getPixelAt (x, y) ? 1 : 0;
    EXPECT_GT (differing, total / 4);
}

TEST_F (EditorPicture, WideDisplayKeepsTheGraticuleAtFourToThree)
{
    editor->getConstrainer()->setFixedAspectRatio (0.0);
    editor->setSize (1000, 521);
    const auto frame = run_frames (12);
    save (frame, "wide");
    const auto area = display_area (frame);
    ASSERT_EQ (area.getWidth(), 1000);
    ASSERT_EQ (area.getHeight(), 500);

    // The graticule covers the middle 667 pixels; the margins have no lines.
    auto column_dip = [&] (int x) {
        const juce::Rectangle<int> rows { x, 60, 1, 80 };
        return std::min (brightness (frame, rows.withX (x - 3)), brightness (frame, rows.withX (x + 3)))
             - brightness (frame, rows);
    };
    const float left_edge = (1000.0f - 666.67f) / 2.0f;
    const int outer_line = (int) std::lround (left_edge + 29.5f / 800.0f * 666.67f);
    EXPECT_GT (column_dip (outer_line), 0.05f) << "the outer graticule line is inside the margin";
    for (int x = 20; x < outer_line - 10; x += 7)
        EXPECT_LT (column_dip (x), 0.03f) << "a line in the margin at x " << x;
}
TEST (EditorInAHiddenParent, StopsTickingAndDrawingAndComesBackWhenShown)
{
    // As a host hides an editor: by hiding the window the editor sits in.
    KorvaAudioProcessor processor;
    processor.prepareToPlay (48000.0, 1600);
    juce::Component holder;
    auto editor = std::make_unique<probe_editor> (processor);
    holder.setSize (editor->getWidth(), editor->getHeight());
    holder.addAndMakeVisible (*editor);
    holder.setTopLeftPosition (40, 40);
    holder.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    holder.setVisible (true);

    const auto frames_within = [&] (double ms) {
        const int before = editor->frame_count();
        const auto end = juce::Time::getMillisecondCounterHiRes() + ms;
        while (juce::Time::getMillisecondCounterHiRes() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        return editor->frame_count() - before;
    };
    // Frames are paced by their cost: a slow renderer draws a few a second.
    const auto a_frame_comes = [&] {
        const int before = editor->frame_count();
        return run_message_loop_until ([&] { return editor->frame_count() > before; });
    };

    EXPECT_TRUE (a_frame_comes());
    EXPECT_TRUE (editor->isTimerRunning());

    holder.setVisible (false);
    EXPECT_TRUE (run_message_loop_until ([&] { return ! editor->isTimerRunning(); })) << "the tick stops";
    processor.blocks_unread = 7;
    // The frame asked for at the last tick may still come, late on a busy
    // machine; none after it.
    EXPECT_LE (frames_within (1000), 1);
    EXPECT_EQ (processor.blocks_unread.load(), 7) << "no tick while hidden";

    holder.setVisible (true);
    EXPECT_TRUE (editor->isTimerRunning());
    EXPECT_TRUE (a_frame_comes());
    EXPECT_TRUE (run_message_loop_until ([&] { return processor.blocks_unread.load() == 0; })) << "the tick reads the blocks again";
    editor.reset();
}
} // namespace
