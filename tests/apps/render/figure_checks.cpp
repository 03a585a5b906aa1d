/*
 * Finds a drawn ring by its brightest pixels: measure_ring() casts rays both ways from the
 * expected centre and combines the distances that brightest_along() returns.
 */
#include "figure_checks.h"

#include <cmath>

namespace render_test
{
float brightest_along (const juce::Image& image, juce::Point<float> centre, float angle, float max_radius)
{
    // Below any brightness, so even a black ray gives its first step, 5; of equal pixels the
    // nearest wins.
    float best = -1.0f, at = 0.0f;
    for (float r = 5.0f; r < max_radius; r += 0.5f)
    {
        const int x = (int) std::lround (centre.x + r * std::cos (angle));
        const int y = (int) std::lround (centre.y + r * std::sin (angle));
        const float b = image.getPixelAt (x, y).getPerceivedBrightness();
        if (b > best)
        {
            best = b;
            at = r;
        }
    }
    return at;
}

ring_measure measure_ring (const juce::Image& image, juce::Point<float> centre, float max_radius)
{
    ring_measure ring;
    for (int i = 0; i < 8; ++i)
    {
        const float a = (float) M_PI * (float) i / 8.0f;
        const float there = brightest_along (image, centre, a, max_radius);
        const float back = brightest_along (image, centre, a + (float) M_PI, max_radius);
        // Distances of 52 and 48 give a radius of 50 and an offset of 2.
        ring.radii[i] = (there + back) / 2.0f;
        ring.mean_radius += ring.radii[i] / 8.0f;
        ring.worst_offset = std::max (ring.worst_offset, std::abs (there - back) / 2.0f);
    }
    return ring;
}
} // namespace render_test
