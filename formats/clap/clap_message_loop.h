#pragma once
// JUCE's message loop inside a CLAP host, the way JUCE's own plug-in wrappers
// run it on each system: clap_message_loop_x11.cpp for Linux and
// clap_message_loop_win32.cpp for Windows, beside this file.
//
// On Windows the host's main thread pumps the window messages of its thread,
// JUCE's hidden message window among them, so that thread is JUCE's message
// thread from the start and no timer is needed.
//
// On Linux:
// JUCE needs a message thread for its timers, asynchronous updates and
// windows. When the host offers timers, the host's main thread becomes JUCE's
// message thread and a host timer dispatches whatever JUCE has pending, so
// every CLAP main-thread call and every JUCE message run on one thread and
// never wait for each other; the editor needs this. A host without timers
// gets one background thread, shared by all instances, that runs JUCE's loop
// meanwhile; while any instance is driven by its host, that thread rests, so
// that only one thread ever dispatches JUCE's messages.
//
// A host that also watches file descriptors (posix-fd-support) is given
// JUCE's own: the display connection and JUCE's internal message queue. The
// host then calls in as soon as a message or a window event is waiting, so a
// frame that needs the message thread, or a click, is served at once rather
// than at the host's next timer tick, however far apart the host puts those.
// The timer stays for what only it drives.

#include <clap/ext/timer-support.h>
#include <clap/host.h>

#include <juce_events/juce_events.h>

#include <memory>

namespace korva::clap
{
class message_loop
{
public:
    /** Starts JUCE for one plug-in instance. Host's main thread. */
    explicit message_loop (const clap_host* host);
    ~message_loop();

    /** True when the host's main thread runs JUCE's messages. */
    bool host_driven() const { return driven; }
    /** True when this loop has a timer of the host's to be called for. */
    bool wants_timer() const { return registered; }

    /** Dispatches JUCE's pending messages when `id` is this loop's timer. */
    void on_timer (clap_id id);

    /** True when the host watches JUCE's file descriptors. */
    bool host_watches_fds() const { return fds != nullptr; }
    /** Serves the JUCE descriptor the host found ready. Host's main thread. */
    void on_fd (int fd);

    /** How often the host's timer dispatches JUCE's messages. */
    static constexpr uint32_t period_ms = 10;

    /** The way this instance's messages get dispatched. */
    struct driver;
    /** JUCE's descriptors as registered with the host. */
    class fd_watch;

private:
    juce::ScopedJuceInitialiser_GUI juce_runtime;
    const clap_host* host;
    const clap_host_timer_support* timers = nullptr;
    clap_id timer_id = CLAP_INVALID_ID;
    bool registered = false;
    bool driven = false;

    std::unique_ptr<driver> loop;
    std::unique_ptr<fd_watch> fds;
};
} // namespace korva::clap
