#pragma once
// Keeps an editor's display area at 4:3 above a strip of fixed height. A
// plain fixed aspect ratio cannot: the strip does not grow with the window,
// so the ratio of the whole window changes with its size. The ratio is still
// kept (and set by the editor for its current size) so that hosts can read
// it; zero or below means the shape is free (full screen).

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

class display_shape_constrainer : public juce::ComponentBoundsConstrainer
{
public:
    /** Height of the strip below the display, in component units. */
    int strip_height = 21;

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                      const juce::Rectangle<int>& limits, bool top, bool left, bool bottom, bool right) override
    {
        const double ratio = getFixedAspectRatio();
        setFixedAspectRatio (0.0);
        juce::ComponentBoundsConstrainer::checkBounds (bounds, previous, limits, top, left, bottom, right);
        setFixedAspectRatio (ratio);
        if (ratio <= 0.0)
            return;

        // Dragging only a top or bottom edge keeps the height; anything else
        // keeps the width.
        const bool keep_height = (top || bottom) && ! (left || right);
        int w = bounds.getWidth(), h = bounds.getHeight();
        if (keep_height)
            w = width_for (h);
        else
            h = height_for (w);

        // Back inside the limits, the other side following.
        if (w < getMinimumWidth() || w > getMaximumWidth())
        {
            w = juce::jlimit (getMinimumWidth(), getMaximumWidth(), w);
            h = height_for (w);
        }
        if (h < getMinimumHeight() || h > getMaximumHeight())
        {
            h = juce::jlimit (getMinimumHeight(), getMaximumHeight(), h);
            w = width_for (h);
        }

        bounds = bounds.withSize (w, h);
        if (top)
            bounds.setY (previous.getBottom() - h);
        if (left)
            bounds.setX (previous.getRight() - w);
    }

    int width_for (int height) const { return (int) std::lround ((height - strip_height) * 4.0 / 3.0); }
    int height_for (int width) const { return (int) std::lround (width * 0.75) + strip_height; }
};
