#pragma once
// The test display's real pointer, moved and pressed through the XTest
// extension as a person's mouse would, and the top-level windows a plug-in
// opens, found by their titles.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "host_window.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct screen_rect
{
    int x = 0, y = 0, width = 0, height = 0;
    Window id = 0;
    int centre_y() const { return y + height / 2; }
    int centre_x() const { return x + width / 2; }
};

class x_pointer
{
public:
    x_pointer() : display (XOpenDisplay (nullptr))
    {
        int event_base = 0, error_base = 0, major = 0, minor = 0;
        has_xtest = display != nullptr && XTestQueryExtension (display, &event_base, &error_base, &major, &minor);
    }

    ~x_pointer()
    {
        if (display != nullptr)
        {
            if (held != 0)
                release();
            XCloseDisplay (display);
        }
    }

    bool ok() const { return has_xtest; }

    void move_to (int x, int y)
    {
        XTestFakeMotionEvent (display, DefaultScreen (display), x, y, 0);
        XFlush (display);
    }

    /** Presses a button: 1 left, 3 right. */
    void press (unsigned button = 1)
    {
        XTestFakeButtonEvent (display, button, True, 0);
        // Synced, not only flushed: the server has taken the press before
        // any other client asks it for the pointer's state.
        XSync (display, False);
        held = button;
    }

    void release()
    {
        XTestFakeButtonEvent (display, held != 0 ? held : 1, False, 0);
        XSync (display, False);
        held = 0;
    }

    /** The viewable top-level window with this title, in root coordinates. */
    std::optional<screen_rect> find_window (const std::string& title)
    {
        std::optional<screen_rect> found;
        if (const auto w = window_titled (title))
        {
            XWindowAttributes attributes {};
            XGetWindowAttributes (display, *w, &attributes);
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates (display, *w, DefaultRootWindow (display), 0, 0, &x, &y, &child);
            found = screen_rect { x, y, attributes.width, attributes.height, *w };
        }
        return found;
    }

    /** Moves the top-level window with this title, as a person dragging its
        title bar would have a window manager do. */
    bool move_window (const std::string& title, int x, int y)
    {
        const auto w = window_titled (title);
        if (w)
        {
            XMoveWindow (display, *w, x, y);
            XFlush (display);
        }
        return w.has_value();
    }

    /** The window that `w` says it belongs to (WM_TRANSIENT_FOR), or 0. */
    Window transient_for (Window w)
    {
        Window owner = 0;
        return XGetTransientForHint (display, w, &owner) ? owner : 0;
    }

    /** What the screen shows in this rectangle, as 0xRRGGBB. */
    std::vector<uint32_t> picture (const screen_rect& r)
    {
        return pixels_of (display, DefaultRootWindow (display), r.x, r.y, r.width, r.height);
    }

    /** The top-level windows, bottom to top, one a line ("title WxH+X+Y
        mapped|unmapped"), and where the pointer is and which buttons it
        holds: what a failed click's message shows. */
    std::string describe()
    {
        std::string text;
        Window root = DefaultRootWindow (display), parent = 0, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree (display, root, &root, &parent, &children, &count))
        {
            for (unsigned i = 0; i < count; ++i)
            {
                XWindowAttributes a {};
                if (! XGetWindowAttributes (display, children[i], &a))
                    continue;
                text += "  \"" + title_of (children[i]) + "\" " + std::to_string (a.width) + "x"
                      + std::to_string (a.height) + "+" + std::to_string (a.x) + "+" + std::to_string (a.y)
                      + (a.map_state == IsViewable ? " mapped" : " unmapped") + (a.override_redirect ? " override" : "")
                      + "\n";
            }
            if (children != nullptr)
                XFree (children);
        }
        Window r = 0, c = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        XQueryPointer (display, DefaultRootWindow (display), &r, &c, &rx, &ry, &wx, &wy, &mask);
        text += "  pointer at " + std::to_string (rx) + "," + std::to_string (ry) + ", buttons "
              + std::to_string (mask >> 8 & 0x1f) + "\n";
        return text;
    }

private:
    std::optional<Window> window_titled (const std::string& title)
    {
        Window root = DefaultRootWindow (display), parent = 0, *children = nullptr;
        unsigned count = 0;
        std::optional<Window> found;
        if (! XQueryTree (display, root, &root, &parent, &children, &count))
            return found;
        for (unsigned i = 0; i < count && ! found; ++i)
        {
            XWindowAttributes attributes {};
            if (XGetWindowAttributes (display, children[i], &attributes) && attributes.map_state == IsViewable
                && title_of (children[i]) == title)
                found = children[i];
        }
        if (children != nullptr)
            XFree (children);
        return found;
    }

    /** The window's title as its bytes, from _NET_WM_NAME or else WM_NAME
        (both as UTF-8 or Latin-1 text; the titles looked for are ASCII). */
    std::string title_of (Window w)
    {
        for (const char* property : { "_NET_WM_NAME", "WM_NAME" })
        {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            std::string title;
            if (XGetWindowProperty (display, w, XInternAtom (display, property, False), 0, 256, False,
                                    AnyPropertyType, &type, &format, &items, &after, &data)
                == Success)
            {
                if (format == 8 && items > 0)
                    title.assign (reinterpret_cast<const char*> (data), items);
                if (data != nullptr)
                    XFree (data);
            }
            if (! title.empty())
                return title;
        }
        return {};
    }

    Display* display = nullptr;
    bool has_xtest = false;
    unsigned held = 0; // the button held down, if any
};
