#pragma once
// Where the windows stand on the desktop where JUCE alone cannot tell: a
// component inside a native window of another program (the editor in a
// host's window) and a small window of ours that belongs with the window of
// another program. Each system's body is in platform/linux or
// platform/windows.

#include <juce_gui_basics/juce_gui_basics.h>

namespace korva
{
/** The component's area on the screen in desktop units (the units of a
    top-level window's bounds), whatever native windows hold it. Message
    thread; the component is on the desktop. */
juce::Rectangle<int> screen_area (const juce::Component& component);

/** Marks `window`, a top-level window of ours, as belonging to the top-level
    window that holds `owner`, so that a window manager keeps it above that
    window and with it. Message thread; both are on the desktop. */
void keep_with_owner (juce::Component& window, const juce::Component& owner);
} // namespace korva
