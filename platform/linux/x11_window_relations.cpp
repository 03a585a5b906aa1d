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

#include <optional>

#include <unistd.h>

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

namespace korva
{
namespace
{
// A property of the window, which other processes can read as well.
constexpr const char* main_window_mark = "_KORVA_MAIN_WINDOW";

/** Where `window` is on the screen, in physical pixels, if it is viewable. */
std::optional<juce::Rectangle<int>> viewable_area (::Display* display, ::Window window)
{
    auto* x = juce::X11Symbols::getInstance();
    XWindowAttributes attributes {};
    if (! x->xGetWindowAttributes (display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    int left = 0, top = 0;
    ::Window child = 0;
    if (! x->xTranslateCoordinates (display, window, x->xDefaultRootWindow (display), 0, 0, &left, &top, &child))
        return std::nullopt;
    return juce::Rectangle<int> (left, top, attributes.width, attributes.height);
}

/** The marked windows among `window` and its descendants down to `depth`
    levels: a window manager puts each client window inside a frame or two
    of its own. */
void find_marked (::Display* display, ::Window window, ::Atom mark, int depth, std::vector<::Window>& found)
{
    if (has_property (display, window, mark))
    {
        found.push_back (window);
        return;
    }
    if (depth == 0)
        return;
    auto* x = juce::X11Symbols::getInstance();
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (! x->xQueryTree (display, window, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i)
        find_marked (display, children[i], mark, depth - 1, found);
    if (children != nullptr)
        x->xFree (children);
}
} // namespace

void mark_main_window (juce::Component& window)
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const auto id = native_window (window);
    if (display == nullptr || id == 0)
        return;

    juce::XWindowSystemUtilities::ScopedXLock lock;
    auto* x = juce::X11Symbols::getInstance();
    const auto mark = x->xInternAtom (display, main_window_mark, False);
    const long pid = (long) getpid();
    x->xChangeProperty (display, id, mark, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*> (&pid), 1);
    x->xFlush (display);
}

std::vector<juce::Rectangle<int>> other_main_windows()
{
    std::vector<juce::Rectangle<int>> areas;
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    if (display == nullptr)
        return areas;

    juce::XWindowSystemUtilities::ScopedXLock lock;
    auto* x = juce::X11Symbols::getInstance();
    const auto mark = x->xInternAtom (display, main_window_mark, True);
    if (mark == None)
        return areas; // no program marked a window on this display yet

    std::vector<::Window> marked;
    find_marked (display, x->xDefaultRootWindow (display), mark, 3, marked);
    for (const auto window : marked)
    {
        // The mark holds the process that set it: this process's own window
        // is not another one.
        ::Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        long pid = 0;
        if (x->xGetWindowProperty (display, window, mark, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                                   &data)
                == Success
            && data != nullptr)
        {
            if (items == 1 && format == 32)
                pid = *reinterpret_cast<long*> (data);
            x->xFree (data);
        }
        if (pid == (long) getpid())
            continue;
        if (const auto area = viewable_area (display, window))
            areas.push_back (juce::Desktop::getInstance().getDisplays().physicalToLogical (*area));
    }
    return areas;
}
} // namespace korva
