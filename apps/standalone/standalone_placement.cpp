#include "standalone_placement.h"

#include <algorithm>
#include <cstdlib>

namespace korva
{
juce::Point<int> beside_other_windows (juce::Rectangle<int> wanted, const std::vector<juce::Rectangle<int>>& others,
                                       juce::Rectangle<int> area, int step)
{
    const auto taken = [&] (juce::Point<int> corner) {
        return std::any_of (others.begin(), others.end(), [&] (const juce::Rectangle<int>& other) {
            return std::abs (other.getX() - corner.x) < step / 2 && std::abs (other.getY() - corner.y) < step / 2;
        });
    };

    auto corner = wanted.getPosition();
    // Each other window takes at most one of the places tried in a row, so
    // this many tries find a free one unless the cascade comes round to a
    // place it tried already; then the last one tried serves.
    for (size_t tries = 0; tries <= others.size() && taken (corner); ++tries)
    {
        corner += { step, step };
        if (corner.x + wanted.getWidth() > area.getRight() || corner.y + wanted.getHeight() > area.getBottom())
            corner = area.getPosition();
    }
    return corner;
}
} // namespace korva
