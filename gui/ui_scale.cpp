/*
 * Checks a UI scale and turns UI units into whole component units.
 */
#include "ui_scale.h"

#include <cmath>

namespace ui_scale_rules
{
bool usable (double scale)
{
    return std::isfinite (scale) && scale >= smallest_scale && scale <= largest_scale;
}

int banner_height (float default_scale, float ui_scale)
{
    return (int) std::floor (banner_rows / default_scale * ui_scale);
}

juce::Point<int> component_size (int display_width, int display_height,
                                 float ui_scale, float default_scale, bool banner)
{
    const float strip = banner ? banner_rows / default_scale : 0.0f;
    // Fractions add up before flooring: (302 + 21 / 1.5) * 1.25 is 395, while separate floors
    // would give 377 + 17 = 394.
    return { (int) ((float) display_width * ui_scale),
             (int) std::floor (((float) display_height + strip) * ui_scale) };
}
} // namespace ui_scale_rules
