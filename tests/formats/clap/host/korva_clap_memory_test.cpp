// Korva's editor opened and closed again and again the way a busy host
// drives it: the host has many threads of its own, watches the plug-in's
// file descriptors, runs its one timer at 30 ms and only while an editor is
// open, serves no main-thread callbacks, and gives every editor a top-level
// window of its own that it deletes after the editor. The settings window
// comes back with every editor. The process's resident memory levels off.

#include "korva_clap_fixture.h"

#include "host_window.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace
{
/** The process's resident memory in KiB. */
long resident_kib()
{
    std::ifstream statm ("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf (_SC_PAGESIZE) / 1024);
}

/** Threads of the host's own, alive until destroyed, each with memory of its
    own: as many as the C library's allocator makes arenas for, so that a
    thread started later shares one of theirs, as in a host with a toolkit,
    an audio engine and workers. */
class host_threads
{
public:
    explicit host_threads (unsigned count)
    {
        for (unsigned i = 0; i < count; ++i)
            threads.emplace_back ([this] {
                auto own = std::make_unique<char[]> (4096);
                std::unique_lock<std::mutex> lock (mutex);
                kept.push_back (std::move (own));
                woken.wait (lock, [this] { return done; });
            });
    }

    ~host_threads()
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            done = true;
        }
        woken.notify_all();
        for (auto& t : threads)
            t.join();
    }

private:
    std::mutex mutex;
    std::condition_variable woken;
    bool done = false;
    std::vector<std::unique_ptr<char[]>> kept;
    std::vector<std::thread> threads;
};

TEST (KorvaClapEditorMemory, LevelsOffWhileABusyHostOpensAndClosesItAgainAndAgain)
{
    ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "run under tests/support/with-xvfb";
    // The allocator makes up to eight arenas per processor.
    host_threads busy (8 * std::max (1u, std::thread::hardware_concurrency()));

    test_host::module module (korva_clap_file());
    ASSERT_TRUE (module.loaded()) << module.error();
    test_host::host host;
    host.offer_fd_support = true;
    host.shortest_timer_ms = 30;
    host.serve_callbacks = false;
    host.timers_running = false;
    test_host::instance plugin (module, host, korva_id);
    ASSERT_TRUE (plugin);
    test_host::in_stream stream (blob_of (fresh_state_text (default_program_text, true)));
    ASSERT_TRUE (plugin.ext<clap_plugin_state> (CLAP_EXT_STATE)->load (plugin.get(), &stream.clap));
    const auto* gui = plugin.ext<clap_plugin_gui> (CLAP_EXT_GUI);
    ASSERT_NE (gui, nullptr);

    constexpr int cycles = 12, settled = 4;
    std::vector<long> resident;
    for (int cycle = 0; cycle < cycles; ++cycle)
    {
        host_window window (800, 600, 0x202020);
        ASSERT_TRUE (window.ok());
        host.timers_running = true;
        ASSERT_TRUE (gui->create (plugin.get(), CLAP_WINDOW_API_X11, false));
        clap_window parent { CLAP_WINDOW_API_X11, {} };
        parent.x11 = window.id();
        ASSERT_TRUE (gui->set_parent (plugin.get(), &parent));
        clap_gui_resize_hints hints {};
        if (gui->can_resize (plugin.get()))
            gui->get_resize_hints (plugin.get(), &hints);
        uint32_t width = 0, height = 0;
        ASSERT_TRUE (gui->get_size (plugin.get(), &width, &height));
        ASSERT_TRUE (gui->show (plugin.get()));
        host.pump (std::chrono::milliseconds (800));

        gui->hide (plugin.get());
        host.timers_running = false;
        gui->destroy (plugin.get());
        host.pump (std::chrono::milliseconds (200));
        resident.push_back (resident_kib());
    }

    // The first editors load the driver and fill caches; after them, each
    // editor gives back what it took.
    std::ostringstream seen;
    for (auto kib : resident)
        seen << kib / 1024 << " ";
    EXPECT_LT (resident.back() - resident[settled - 1], 16 * 1024)
        << "resident MiB after each editor closed: " << seen.str();
}
} // namespace
