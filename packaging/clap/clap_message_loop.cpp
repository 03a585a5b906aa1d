// JUCE's helpers for plug-ins that run its message loop need the X11
// declarations of juce_gui_basics.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "clap_message_loop.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_audio_plugin_client/utility/juce_LinuxMessageThread.h>

namespace korva::clap
{
struct message_loop::driver
{
    virtual ~driver() = default;
    virtual void dispatch() {}
};

namespace
{
/** The host's thread dispatches; JUCE's shared background thread rests
    while any instance holds one of these. */
struct host_timer_driver : message_loop::driver
{
    juce::SharedResourcePointer<juce::HostDrivenEventLoop> loop;
    void dispatch() override { loop->processPendingEvents(); }
};

/** JUCE's shared background thread dispatches. */
struct background_thread_driver : message_loop::driver
{
    juce::SharedResourcePointer<juce::MessageThread> thread;
};
} // namespace

message_loop::message_loop (const clap_host* host_) : host (host_)
{
    timers = static_cast<const clap_host_timer_support*> (host->get_extension (host, CLAP_EXT_TIMER_SUPPORT));
    registered = timers != nullptr && timers->register_timer != nullptr && timers->unregister_timer != nullptr
              && timers->register_timer (host, period_ms, &timer_id);

    if (registered)
        loop = std::make_unique<host_timer_driver>();
    else
        loop = std::make_unique<background_thread_driver>();
}

message_loop::~message_loop()
{
    if (registered)
        timers->unregister_timer (host, timer_id);
    loop = nullptr;
}

void message_loop::on_timer (clap_id id)
{
    if (registered && id == timer_id)
        loop->dispatch();
}
} // namespace korva::clap
