// How bitmap text breaks into lines, without drawing it: at newlines, and,
// where a line is full, at its last space that fits.

#include "text_renderer.h"

#include <gtest/gtest.h>

namespace
{
using lines = std::vector<std::pair<int, int>>; // start, glyph count

lines lay_out (const std::string& text, float cell_width)
{
    lines out;
    for (auto& l : text_renderer::lay_out (text, cell_width))
        out.push_back ({ l.start, l.count });
    return out;
}

TEST (TextLayout, LinesBreakAtNewlinesAndAtTheLastSpaceThatFits)
{
    struct layout_case { const char* text; float cell_width; lines expected; };
    // 0.08 of the width a glyph: 12 glyphs fill a line (13 would pass the edge).
    const layout_case cases[] = {
        { "", 0.08f, { { 0, 0 } } },
        { "A\n\nB", 0.08f, { { 0, 1 }, { 2, 0 }, { 3, 1 } } },
        { "A\n", 0.08f, { { 0, 1 }, { 2, 0 } } },
        { "ABCDEFGHIJKL", 0.08f, { { 0, 12 } } },                     // exactly full: one line
        { "ABCDEFGHIJKLMNOPQRST", 0.08f, { { 0, 12 }, { 12, 8 } } },  // no space: broken where full
        { "ABCD EFGHIJ KLMNOP", 0.08f, { { 0, 11 }, { 12, 6 } } },
        { "ABCDEFGHIJKL MN", 0.08f, { { 0, 12 }, { 13, 2 } } },       // the space after a full line
        { "No such file or directory", 0.08f, { { 0, 12 }, { 13, 12 } } },
        { "AB ABCDEFGHIJKLMNOP", 0.08f, { { 0, 2 }, { 3, 12 }, { 15, 4 } } },
        { "AB C", 0.6f, { { 0, 1 }, { 1, 1 }, { 3, 1 } } },          // one glyph a line
    };
    for (auto& c : cases)
        EXPECT_EQ (lay_out (c.text, c.cell_width), c.expected) << c.text << " at " << c.cell_width;
}

TEST (TextLayout, AFullLineHoldsWhatFitsBeforeTheRightEdge)
{
    struct capacity_case { float cell_width; int glyphs; };
    const capacity_case cases[] = { { 0.08f, 12 }, { 0.5f, 2 }, { 0.6f, 1 }, { 2.0f, 1 }, { 0.03f, 33 } };
    for (auto& c : cases)
        EXPECT_EQ (text_renderer::glyphs_per_line (c.cell_width), c.glyphs) << c.cell_width;
    EXPECT_GT (text_renderer::glyphs_per_line (0.0f), 1000000) << "a zero-width cell never fills a line";
}

TEST (TextLayout, CountedLinesFollowTheViewportAndTheCodePage)
{
    text_renderer text;
    text.width = 100; // cells of 8: 12 a line
    // "é" is one glyph, not two bytes: twelve of them are one line.
    juce::String twelve;
    for (int i = 0; i < 12; ++i)
        twelve += juce::String::fromUTF8 ("\xc3\xa9");
    EXPECT_EQ (text.count_lines (twelve), 1);
    EXPECT_EQ (text.count_lines ("Cannot play x.txt: No such file or directory"), 4);
    text.width = 1000;
    EXPECT_EQ (text.count_lines ("Cannot play x.txt: No such file or directory"), 1);
    EXPECT_EQ (text.count_lines ("a\nb"), 2);
}
} // namespace
