/*
 * Compares frames read back from the renderer with the picture they should show, pixel by pixel.
 * The mismatch functions work out the wanted colour of each pixel, test it with near and return
 * text: empty for agreement, otherwise the number of wrong pixels and the first four of them.
 * Comparing two pictures gives numbers instead, and leaves the limits to the caller. The font and
 * banner images are fetched on first use and then kept in function statics.
 */
#include "pixel_checks.h"

#include "dorvane_images.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

juce::Image font_image()
{
    return juce::ImageCache::getFromMemory (dorvane_images::font_png, dorvane_images::font_pngSize);
}

juce::Image banner_image()
{
    return juce::ImageCache::getFromMemory (dorvane_images::banner_png, dorvane_images::banner_pngSize);
}

// The font image is a grid of 8 x 16 cells, 16 to a row, in byte order. Byte 65 is in column 1 of
// row 4, so its cell starts at (8, 64). A red level above 127 counts as ink.
bool glyph_ink (int byte, int dx, int dy)
{
    static const auto font = font_image();
    return font.getPixelAt ((byte % 16) * 8 + dx, (byte / 16) * 16 + dy).getRed() > 127;
}

// Alpha takes no part. The 8-bit channels are promoted to int before the subtraction, so a
// negative difference survives until std::abs.
bool near (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance
           && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

namespace
{
std::string describe (int x, int y, juce::Colour seen, juce::Colour wanted)
{
    std::ostringstream s;
    s << " (" << x << "," << y << ") is " << seen.toDisplayString (false) << " not " << wanted.toDisplayString (false);
    return s.str();
}
} // namespace

std::string glyph_mismatch (const juce::Image& frame, int byte, int left, int top,
                            juce::Colour ink, juce::Colour paper)
{
    std::string out;
    int wrong = 0;
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 8; ++dx)
        {
            const auto wanted = glyph_ink (byte, dx, dy) ? ink : paper;
            const auto seen = frame.getPixelAt (left + dx, top + dy);
            // The count goes up only for a wrong pixel, and the test sees its old value: the first
            // four are described, later ones just counted.
            if (! near (seen, wanted) && wrong++ < 4)
                out += describe (left + dx, top + dy, seen, wanted);
        }
    if (wrong > 0)
        out = "glyph " + std::to_string (byte) + " at (" + std::to_string (left) + "," + std::to_string (top)
              + "): " + std::to_string (wrong) + " pixels differ;" + out;
    return out;
}

std::string area_mismatch (const juce::Image& frame, juce::Rectangle<int> area, juce::Colour colour,
                           const juce::RectangleList<int>& excluded)
{
    std::string out;
    int wrong = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            // Excluded points are skipped before the frame is read, so they count neither as right
            // nor as wrong.
            if (excluded.containsPoint ({ x, y }))
                continue;
            const auto seen = frame.getPixelAt (x, y);
            if (! near (seen, colour) && wrong++ < 4)
                out += describe (x, y, seen, colour);
        }
    if (wrong > 0)
        out = std::to_string (wrong) + " pixels differ;" + out;
    return out;
}

std::string banner_mismatch (const juce::Image& frame, float phase, float pixel_scale)
{
    static const auto banner = banner_image();
    constexpr int period_columns = 426, rows = 21;
    const auto red = [&] (int c, int r)
    {
        // Columns wrap and rows clamp, as sampling beside an edge asks for: column -1 reads the
        // last column, row -1 reads row 0.
        return banner.getPixelAt ((c + banner.getWidth()) % banner.getWidth(), juce::jlimit (0, rows - 1, r)).getRed() / 255.0;
    };
    const int strip_rows = juce::roundToInt (rows * pixel_scale);
    const int strip_top = frame.getHeight() - strip_rows;
    // Held at 1 or more, so a scale below 1 does not flatten the contrast.
    const auto contrast = std::max (1.0f, pixel_scale);

    std::string out;
    int wrong = 0;
    for (int y = 0; y < strip_rows; ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
        {
            // Linear sampling between the image pixels around the point.
            const auto tx = std::fmod ((x + 0.5) / (period_columns * pixel_scale) + phase, 1.0) * period_columns - 0.5;
            const auto ty = (y + 0.5) / pixel_scale - 0.5;
            const auto cx = (int) std::floor (tx), cy = (int) std::floor (ty);
            const auto fx = tx - cx, fy = ty - cy;
            const auto v = (red (cx, cy) * (1 - fx) + red (cx + 1, cy) * fx) * (1 - fy)
                           + (red (cx, cy + 1) * (1 - fx) + red (cx + 1, cy + 1) * fx) * fy;
            // Steepens around mid grey: at contrast 2, v = 0.75 becomes 1 and v = 0.25 becomes 0,
            // and anything beyond is clamped.
            const auto grey = (juce::uint8) juce::roundToInt (juce::jlimit (0.0, 1.0, (v - 0.5) * contrast + 0.5) * 255);
            const auto wanted = juce::Colour (grey, grey, grey);
            const auto seen = frame.getPixelAt (x, strip_top + y);
            // The steepening multiplies small sampling differences too, so the tolerance grows
            // with it: 4 levels at contrast 1, 8 at contrast 2.
            if (! near (seen, wanted, juce::roundToInt (4 * contrast)) && wrong++ < 4)
                out += describe (x, strip_top + y, seen, wanted);
        }
    if (wrong > 0)
        out = "banner strip: " + std::to_string (wrong) + " pixels differ;" + out;
    return out;
}

float mean_brightness (const juce::Image& frame, juce::Rectangle<int> area)
{
    double sum = 0;
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            sum += frame.getPixelAt (x, y).getPerceivedBrightness();
            ++n;
        }
    // An empty area has no mean and gives 0 rather than a division by zero.
    return n > 0 ? (float) (sum / n) : 0.0f;
}

namespace
{
/** Whether the trace covers a pixel: bright over its 3 × 3 neighbourhood,
    where the grain on each pixel averages out. */
bool on_trace (const juce::Image& image, int x, int y)
{
    float sum = 0.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            sum += image.getPixelAt (x + dx, y + dy).getPerceivedBrightness();
    // Neighbours outside the image read as transparent black but still count among the nine. A
    // corner pixel has only four real ones, at most 4/9, and so never passes.
    return sum / 9.0f > 0.6f;
}
} // namespace

// The size comes from the first picture, so both should have the same bounds. Only whole blocks
// are visited: of a width of 100, the last 4 columns are left out of both the face and the trace
// figures.
picture_difference compare_pictures (const juce::Image& a, const juce::Image& b)
{
    picture_difference d;
    int both = 0, either = 0;
    for (int by = 0; by + 16 <= a.getHeight(); by += 16)
        for (int bx = 0; bx + 16 <= a.getWidth(); bx += 16)
        {
            bool trace_here = false;
            // Indexed by picture, then by channel.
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
            // One trace pixel in either picture takes the whole block out of the face comparison.
            // Otherwise the sums are divided by 256 pixels and 255 levels: a difference of 512 is
            // 2 levels, about 0.008.
            if (! trace_here)
                for (int c = 0; c < 3; ++c)
                    d.worst_face_block = std::max (d.worst_face_block, (float) (std::abs (sums[0][c] - sums[1][c]) / 256.0 / 255.0));
        }
    d.trace_pixels = either;
    // Without a trace in either picture the overlap is a perfect 1, so a caller must check
    // trace_pixels as well.
    d.trace_overlap = either > 0 ? (float) both / (float) either : 1.0f;
    return d;
}
