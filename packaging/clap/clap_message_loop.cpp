// JUCE's helper for plug-ins that run its message loop on a thread of their
// own needs the X11 declarations of juce_gui_basics.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "clap_message_loop.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_audio_plugin_client/utility/juce_LinuxMessageThread.h>

namespace korva::clap
{
struct message_loop::background_thread
{
    juce::SharedResourcePointer<juce::MessageThread> thread;
};

message_loop::message_loop (const clap_host* host_) : host (host_)
{
    timers = static_cast<const clap_host_timer_support*> (host->get_extension (host, CLAP_EXT_TIMER_SUPPORT));
    if (timers != nullptr && timers->register_timer != nullptr && timers->unregister_timer != nullptr
        && timers->register_timer (host, period_ms, &timer_id))
    {
        juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
        return;
    }

    timer_id = CLAP_INVALID_ID;
    background = std::make_unique<background_thread>();
}

message_loop::~message_loop()
{
    if (host_driven())
        timers->unregister_timer (host, timer_id);
}

void message_loop::on_timer (clap_id id)
{
    if (id != timer_id || ! host_driven())
        return;

    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    // Bounded, so that a flood of messages cannot hold the host's thread.
    for (int i = 0; i < 1000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}
} // namespace korva::clap
