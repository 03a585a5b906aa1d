/* Drops a file on an X window as a file manager would, through the XDND
   protocol: xdnd_drop WINDOW_ID X Y PATH (X and Y on the screen). Offers the
   file as text/uri-list, answers the target's request for it and waits for
   the target to say it has finished. Exit 0 when the target accepted the
   drop and finished, 1 otherwise. */

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* One connection and one pair of windows serve the whole run. main fills these in before the first
   message goes out; send_message and wait_for then rely on them. */
static Display* display;
static Window source, target;
static Atom xdnd_enter, xdnd_position, xdnd_status, xdnd_drop, xdnd_finished, xdnd_selection, xdnd_copy, uri_list;

/* Every message names the source window in its first field, which tells the target where to send
   its answers. The four arguments fill the remaining fields, whose meaning depends on the type. */
static void send_message (Atom type, long l1, long l2, long l3, long l4)
{
    XEvent event;
    memset (&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) source;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    /* With no event mask the server delivers the event to the client that created the target
       window, whatever events that client selected. */
    XSendEvent (display, target, False, NoEventMask, &event);
    XFlush (display);
}

/* Seconds on a clock that setting the system time does not move, so a deadline built from it
   holds. */
static double now (void)
{
    struct timespec t;
    clock_gettime (CLOCK_MONOTONIC, &t);
    return (double) t.tv_sec + (double) t.tv_nsec / 1e9;
}

/* Waits up to `seconds` for a client message of this type, answering
   requests for the selection meanwhile; returns its second field, or -1. */
static long wait_for (Atom type, const char* uri, double seconds)
{
    const double end = now() + seconds;
    while (now() < end)
    {
        /* Events Xlib has already queued no longer make the socket readable, so the queue is
           checked before sleeping. The 20 ms limit brings the loop back to its deadline when
           nothing arrives. */
        if (XPending (display) == 0)
        {
            struct pollfd p = { ConnectionNumber (display), POLLIN, 0 };
            poll (&p, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent (display, &event);
        if (event.type == SelectionRequest)
        {
            XSelectionRequestEvent* request = &event.xselectionrequest;
            XEvent reply;
            memset (&reply, 0, sizeof reply);
            reply.xselection.type = SelectionNotify;
            reply.xselection.display = display;
            reply.xselection.requestor = request->requestor;
            reply.xselection.selection = request->selection;
            reply.xselection.target = request->target;
            reply.xselection.time = request->time;
            /* A reply without a property tells the requestor that the conversion was refused. It
               stays that way for any type other than text/uri-list. */
            reply.xselection.property = None;
            if (request->target == uri_list && request->property != None)
            {
                /* The data must be on the requestor's window before the notification is sent,
                   since the requestor reads it on being notified. */
                XChangeProperty (display, request->requestor, request->property, uri_list, 8, PropModeReplace,
                                 (const unsigned char*) uri, (int) strlen (uri));
                reply.xselection.property = request->property;
            }
            XSendEvent (display, request->requestor, False, NoEventMask, &reply);
            XFlush (display);
        }
        else if (event.type == ClientMessage && event.xclient.message_type == type)
        {
            return event.xclient.data.l[1];
        }
    }
    return -1;
}

int main (int argc, char** argv)
{
    if (argc != 5)
    {
        fprintf (stderr, "usage: xdnd_drop WINDOW_ID X Y PATH\n");
        return 2;
    }
    display = XOpenDisplay (NULL);
    if (display == NULL)
    {
        fprintf (stderr, "xdnd_drop: no display\n");
        return 1;
    }
    target = (Window) strtoul (argv[1], NULL, 0);
    const long x = atol (argv[2]), y = atol (argv[3]);
    char uri[4096];
    snprintf (uri, sizeof uri, "file://%s\r\n", argv[4]);

    xdnd_enter = XInternAtom (display, "XdndEnter", False);
    xdnd_position = XInternAtom (display, "XdndPosition", False);
    xdnd_status = XInternAtom (display, "XdndStatus", False);
    xdnd_drop = XInternAtom (display, "XdndDrop", False);
    xdnd_finished = XInternAtom (display, "XdndFinished", False);
    xdnd_selection = XInternAtom (display, "XdndSelection", False);
    xdnd_copy = XInternAtom (display, "XdndActionCopy", False);
    uri_list = XInternAtom (display, "text/uri-list", False);

    /* Never mapped: the window only owns the selection and receives the target's answers. */
    source = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner (display, xdnd_selection, source, CurrentTime);
    /* XSetSelectionOwner returns no result, so asking for the owner is how a failure shows. */
    if (XGetSelectionOwner (display, xdnd_selection) != source)
    {
        fprintf (stderr, "xdnd_drop: could not own the drag selection\n");
        return 1;
    }

    /* The protocol's version is the lower of ours (5) and the one the window
       announces in XdndAware; the one type goes in the message itself. */
    long version = 0;
    {
        /* Xlib hands back format 32 items as longs, even where a long has 64 bits. If the property
           is missing or of another type, version stays 0 and the check below ends the run. */
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = NULL;
        if (XGetWindowProperty (display, target, XInternAtom (display, "XdndAware", False), 0, 1, False, XA_ATOM,
                                &type, &format, &items, &after, &data)
                == Success
            && items == 1 && format == 32)
            version = *(long*) data;
        if (data != NULL)
            XFree (data);
    }
    if (version < 3)
    {
        fprintf (stderr, "xdnd_drop: the window takes no drops (XdndAware %ld)\n", version);
        return 1;
    }
    if (version > 5)
        version = 5;
    /* The version sits in the top byte: 5 gives 0x05000000. Bit 0 stays clear, which says that the
       types are all in this message. */
    send_message (xdnd_enter, version << 24, (long) uri_list, None, None);
    /* The screen position is packed into one field, x in the high 16 bits: 100, 50 gives 6553650. */
    send_message (xdnd_position, 0, (x << 16) | (y & 0xffff), CurrentTime, (long) xdnd_copy);
    /* The drop may only follow an accepting status. Bit 0 of its flags means accepted, so 3 goes
       on and 2 is a refusal; -1 means that no answer came in time. */
    const long status = wait_for (xdnd_status, uri, 5.0);
    if (status < 0 || (status & 1) == 0)
    {
        fprintf (stderr, "xdnd_drop: the window %s the drop\n", status < 0 ? "did not answer" : "refused");
        return 1;
    }
    send_message (xdnd_drop, 0, CurrentTime, 0, 0);
    /* A target usually asks for the file list after the drop, so this wait also serves that
       request. */
    if (wait_for (xdnd_finished, uri, 5.0) < 0)
    {
        fprintf (stderr, "xdnd_drop: the window did not finish the drop\n");
        return 1;
    }
    /* Closing the connection destroys the source window and gives up the selection, so it comes
       after the target has finished. */
    XCloseDisplay (display);
    return 0;
}
