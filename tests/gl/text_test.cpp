// Bitmap text as a person sees it: glyph cells of the built-in font placed,
// wrapped and aligned in a 100 x 100 viewport, and the message log standing at
// the bottom left just above the banner strip.

#include "gl_fixture.h"
#include "pixel_checks.h"

#include <atomic>
#include <memory>
#include <tuple>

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
    // Letters outside ASCII are drawn as the code page's cells, one a
    // character (not one a byte of UTF-8): é is cell 130, Ü 154, ï 139.
    { "code_page_letter", juce::String::fromUTF8 ("\xc3\xa9"), 0.2f, 0.5f, 0.0f, 0.0f, { { 130, 20, 50 } } },
    { "code_page_word", juce::String::fromUTF8 ("\xc3\x9cn\xc3\xaf" "c"), 0.2f, 0.5f, 0.0f, 0.0f,
      { { 154, 20, 50 }, { 'n', 28, 50 }, { 139, 36, 50 }, { 'c', 44, 50 } } },
    // The euro sign has no cell: a stand-in takes its place, and the line
    // stays as long as the text has characters.
    { "stand_in", juce::String::fromUTF8 ("a\xe2\x82\xac" "b"), 0.5f, 0.5f, 0.5f, 0.0f, run ("a?b", 38, 50) },
    // A line breaks at its last space that fits; the space is not drawn.
    { "wraps_at_a_space", "ABCD EFGHIJ KLMNOP", 0.0f, 0.1f, 0.0f, 0.0f,
      join (run ("ABCD EFGHIJ", 0, 10), run ("KLMNOP", 0, 26)) },
    // A space just after a full line ends it; centred lines are centred by
    // what they show.
    { "full_line_then_space", "ABCDEFGHIJKL MN", 0.5f, 0.1f, 0.5f, 0.0f,
      join (run ("ABCDEFGHIJKL", 2, 10), run ("MN", 42, 26)) },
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

// The program's notices stand under the log's newest line, newest last; a
// passing one fades out after its time, which a clock set by the test runs
// through, and the lines above move down into its place.
class Notices : public gl_fixture {};

TEST_F (Notices, StandUnderTheLogAndThePassingOneFadesOut)
{
    auto seconds = std::make_shared<std::atomic<double>> (100.0);
    processor().notice_clock = [seconds] { return seconds->load(); };
    processor().log_message ("L");
    processor().show_notice ("passing", "Gone soon");
    processor().show_notice ("lasting", "Still here", true);

    const gl_test_options options { .display_width = 426, .display_height = 100, .banner = true };
    open_window (options);
    ASSERT_TRUE (wait_frames (2));

    const auto above_banner = juce::Rectangle<int> (0, 0, 426, 100);
    const auto log_line = processor().get_log_text().fromLastOccurrenceOf ("\n", false, false);
    // Each line's glyphs from x 4, its top at `top`; everything else is the scene.
    const auto check = [&] (const juce::Image& frame, std::vector<std::tuple<juce::String, int, float>> lines) {
        juce::RectangleList<int> drawn;
        for (auto& [text, top, strength] : lines)
        {
            const auto ink = gl_test_window::scene.interpolatedWith (juce::Colours::white, strength);
            const auto paper = gl_test_window::scene.withMultipliedBrightness (1.0f - 0.5f * strength);
            for (int i = 0; i < text.length(); ++i)
            {
                EXPECT_EQ (glyph_mismatch (frame, (int) text[i], 4 + 8 * i, top, ink, paper), "") << text;
                drawn.add ({ 4 + 8 * i, top, 8, 16 });
            }
        }
        EXPECT_EQ (area_mismatch (frame, above_banner, gl_test_window::scene, drawn), "");
    };

    check (capture(), { { log_line, 51, 1.0f }, { "Gone soon", 67, 1.0f }, { "Still here", 83, 1.0f } });

    // Half way through the fade, half as strong.
    seconds->store (100.0 + dorvane::notice_board::full_seconds + 0.5 * dorvane::notice_board::fade_seconds);
    ASSERT_TRUE (wait_frames (2));
    check (capture(), { { log_line, 51, 1.0f }, { "Gone soon", 67, 0.5f }, { "Still here", 83, 1.0f } });

    seconds->store (100.0 + dorvane::notice_board::full_seconds + dorvane::notice_board::fade_seconds);
    ASSERT_TRUE (wait_frames (2));
    check (capture(), { { log_line, 67, 1.0f }, { "Still here", 83, 1.0f } });
    EXPECT_EQ (processor().notice_texts(), juce::StringArray ({ "Still here" }));
}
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
