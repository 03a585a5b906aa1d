#pragma once
// Calls back when a component may have started or stopped showing: when it
// or any of its parents is hidden or shown, or it moves to another window.
// A window uses it to stop its tick while nobody can see it (a host that
// hides a plug-in's editor hides one of its parents).

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class showing_watch : private juce::ComponentMovementWatcher
{
public:
    showing_watch (juce::Component& component_, std::function<void (bool showing)> changed_)
        : juce::ComponentMovementWatcher (&component_), component (component_), changed (std::move (changed_))
    {
    }

private:
    // The watcher's overloads that take the component stay its own.
    using juce::ComponentMovementWatcher::componentMovedOrResized;
    using juce::ComponentMovementWatcher::componentVisibilityChanged;

    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override { changed (component.isShowing()); }
    void componentVisibilityChanged() override { changed (component.isShowing()); }

    juce::Component& component;
    std::function<void (bool)> changed;
};
