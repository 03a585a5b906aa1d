// JUCE's helpers for plug-ins that run its message loop need the X11
// declarations of juce_gui_basics.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "clap_message_loop.h"
#include "clap_more_extensions.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_audio_plugin_client/utility/juce_LinuxMessageThread.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include <algorithm>
#include <vector>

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

/** Keeps the host's watch list equal to JUCE's descriptors, which JUCE
    announces as they come and go (the display connection opens with the
    first window). */
class message_loop::fd_watch : private juce::LinuxEventLoopInternal::Listener
{
public:
    fd_watch (const clap_host* host_, const host_posix_fd_support* ext_) : host (host_), ext (ext_)
    {
        juce::LinuxEventLoopInternal::registerLinuxEventLoopListener (*this);
        fdCallbacksChanged();
    }

    ~fd_watch() override
    {
        juce::LinuxEventLoopInternal::deregisterLinuxEventLoopListener (*this);
        for (int fd : watched)
            ext->unregister_fd (host, fd);
    }

    bool watches (int fd) const { return std::find (watched.begin(), watched.end(), fd) != watched.end(); }

private:
    void fdCallbacksChanged() override
    {
        const auto now = juce::LinuxEventLoopInternal::getRegisteredFds();
        for (int fd : watched)
            if (std::find (now.begin(), now.end(), fd) == now.end())
                ext->unregister_fd (host, fd);
        std::vector<int> kept;
        for (int fd : now)
            if (watches (fd) || ext->register_fd (host, fd, posix_fd_read | posix_fd_error))
                kept.push_back (fd);
        watched = std::move (kept);
    }

    const clap_host* host;
    const host_posix_fd_support* ext;
    std::vector<int> watched;
};

message_loop::message_loop (const clap_host* host_) : host (host_)
{
    timers = static_cast<const clap_host_timer_support*> (host->get_extension (host, CLAP_EXT_TIMER_SUPPORT));
    registered = timers != nullptr && timers->register_timer != nullptr && timers->unregister_timer != nullptr
              && timers->register_timer (host, period_ms, &timer_id);

    driven = registered;
    if (registered)
        loop = std::make_unique<host_timer_driver>();
    else
        loop = std::make_unique<background_thread_driver>();

    // Descriptors only help where the host's thread is JUCE's message thread.
    const auto* fd_support = static_cast<const host_posix_fd_support*> (host->get_extension (host, ext_posix_fd_support));
    if (registered && fd_support != nullptr && fd_support->register_fd != nullptr
        && fd_support->unregister_fd != nullptr)
        fds = std::make_unique<fd_watch> (host, fd_support);
}

message_loop::~message_loop()
{
    fds = nullptr;
    if (registered)
        timers->unregister_timer (host, timer_id);
    loop = nullptr;
}

void message_loop::on_timer (clap_id id)
{
    if (registered && id == timer_id)
        loop->dispatch();
}

void message_loop::on_fd (int fd)
{
    if (fds == nullptr || ! fds->watches (fd))
        return;
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);
}
} // namespace korva::clap
