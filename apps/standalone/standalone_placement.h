#pragma once
// Where a new main window of the program opens when other instances have
// theirs open: beside them, never exactly over one of them, where the
// newcomer would hide the window under it and look like the same window.

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace korva
{
/** The top-left corner for a window of `wanted`'s size: `wanted`'s own,
    unless another main window (`others`) has its top-left corner within
    half a step of it; then a step down and to the right, as often as
    needed. A step that would take the window past the bottom or right edge
    of `area` (the display's usable area) starts again at the area's top
    left corner. */
juce::Point<int> beside_other_windows (juce::Rectangle<int> wanted, const std::vector<juce::Rectangle<int>>& others,
                                       juce::Rectangle<int> area, int step = 32);
} // namespace korva
