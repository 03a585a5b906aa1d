// Input waiting in Xlib's queue of JUCE's display connection.
//
// JUCE reads X events when the connection's socket wakes its event loop.
// Any other round trip on that connection (the render thread's buffer swap,
// a query of where a window is) reads whatever arrived before the reply off
// the socket into Xlib's queue; the socket then stays quiet, and those
// events wait until something else arrives. With the pointer at rest that
// can be for ever: a release that never comes ends no drag. Events found in
// the queue at a tick are handed to JUCE's own handler for the connection.

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "waiting_input.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

namespace korva
{
void pass_on_waiting_input()
{
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windows != nullptr ? windows->getDisplay() : nullptr;
    if (display == nullptr)
        return;

    auto* x = juce::X11Symbols::getInstance();
    int waiting = 0;
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        waiting = x->xEventsQueued (display, QueuedAlready);
    }
    if (waiting == 0)
        return;

    const int connection = x->xConnectionNumber (display);
    juce::MessageManager::callAsync ([connection] {
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (connection);
    });
}
} // namespace korva
