#pragma once
// JUCE's message loop inside a CLAP host.
//
// JUCE needs a message thread for its timers, asynchronous updates and
// windows. When the host offers timers, the host's main thread becomes JUCE's
// message thread and a host timer dispatches whatever JUCE has pending, so
// every CLAP main-thread call and every JUCE message run on one thread and
// cannot wait for each other. A host without timers gets what JUCE's own
// Linux plug-in wrappers do: one background thread, shared by all instances,
// runs JUCE's loop (and the editor is not offered, as nothing would let it
// share the host's thread).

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

    /** True when the host's timer drives JUCE's loop on its main thread. */
    bool host_driven() const { return timer_id != CLAP_INVALID_ID; }

    /** Dispatches JUCE's pending messages when `id` is this loop's timer. */
    void on_timer (clap_id id);

    /** How often the host's timer dispatches JUCE's messages. */
    static constexpr uint32_t period_ms = 10;

private:
    juce::ScopedJuceInitialiser_GUI juce_runtime;
    const clap_host* host;
    const clap_host_timer_support* timers = nullptr;
    clap_id timer_id = CLAP_INVALID_ID;

    struct background_thread;
    std::unique_ptr<background_thread> background;
};
} // namespace korva::clap
