#pragma once
// Whether a component's native window can be seen now, as the window system
// knows it. JUCE knows when it hides a window itself, but not when the
// window system stops showing it: a host that unmaps its own window, a
// minimised window, a window inside one that is hidden, a window with no
// area, or one that other windows cover entirely. Each system answers in a
// variant file of its own (window_visibility_x11.cpp, _win32.cpp).

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** What the window system shows of a window. */
enum class window_sight
{
    visible, ///< at least part of it is on the screen
    covered, ///< shown, but other windows cover all of it
    hidden   ///< unmapped or minimised, itself or a window that holds it, or without area
};

class window_visibility
{
public:
    explicit window_visibility (juce::Component& component);
    ~window_visibility();

    /** How the native window that holds the component stands now; hidden
        while the component is not on the desktop. Message thread, at each
        tick: it asks the window system only when something may have
        changed, and then in at most one round trip. */
    window_sight now();

    struct native;

private:
    juce::Component& component;
    std::unique_ptr<native> state;

    JUCE_DECLARE_NON_COPYABLE (window_visibility)
};
