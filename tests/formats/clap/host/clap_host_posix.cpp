// The test host's POSIX side: plug-in files loaded with dlopen, and the
// plug-in's file descriptors watched with poll.

#include "clap_host.h"

#include <dlfcn.h>
#include <poll.h>

#include <thread>

namespace test_host
{
// Opens a plug-in file and passes its entry symbol to start, closes it again on destruction, and
// lets the host wait on the plug-in's descriptors or just sleep.
module::module (const std::string& path)
{
    handle = dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
    {
        load_error = dlerror();
        return;
    }
    start (static_cast<const clap_plugin_entry*> (dlsym (handle, "clap_entry")), path);
}

module::~module()
{
    // The plug-in has to be stopped while its code is still mapped, which dlclose may end.
    stop();
    if (handle != nullptr)
        dlclose (handle);
}

void host::serve_system_events (std::chrono::milliseconds timeout)
{
    const auto* ext = plugin != nullptr && ! watched_fds.empty()
        ? static_cast<const korva::clap::plugin_posix_fd_support*> (plugin->get_extension (plugin, korva::clap::ext_posix_fd_support))
        : nullptr;
    if (ext == nullptr)
    {
        std::this_thread::sleep_for (timeout);
        return;
    }

    std::vector<pollfd> polled;
    for (int fd : watched_fds)
        polled.push_back ({ fd, POLLIN, 0 });
    // Zero is a timeout and a negative result a failure; neither calls the plug-in.
    if (poll (polled.data(), polled.size(), (int) timeout.count()) <= 0)
        return;
    for (auto& p : polled)
        if (p.revents != 0)
        {
            ++fd_calls;
            // Readable input wins: POLLIN together with POLLHUP is reported as a read.
            ext->on_fd (plugin, p.fd, (p.revents & POLLIN) != 0 ? korva::clap::posix_fd_read : korva::clap::posix_fd_error);
        }
}

} // namespace test_host
