#pragma once
// Measures figures in rendered frames: a ring's radius and centre, found
// along rays from where its centre should be.

#include <juce_graphics/juce_graphics.h>

namespace render_test
{
/** Along a ray from `centre`, the distance of the brightest pixel. */
float brightest_along (const juce::Image& image, juce::Point<float> centre, float angle, float max_radius);

struct ring_measure
{
    float radii[8] {};        // the mean of opposite rays' distances, for 8 directions
    float mean_radius = 0.0f; // their mean
    float worst_offset = 0.0f; // how far the ring's centre lies from `centre`, at most
};

/** The ring's edge along 8 pairs of opposite rays from `centre`: opposite
    rays give the centre, their sum the diameter. */
ring_measure measure_ring (const juce::Image& image, juce::Point<float> centre, float max_radius);
} // namespace render_test
