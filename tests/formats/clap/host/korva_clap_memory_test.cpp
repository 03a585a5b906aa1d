// Korva's editor opened and closed again and again the way a busy host
// drives it: the host has many threads of its own, watches the plug-in's
// file descriptors, runs its one timer at 30 ms and only while an editor is
// open, serves no main-thread callbacks, and gives every editor a top-level
// window of its own that it deletes after the editor. The settings window
// comes back with every editor. The process's resident memory levels off;
// and with the C library's allocator kept to one arena, where a new thread
// cannot land in another arena than the last editor's, the editors keep
// nothing at all.

#include "korva_clap_fixture.h"

#include "host_window.h"
#include "x_pointer.h"

#include <malloc.h>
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

/** Opens and closes the editor `cycles` times the way a busy host drives
    it (see the top of this file) and notes the resident memory after each
    editor has gone. With `settings_open` the settings window comes back
    with every editor. */
void open_and_close_editors (bool settings_open, int cycles, std::vector<long>& resident)
{
    ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "run under tests/support/with-xvfb";
    test_host::module module (korva_clap_file());
    ASSERT_TRUE (module.loaded()) << module.error();
    test_host::host host;
    host.offer_fd_support = true;
    host.shortest_timer_ms = 30;
    host.serve_callbacks = false;
    host.timers_running = false;
    test_host::instance plugin (module, host, korva_id);
    ASSERT_TRUE (plugin);
    test_host::in_stream stream (blob_of (fresh_state_text (default_program_text, settings_open)));
    ASSERT_TRUE (plugin.ext<clap_plugin_state> (CLAP_EXT_STATE)->load (plugin.get(), &stream.clap));
    const auto* gui = plugin.ext<clap_plugin_gui> (CLAP_EXT_GUI);
    ASSERT_NE (gui, nullptr);
    x_pointer x;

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
        if (settings_open)
            ASSERT_TRUE (pump_until (host, [&] { return x.find_window ("Korva Settings").has_value(); }))
                << "the settings window did not come back with editor " << cycle;
        host.pump (std::chrono::milliseconds (800));

        gui->hide (plugin.get());
        host.timers_running = false;
        gui->destroy (plugin.get());
        host.pump (std::chrono::milliseconds (200));
        resident.push_back (resident_kib());
    }
}

std::string in_mib (const std::vector<long>& resident)
{
    std::ostringstream seen;
    for (auto kib : resident)
        seen << kib / 1024 << " ";
    return seen.str();
}

TEST (KorvaClapEditorMemory, LevelsOffWhileABusyHostOpensAndClosesItAgainAndAgain)
{
    // The allocator makes up to eight arenas per processor.
    host_threads busy (8 * std::max (1u, std::thread::hardware_concurrency()));
    std::vector<long> resident;
    ASSERT_NO_FATAL_FAILURE (open_and_close_editors (true, 12, resident));

    // The first editors load the driver and fill caches; after them, each
    // editor gives back what it took. (Each editor's render thread is a new
    // thread, which the allocator may put into another of its arenas, where
    // what the last editor freed cannot serve it: about 0.6 MiB a cycle
    // until every arena has served once.)
    constexpr int settled = 4;
    EXPECT_LT (resident.back() - resident[settled - 1], 16 * 1024) << "resident MiB after each editor closed: " << in_mib (resident);
}

struct memory_case
{
    const char* name;
    bool settings_open;
};

// Named in the test's description, not dumped as bytes (padding included).
void PrintTo (const memory_case& c, std::ostream* out)
{
    *out << c.name;
}

class KorvaClapEditorMemoryOneArena : public testing::TestWithParam<memory_case>
{
};

TEST_P (KorvaClapEditorMemoryOneArena, EditorsKeepNothingOnceSettled)
{
    // One arena for every thread, as a host may ask of the allocator: then
    // what an editor or its settings window left behind would add up cycle
    // after cycle, a few hundred KiB each, instead of hiding in the arenas'
    // placement. This test runs in a process of its own (ctest runs each
    // test so), before any editor's thread.
    mallopt (M_ARENA_MAX, 1);
    std::vector<long> resident;
    ASSERT_NO_FATAL_FAILURE (open_and_close_editors (GetParam().settings_open, 16, resident));
    constexpr int settled = 4;
    EXPECT_LT (resident.back() - resident[settled - 1], 3 * 1024) << "resident MiB after each editor closed: " << in_mib (resident);
}

INSTANTIATE_TEST_SUITE_P (Settings, KorvaClapEditorMemoryOneArena,
                          testing::Values (memory_case { "WindowClosed", false }, memory_case { "WindowOpen", true }),
                          [] (const testing::TestParamInfo<memory_case>& row) { return std::string (row.param.name); });
} // namespace
