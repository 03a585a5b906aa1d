#pragma once
// Where the windows stand on the desktop where JUCE alone cannot tell: a
// component inside a native window of another program (the editor in a
// host's window), a small window of ours that belongs with the window of
// another program, and the main windows of other running instances of the
// program. Each system's body is in platform/linux or platform/windows.

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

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

/** Marks `window`, a top-level window of ours, as the program's main window,
    where other instances of the program find it. Message thread; the window
    is on the desktop. */
void mark_main_window (juce::Component& window);

/** The areas on the screen, in desktop units, of the shown main windows
    that other processes marked with mark_main_window. Message thread. */
std::vector<juce::Rectangle<int>> other_main_windows();
} // namespace korva
