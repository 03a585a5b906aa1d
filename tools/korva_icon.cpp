#include "korva_icon.h"

#include <cmath>

namespace korva
{
namespace
{
const juce::Colour body_teal { 0xff14a89a };
const juce::Colour edge_teal { 0xff0b6f66 };
const juce::Colour tick_teal { 0xff06423d };
const juce::Colour shine { 0x40ffffff };

/** Small icons: a level ruler on whole pixels, so every edge stays sharp. */
void draw_small (juce::Graphics& g, int size)
{
    const int margin = size / 16;
    const int height = size * 7 / 16;
    const int top = (size - height) / 2;
    const juce::Rectangle<int> body (margin, top, size - 2 * margin, height);

    g.setColour (edge_teal);
    g.fillRect (body);
    g.setColour (body_teal);
    g.fillRect (body.reduced (std::max (1, size / 32)));

    // A tick every few pixels, every other one longer.
    const int step = size <= 16 ? 2 : 3;
    const int unit = std::max (1, size / 32);
    g.setColour (tick_teal);
    int n = 0;
    for (int x = body.getX() + step; x < body.getRight() - step; x += step, ++n)
    {
        const int length = (n % 2 == 1 ? height / 2 : height / 4) + 1;
        g.fillRect (x, body.getY(), unit, length);
    }
}

/** Large icons: the ruler lies diagonally, with a soft shine on its face. */
void draw_large (juce::Graphics& g, int size)
{
    const float s = (float) size;
    const juce::Rectangle<float> body (-0.44f * s, -0.15f * s, 0.88f * s, 0.30f * s);
    const auto place = juce::AffineTransform::rotation (-juce::MathConstants<float>::pi / 5.0f)
                           .translated (s / 2.0f, s / 2.0f);
    const float corner = 0.035f * s;
    const float line = std::max (1.0f, 0.012f * s);

    juce::Path outline;
    outline.addRoundedRectangle (body, corner);

    g.setColour (body_teal);
    g.fillPath (outline, place);

    juce::Path face;
    face.addRoundedRectangle (body.withTrimmedBottom (body.getHeight() * 0.55f).reduced (line * 1.5f), corner * 0.6f);
    g.setColour (shine);
    g.fillPath (face, place);

    g.setColour (edge_teal);
    g.strokePath (outline, juce::PathStrokeType (line * 1.6f), place);

    // Ticks down from the upper edge. Large: every fifth long, the others in
    // two lengths. Medium: half as many, long and short by turns.
    juce::Path ticks;
    const bool fine = size >= 128;
    const int intervals = fine ? 20 : 8;
    const float width = fine ? line * 1.2f : std::max (1.5f, line * 1.6f);
    const float gap = body.getWidth() / (float) intervals;
    for (int i = 1; i < intervals; ++i)
    {
        const float share = fine ? (i % 5 == 0 ? 0.55f : (i % 5 == 2 || i % 5 == 3 ? 0.25f : 0.35f))
                                 : (i % 2 == 0 ? 0.5f : 0.3f);
        const float x = body.getX() + gap * (float) i;
        ticks.addRectangle (x - width / 2.0f, body.getY() + line, width, body.getHeight() * share);
    }
    g.setColour (tick_teal);
    g.fillPath (ticks, place);
}
} // namespace

juce::Image draw_icon (int size)
{
    juce::Image image (juce::Image::ARGB, size, size, true);
    juce::Graphics g (image);
    if (size < 48)
        draw_small (g, size);
    else
        draw_large (g, size);
    return image;
}

juce::String icon_file_name (int size)
{
    return "korva-" + juce::String (size) + ".png";
}
} // namespace korva
