#pragma once
// Korva's application icon: a teal ruler, drawn at any of the sizes the
// desktop asks for.

#include <juce_graphics/juce_graphics.h>

namespace korva
{
/** The sizes the icon is delivered in, in pixels. */
inline constexpr int icon_sizes[] = { 16, 32, 48, 256 };

/** The icon at `size` × `size` pixels, on a transparent background. */
juce::Image draw_icon (int size);

/** The file name of the delivered icon of this size. */
juce::String icon_file_name (int size);
} // namespace korva
