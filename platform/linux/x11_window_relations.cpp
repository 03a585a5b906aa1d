// Window relations on X11, asked of the X server itself.
//
// JUCE places a component whose window is embedded in another program's
// window by that window's screen position as it was when JUCE last looked,
// which goes stale as soon as the host moves its window (and is one value
// shared by every embedded window). The server knows where every window is
// now. A window that belongs with another one says so in WM_TRANSIENT_FOR,
// naming that window's top-level client window.

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "window_relations.h"

#include <X11/Xatom.h>

namespace korva
{
namespace
{
::Window native_window (const juce::Component& component)
{
    auto* peer = component.getPeer();
    return peer != nullptr ? (::Window) peer->getNativeHandle() : 0;
}

bool has_property (::Display* display, ::Window window, ::Atom property)
{
    auto* x = juce::X11Symbols::getInstance();
    ::Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (x->xGetWindowProperty (display, window, property, 0, 0, False, AnyPropertyType, &type, &format, &items,
                               &after, &data)
        != Success)
        return false;
    if (data != nullptr)
        x->xFree (data);
    return type != None;
}

/** The top-level client window that holds `window`: the highest ancestor a
    window manager manages (it carries WM_STATE), or without a window manager
    the ancestor just below the root. */
::Window top_level_of (::Display* display, ::Window window)
{
    auto* x = juce::X11Symbols::getInstance();
    const auto wm_state = x->xInternAtom (display, "WM_STATE", True);
    ::Window managed = 0;
    for (;;)
    {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (! x->xQueryTree (display, window, &root, &parent, &children, &count))
            return managed != 0 ? managed : window;
        if (children != nullptr)
            x->xFree (children);
        if (wm_state != None && has_property (display, window, wm_state))
            managed = window;
        if (parent == 0 || parent == root)
            return managed != 0 ? managed : window;
        window = parent;
    }
}
} // namespace

juce::Rectangle<int> screen_area (const juce::Component& component)
{
    auto* peer = component.getPeer();
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    if (peer == nullptr || display == nullptr)
        return component.getScreenBounds();

    int x = 0, y = 0;
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        auto* symbols = juce::X11Symbols::getInstance();
        ::Window child = 0;
        if (! symbols->xTranslateCoordinates (display, native_window (component), symbols->xDefaultRootWindow (display),
                                              0, 0, &x, &y, &child))
            return component.getScreenBounds();
    }

    // The component's area in its native window, in physical pixels, moved
    // to where the server says that window is.
    const auto in_window = peer->getComponent().getLocalArea (&component, component.getLocalBounds()).toDouble();
    const auto physical = (in_window * peer->getPlatformScaleFactor()).translated (x, y);
    return juce::Desktop::getInstance().getDisplays().physicalToLogical (physical.toNearestInt());
}

void keep_with_owner (juce::Component& window, const juce::Component& owner)
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const auto window_id = native_window (window), owner_id = native_window (owner);
    if (display == nullptr || window_id == 0 || owner_id == 0)
        return;

    juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto top_level = top_level_of (display, owner_id);
    if (top_level == window_id)
        return;
    auto* x = juce::X11Symbols::getInstance();
    x->xChangeProperty (display, window_id, XA_WM_TRANSIENT_FOR, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*> (&top_level), 1);
    x->xFlush (display);
}
} // namespace korva
