/* Asks a top-level window to close as a window manager does when its close
 * button is clicked: a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind,
 * which the window's program answers as it chooses (a host may only hide
 * a plug-in's window). The test display has no window manager.
 *   wm_close WINDOW_ID        (decimal or 0x hexadecimal, as xdotool prints)
 */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf (stderr, "usage: wm_close WINDOW_ID\n");
        return 2;
    }
    char* end = NULL;
    const Window window = (Window) strtoul (argv[1], &end, 0);
    if (end == argv[1] || *end != '\0' || window == 0)
    {
        fprintf (stderr, "wm_close: not a window id: %s\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay (NULL);
    if (display == NULL)
    {
        fprintf (stderr, "wm_close: no display\n");
        return 1;
    }
    XEvent event = { 0 };
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom (display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) XInternAtom (display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent (display, window, False, NoEventMask, &event);
    XSync (display, False);
    XCloseDisplay (display);
    return sent != 0 ? 0 : 1;
}
