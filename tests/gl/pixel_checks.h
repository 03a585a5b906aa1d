#pragma once
// Checks of read-back frames against what should be seen: glyph cells of the
// built-in font, plain areas, and the banner image.

#include <juce_graphics/juce_graphics.h>

#include <string>

/** The built-in font image and the banner image, decoded as the program does. */
juce::Image font_image();
juce::Image banner_image();

/** True when the font's cell for this byte has ink at (dx, dy). */
bool glyph_ink (int byte, int dx, int dy);

/** Differences between the 8 x 16 cell at (left, top) of the frame and the
    glyph of the byte drawn in ink on paper; empty when they agree. */
std::string glyph_mismatch (const juce::Image& frame, int byte, int left, int top,
                            juce::Colour ink, juce::Colour paper);

/** Pixels of the area that are not the colour, outside the excluded areas. */
std::string area_mismatch (const juce::Image& frame, juce::Rectangle<int> area, juce::Colour colour,
                           const juce::RectangleList<int>& excluded = {});

/** True when two colours differ by at most the tolerance in every channel. */
bool near (juce::Colour a, juce::Colour b, int tolerance = 2);

/** Differences between the banner strip along the bottom of the frame and the
    red line of the banner image as the strip shader samples it: periods of
    426 units, scrolled by phase (a fraction of a period), drawn at this many
    device pixels per unit, where the edges are steepened by the same factor. */
std::string banner_mismatch (const juce::Image& frame, float phase, float pixel_scale = 1.0f);

/** Mean perceived brightness (0..1) of a rectangle of the frame. */
float mean_brightness (const juce::Image& frame, juce::Rectangle<int> area);

/** How far two pictures of a scope figure differ: the face as means of
    16 × 16 blocks (which cancel the grain), the trace as the set of its
    bright pixels (which does not care how bright each part of it is). */
struct picture_difference
{
    float worst_face_block = 0.0f; // largest difference of block means off the trace, 0..1
    float trace_overlap = 0.0f;    // bright pixels in both / bright pixels in either
    int trace_pixels = 0;
};
picture_difference compare_pictures (const juce::Image& a, const juce::Image& b);
