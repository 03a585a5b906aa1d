// JUCE's message loop inside a CLAP host on Windows, as JUCE's own Windows
// plug-in wrappers run it: JUCE posts its messages to a hidden window of the
// thread that started it, and the host's main thread, which creates every
// instance, pumps that thread's window messages anyway. So the host's main
// thread is JUCE's message thread from the first instance on, with no timer
// and no descriptors to watch.

#include "clap_message_loop.h"

namespace korva::clap
{
struct message_loop::driver
{
};

class message_loop::fd_watch
{
};

message_loop::message_loop (const clap_host* host_) : host (host_)
{
    // The first instance made JUCE's message manager on this thread; a later
    // one finds it there. A host that makes instances on another thread
    // breaks CLAP's threading rules, and JUCE's windows would not work there.
    driven = juce::MessageManager::getInstance()->isThisTheMessageThread();
}

message_loop::~message_loop() = default;

void message_loop::on_timer (clap_id) {}

void message_loop::on_fd (int) {}
} // namespace korva::clap
