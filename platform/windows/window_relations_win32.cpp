// Window relations where JUCE's own view of the desktop holds: a component's
// screen bounds are its area on the screen, and windows stay unrelated.

#include "window_relations.h"

namespace korva
{
juce::Rectangle<int> screen_area (const juce::Component& component)
{
    return component.getScreenBounds();
}

void keep_with_owner (juce::Component&, const juce::Component&)
{
}
} // namespace korva
