#pragma once
// The UI scale (a per-user preference: component units per UI unit) and the
// sizes that follow from it.

#include <juce_graphics/juce_graphics.h>

namespace ui_scale_rules
{
/** Rows of the banner image: the strip's height in UI units at the default scale. */
constexpr float banner_rows = 21.0f;
constexpr double smallest_scale = 0.25;
constexpr double largest_scale = 8.0;

/** A stored scale that can be used: a finite number from 0.25 to 8. Anything
    else (a hand-edited word, zero, a negative number, the "not known" -1)
    counts as missing. */
bool usable (double scale);

/** Height of the banner strip in component units, whole units. */
int banner_height (float default_scale, float ui_scale);

/** Component size for a display size in UI units: the width scaled and
    truncated, the height with the banner strip added, scaled and floored. */
juce::Point<int> component_size (int display_width, int display_height,
                                 float ui_scale, float default_scale, bool banner);
} // namespace ui_scale_rules
