// Window visibility on X11, told by the X server through a connection of
// our own. JUCE's connection selects the events JUCE needs on its own
// windows only, and its event loop drops the rest; on this connection every
// window from the component's native window up to the root's child tells
// when it is mapped, unmapped, resized, moved to another parent or
// destroyed, and the native window tells when it becomes fully covered
// (VisibilityNotify). The state is asked once when a window is first
// watched; after that the ticks only read what has arrived, which costs no
// round trip to the server.

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "window_visibility.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr long watched_events = StructureNotifyMask | VisibilityChangeMask;

/** One window of the chain from the native window up to the root's child. */
struct chain_link
{
    ::Window id;
    bool mapped;
};
} // namespace

namespace x11_visibility
{
class watch_connection;
}

struct window_visibility::native
{
    std::shared_ptr<x11_visibility::watch_connection> connection;
    ::Window window = 0;
    std::vector<chain_link> chain; // chain[0] is the native window itself
    bool walked = false;
    bool gone = false;
    bool covered = false;
    int width = 1, height = 1;

    void watch (::Display* display, ::Window native_window);
    void take (const XEvent& event);

    bool viewable() const
    {
        return walked && ! gone && width > 0 && height > 0
            && std::all_of (chain.begin(), chain.end(), [] (const chain_link& l) { return l.mapped; });
    }
};

namespace x11_visibility
{
/** The process's one connection for watching windows, shared by every
    watcher and closed with the last. */
class watch_connection
{
public:
    static std::shared_ptr<watch_connection> get()
    {
        static std::weak_ptr<watch_connection> shared;
        if (auto existing = shared.lock())
            return existing;
        auto* juce_display = juce::XWindowSystem::getInstance()->getDisplay();
        if (juce_display == nullptr)
            return nullptr;
        auto* display = juce::X11Symbols::getInstance()->xOpenDisplay (DisplayString (juce_display));
        if (display == nullptr)
            return nullptr;
        auto made = std::make_shared<watch_connection> (display);
        shared = made;
        return made;
    }

    explicit watch_connection (::Display* display_) : display (display_) {}
    ~watch_connection() { juce::X11Symbols::getInstance()->xCloseDisplay (display); }

    /** Hands every event that has arrived to every watcher; never waits. */
    void read_events()
    {
        auto* x = juce::X11Symbols::getInstance();
        while (x->xPending (display) > 0)
        {
            XEvent event;
            x->xNextEvent (display, &event);
            for (auto* w : watchers)
                w->take (event);
        }
    }

    ::Display* const display;
    std::vector<window_visibility::native*> watchers;
};
} // namespace x11_visibility

void window_visibility::native::watch (::Display* display, ::Window native_window)
{
    auto* x = juce::X11Symbols::getInstance();
    window = native_window;
    chain.clear();
    walked = true;
    gone = false;
    covered = false;

    // Events are selected before the state is asked, so a change after the
    // answer always arrives as an event.
    for (::Window w = native_window;;)
    {
        x->xSelectInput (display, w, watched_events);
        XWindowAttributes attributes {};
        if (! x->xGetWindowAttributes (display, w, &attributes))
        {
            gone = true;
            return;
        }
        chain.push_back ({ w, attributes.map_state != IsUnmapped });
        if (w == native_window)
        {
            width = attributes.width;
            height = attributes.height;
        }

        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (! x->xQueryTree (display, w, &root, &parent, &children, &count))
        {
            gone = true;
            return;
        }
        if (children != nullptr)
            x->xFree (children);
        if (parent == 0 || parent == root)
            return;
        w = parent;
    }
}

void window_visibility::native::take (const XEvent& event)
{
    auto find = [this] (::Window w) {
        return std::find_if (chain.begin(), chain.end(), [w] (const chain_link& l) { return l.id == w; });
    };

    switch (event.type)
    {
        case MapNotify:
            if (auto l = find (event.xmap.window); l != chain.end())
                l->mapped = true;
            break;
        case UnmapNotify:
            if (auto l = find (event.xunmap.window); l != chain.end())
                l->mapped = false;
            break;
        case ConfigureNotify:
            if (event.xconfigure.window == window)
            {
                width = event.xconfigure.width;
                height = event.xconfigure.height;
            }
            break;
        case ReparentNotify:
            // Another chain above: walked again at the next question.
            if (find (event.xreparent.window) != chain.end())
                walked = false;
            break;
        case DestroyNotify:
            if (find (event.xdestroywindow.window) != chain.end())
                gone = true;
            break;
        case VisibilityNotify:
            if (event.xvisibility.window == window)
                covered = event.xvisibility.state == VisibilityFullyObscured;
            break;
        default:
            break;
    }
}

window_visibility::window_visibility (juce::Component& component_)
    : component (component_), state (std::make_unique<native>())
{
}

window_visibility::~window_visibility()
{
    if (auto& connection = state->connection)
    {
        auto& w = connection->watchers;
        w.erase (std::remove (w.begin(), w.end(), state.get()), w.end());
    }
}

window_sight window_visibility::now()
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return window_sight::hidden;

    auto& connection = state->connection;
    if (connection == nullptr)
    {
        connection = x11_visibility::watch_connection::get();
        if (connection == nullptr)
            return window_sight::visible; // nothing to ask: JUCE's view holds
        connection->watchers.push_back (state.get());
    }

    const auto native_window = (::Window) peer->getNativeHandle();
    if (native_window != state->window || ! state->walked)
        state->watch (connection->display, native_window);
    connection->read_events();
    if (! state->walked) // moved to another parent meanwhile
        state->watch (connection->display, native_window);

    if (! state->viewable())
        return window_sight::hidden;
    return state->covered ? window_sight::covered : window_sight::visible;
}
