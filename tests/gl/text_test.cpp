// Bitmap text as a person sees it: glyph cells of the built-in font placed,
// wrapped and aligned in a 100 x 100 viewport, and the message log standing at
// the bottom left just above the banner strip.

#include "gl_fixture.h"
#include "pixel_checks.h"

namespace
{
const auto white = juce::Colours::white;

struct glyph_at
{
    int byte, left, top;
};

struct text_case
{
    const char* name;
    juce::String text;
    float x, y, align_x, align_y;
    std::vector<glyph_at> glyphs;
};

void PrintTo (const text_case& c, std::ostream* os) { *os << c.name; }

std::vector<glyph_at> run (const char* letters, int left, int top)
{
    std::vector<glyph_at> out;
    for (int i = 0; letters[i] != 0; ++i)
        out.push_back ({ (unsigned char) letters[i], left + 8 * i, top });
    return out;
}

std::vector<glyph_at> join (std::vector<glyph_at> a, const std::vector<glyph_at>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

juce::RectangleList<int> cells (const std::vector<glyph_at>& glyphs)
{
    juce::RectangleList<int> area;
    for (auto& g : glyphs)
        area.add ({ g.left, g.top, 8, 16 });
    return area;
}

const text_case text_cases[] = {
    // Two cells 8 wide: centred on x 50, top edge at y 30.
    { "centred_pair", "AB", 0.5f, 0.3f, 0.5f, 0.0f, run ("AB", 42, 30) },
    // 13 cells of 8 would pass 100, so 12 go on the first line; each line is
    // centred by its own length.
    { "wraps_after_twelve", "ABCDEFGHIJKLMNOPQRST", 0.5f, 0.1f, 0.5f, 0.0f,
      join (run ("ABCDEFGHIJKL", 2, 10), run ("MNOPQRST", 18, 26)) },
    // é is two UTF-8 bytes, 195 and 169: two cells of the font.
    { "utf8_bytes", juce::String::fromUTF8 ("\xc3\xa9"), 0.2f, 0.5f, 0.0f, 0.0f,
      { { 195, 20, 50 }, { 169, 28, 50 } } },
    { "empty_middle_line", "A\n\nB", 0.1f, 0.1f, 0.0f, 0.0f, { { 'A', 10, 10 }, { 'B', 10, 42 } } },
    // Right end at x 90, bottom edge standing on y 90.
    { "right_and_bottom", "AB", 0.9f, 0.9f, 1.0f, 1.0f, run ("AB", 74, 74) },
};

class TextPlacement : public gl_fixture, public testing::WithParamInterface<text_case> {};

TEST_P (TextPlacement, GlyphCellsStandWhereTheAlignmentPutsThem)
{
    const auto& c = GetParam();
    const gl_test_options options { .display_width = 100, .display_height = 100 };
    open_window (options, { { c.text, c.x, c.y, c.align_x, c.align_y } });
    ASSERT_TRUE (wait_frames (1));

    const auto frame = capture();
    ASSERT_EQ (frame.getWidth(), 100);
    ASSERT_EQ (frame.getHeight(), 100);
    for (auto& g : c.glyphs)
        EXPECT_EQ (glyph_mismatch (frame, g.byte, g.left, g.top, white, gl_test_window::scene), "");
    EXPECT_EQ (area_mismatch (frame, frame.getBounds(), gl_test_window::scene, cells (c.glyphs)), "")
        << "something was drawn outside the expected cells";
}

INSTANTIATE_TEST_SUITE_P (Cases, TextPlacement, testing::ValuesIn (text_cases),
                          [] (const auto& test) { return std::string (test.param.name); });

class MessageLog : public gl_fixture, public testing::WithParamInterface<bool> {};

TEST_P (MessageLog, NewestLineStandsAtBottomLeftAboveTheBanner)
{
    const bool logged = GetParam();
    if (logged)
        processor().log_message ("GL ok");

    const gl_test_options options { .display_width = 426, .display_height = 100, .banner = true };
    open_window (options);
    ASSERT_TRUE (wait_frames (2));
    const auto frame = capture();
    ASSERT_EQ (frame.getHeight(), 121);
    const auto above_banner = juce::Rectangle<int> (0, 0, 426, 100);

    if (! logged)
    {
        EXPECT_EQ (area_mismatch (frame, above_banner, gl_test_window::scene), "") << "an empty log drew something";
        return;
    }

    // x 0.01 of 426 is 4.26, so the first cell covers pixels 4 to 11; the
    // line ends at 0.99 of the 100 rows above the strip, so its top is 83.
    const auto line = processor().get_log_text().fromLastOccurrenceOf ("\n", false, false);
    ASSERT_TRUE (line.endsWith ("GL ok"));
    const auto paper = gl_test_window::scene.withMultipliedBrightness (0.5f);
    std::vector<glyph_at> glyphs;
    for (int i = 0; i < line.length(); ++i)
        glyphs.push_back ({ (int) line[i], 4 + 8 * i, 83 });
    for (auto& g : glyphs)
        EXPECT_EQ (glyph_mismatch (frame, g.byte, g.left, g.top, white, paper), "");
    EXPECT_EQ (area_mismatch (frame, above_banner, gl_test_window::scene, cells (glyphs)), "")
        << "the empty older lines or the space beyond the line drew something";
}

INSTANTIATE_TEST_SUITE_P (Log, MessageLog, testing::Values (false, true),
                          [] (const auto& test) { return test.param ? std::string ("one_line") : std::string ("empty"); });
} // namespace

namespace
{
// A renderer that lays out in UI units draws the font scaled by the UI scale.
// At a whole scale every font pixel becomes a block of plain device pixels; at
// a fractional one the font is sampled so that each font pixel still shows
// flat, blending only within a quarter of a device pixel of its borders.
class FontScaling : public gl_fixture, public testing::WithParamInterface<const char*> {};

TEST_P (FontScaling, FontPixelsStayFlatAndBlendOnlyAtTheirBorders)
{
    const double scale = juce::String (GetParam()).getDoubleValue();
    juce::StringPairArray values;
    values.set ("UIScale", GetParam());
    store_settings (values);

    auto& w = open_window ({ .display_width = 100, .display_height = 100, .labels = true },
                           { { "A", 0.0f, 0.0f, 0.0f, 0.0f, true } });
    ASSERT_TRUE (run_until ([&] { return ! w.layout_pending && w.labels.dpi == (float) scale; }));
    ASSERT_TRUE (wait_frames (1));
    const auto frame = capture();

    const auto paper = gl_test_window::scene;
    int flat_wrong = 0, border_grey = 0;
    std::string first_wrong;
    const auto cell = juce::Rectangle<int> (0, 0, juce::roundToInt (8 * scale), juce::roundToInt (16 * scale));
    for (int y = 0; y < cell.getHeight(); ++y)
        for (int x = 0; x < cell.getWidth(); ++x)
        {
            // Where the device pixel's centre falls in font pixels, and how
            // far (in device pixels) it is from the nearest font-pixel border.
            const double fx = (x + 0.5) / scale, fy = (y + 0.5) / scale;
            const auto border_distance = [&] (double f) { return std::min (f - std::floor (f), std::ceil (f) - f) * scale; };
            const auto seen = frame.getPixelAt (x, y);
            if (border_distance (fx) > 0.3 && border_distance (fy) > 0.3)
            {
                const auto wanted = glyph_ink ('A', (int) fx, (int) fy) ? juce::Colours::white : paper;
                if (! near (seen, wanted) && flat_wrong++ == 0)
                    first_wrong = juce::String::formatted ("(%d,%d) is ", x, y).toStdString()
                                  + seen.toDisplayString (false).toStdString();
            }
            else if (seen.getRed() > 40 && seen.getRed() < 215)
            {
                ++border_grey;
            }
        }

    EXPECT_EQ (flat_wrong, 0) << "font pixels are not flat: " << first_wrong;
    if (scale == std::floor (scale))
        EXPECT_EQ (border_grey, 0) << "a whole scale must sample the font plainly";
    else
        EXPECT_GT (border_grey, 0) << "a fractional scale must blend at the font-pixel borders";
    EXPECT_EQ (area_mismatch (frame, frame.getBounds(), paper, juce::RectangleList<int> (cell)), "");
}

INSTANTIATE_TEST_SUITE_P (UiScales, FontScaling, testing::Values ("2", "1.5"),
                          [] (const auto& test) { return std::string (test.param[1] == 0 ? "whole" : "fractional"); });
} // namespace
