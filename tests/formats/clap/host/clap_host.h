#pragma once
// A small CLAP host for tests: loads a plug-in file (dlopen, or LoadLibrary on
// Windows: clap_host_posix.cpp and tests/windows/host/clap_host_win32.cpp) and offers the
// host extensions that plug-ins commonly use (thread check, parameters,
// state, latency, GUI, timers, audio ports), recording what the plug-in asks
// of them. Free of JUCE, so that it judges a plug-in only through CLAP.

#include <clap/entry.h>
#include <clap/ext/audio-ports.h>
#include <clap/ext/gui.h>
#include <clap/ext/latency.h>
#include <clap/ext/params.h>
#include <clap/ext/state.h>
#include <clap/ext/thread-check.h>
#include <clap/ext/timer-support.h>
#include <clap/plugin-factory.h>

#include "clap_more_extensions.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace test_host
{
/** A loaded plug-in file: loaded, clap_entry, init; deinit and unloaded at the end. */
class module
{
public:
    explicit module (const std::string& path);
    ~module();

    bool loaded() const { return entry != nullptr; }
    const std::string& error() const { return load_error; }
    const clap_plugin_entry* get_entry() const { return entry; }
    const clap_plugin_factory* factory() const;

private:
    /** Checks and starts the loaded file's entry (null: none found). */
    void start (const clap_plugin_entry* e, const std::string& path);
    /** Ends what start began, before the file is unloaded. */
    void stop();

    void* handle = nullptr;
    const clap_plugin_entry* entry = nullptr;
    std::string load_error;
};

/** The host: one per test, on the thread that runs the test (the main thread). */
class host
{
public:
    host();

    const clap_host* get() const { return &clap; }

    /** Calls due timers and requested main-thread callbacks for this long. */
    void pump (std::chrono::milliseconds duration);
    /** Marks the calling thread as the audio thread while alive. */
    class audio_thread_scope
    {
    public:
        explicit audio_thread_scope (host& h) : owner (h) { owner.audio_thread.store (std::this_thread::get_id()); }
        ~audio_thread_scope() { owner.audio_thread.store (std::thread::id()); }

    private:
        host& owner;
    };

    const clap_plugin* plugin = nullptr; // the plug-in that callbacks go to
    bool offer_timers = true;            // like a host without timer support when false
    bool offer_fd_support = false;       // watches the plug-in's file descriptors when true
    uint32_t shortest_timer_ms = 0;      // a host that stretches timers to at least this
    bool serve_callbacks = true;         // like a host that never calls on_main_thread when false
    /** The id under which parameter context menus are offered; none when null. */
    const char* context_menu_id = nullptr;
    bool context_menu_can_popup = true;

    // What the plug-in asked for.
    std::atomic<int> flush_requests { 0 };
    std::atomic<int> callback_requests { 0 };
    std::atomic<int> restart_requests { 0 };
    std::atomic<int> wrong_thread_calls { 0 };
    std::vector<uint32_t> param_rescans;
    int dirty_marks = 0;
    int latency_changes = 0;
    std::vector<std::pair<uint32_t, uint32_t>> resize_requests;

    /** The host's own context-menu entry, listed for every parameter. */
    static constexpr clap_id automate_action = 7;
    struct menu_popup
    {
        korva::clap::context_menu_target target;
        int32_t screen, x, y;
    };
    std::vector<menu_popup> menu_popups;
    std::vector<std::pair<korva::clap::context_menu_target, clap_id>> menu_actions;

    /** Like a host whose timer runs only while an editor is open. */
    bool timers_running = true;
    /** Keeps the plug-in's values as a project does: the listed defaults at
        first; a values rescan that shows another value counts as an edit of
        the project. */
    void cache_parameter_values();
    std::vector<std::pair<clap_id, double>> cached_values;
    int project_edits = 0;

    struct timer
    {
        clap_id id;
        uint32_t period_ms;
        std::chrono::steady_clock::time_point due;
    };
    std::vector<timer> timers;

    std::vector<int> watched_fds; // the descriptors the plug-in registered
    int fd_calls = 0;             // calls of the plug-in's on_fd

private:
    static host& of (const clap_host* h) { return *static_cast<host*> (h->host_data); }
    bool on_main_thread() const;
    void expect_main_thread();

    clap_host clap {};
    std::thread::id main_thread;
    std::atomic<std::thread::id> audio_thread {};
    std::atomic<bool> callback_pending { false };
    clap_id next_timer_id = 1;

    clap_host_thread_check thread_check {};
    clap_host_params params {};
    clap_host_state state {};
    clap_host_latency latency {};
    clap_host_gui gui {};
    clap_host_timer_support timer_support {};
    clap_host_audio_ports audio_ports {};
    korva::clap::host_posix_fd_support fd_support {};

    /** Waits up to `timeout` for what the system has for the plug-in and
        serves it: on POSIX systems the watched descriptors that are ready
        (the plug-in is called for each), on Windows the window messages of
        this thread (dispatched, as a Windows host's message loop does). */
    void serve_system_events (std::chrono::milliseconds timeout);
    korva::clap::host_context_menu context_menu {};
};

/** A plug-in instance made by id and initialised; destroyed at the end. */
class instance
{
public:
    instance (const module& m, host& h, const char* id);
    ~instance();

    const clap_plugin* get() const { return plugin; }
    explicit operator bool() const { return plugin != nullptr; }
    const clap_plugin* operator->() const { return plugin; }

    template <typename extension>
    const extension* ext (const char* id) const
    {
        return static_cast<const extension*> (plugin->get_extension (plugin, id));
    }

private:
    host& owner;
    const clap_plugin* plugin = nullptr;
};

/** Events for a process or flush call, in and out. */
class event_list
{
public:
    event_list();

    void add_param_value (clap_id id, double value, uint32_t time = 0, void* cookie = nullptr);
    void clear() { events.clear(); }

    const clap_input_events* input() const { return &in; }
    const clap_output_events* output() const { return &out; }
    size_t size() const { return events.size(); }
    const clap_event_header* at (size_t i) const
    {
        return reinterpret_cast<const clap_event_header*> (events[i].data());
    }

private:
    std::vector<std::vector<uint8_t>> events;
    clap_input_events in {};
    clap_output_events out {};
};

/** A stream into memory that takes at most `chunk` bytes per call and can
    fail: with -1 once `fail_after` calls have passed, or by taking nothing. */
struct out_stream
{
    explicit out_stream (size_t chunk = SIZE_MAX);
    std::vector<uint8_t> bytes;
    size_t chunk;
    int fail_after = -1;
    bool take_nothing = false;
    int calls = 0;
    clap_ostream clap {};
};

/** A stream from memory that gives at most `chunk` bytes per call and can
    fail with -1 once `fail_after` bytes have been read. */
struct in_stream
{
    in_stream (std::vector<uint8_t> bytes, size_t chunk = SIZE_MAX);
    std::vector<uint8_t> bytes;
    size_t chunk;
    size_t position = 0;
    size_t fail_after = SIZE_MAX;
    int calls = 0;
    clap_istream clap {};
};

/** Audio buffers for a plug-in's ports; the main ports come first. With
    `in_place`, the main input's channels are the main output's. */
class audio_io
{
public:
    audio_io (std::vector<uint32_t> input_ports, std::vector<uint32_t> output_ports, uint32_t frames, bool in_place);
    /** One main input and one main output. */
    audio_io (uint32_t inputs, uint32_t outputs, uint32_t frames, bool in_place)
        : audio_io (std::vector<uint32_t> { inputs }, std::vector<uint32_t> { outputs }, frames, in_place)
    {
    }
    /** Buffers for the ports `plugin` declares. */
    static audio_io for_plugin (const clap_plugin* plugin, uint32_t frames);

    /** Fills every input with reproducible noise. */
    void fill_noise (uint32_t seed);
    /** Channel c of the main input or output. */
    std::vector<float>& input (uint32_t c) { return channel (true, 0, c); }
    std::vector<float>& output (uint32_t c) { return channel (false, 0, c); }

    /** Runs one process call over `frames` frames. */
    clap_process_status process (const clap_plugin* plugin, host& h, uint32_t frames,
                                 const event_list* in_events = nullptr, event_list* out_events = nullptr);

    /** Every output sample is a finite number. */
    bool outputs_finite() const;

private:
    std::vector<float>& channel (bool is_input, size_t port, uint32_t c);

    bool in_place;
    std::vector<std::vector<std::vector<float>>> ins, outs; // port, channel, frame
    std::vector<std::vector<float*>> in_ptrs, out_ptrs;
    std::vector<clap_audio_buffer> in_buffers, out_buffers;
    int64_t steady_time = 0;
};

/** The CLAP files of the third-party plug-ins the host is checked against. */
std::vector<std::string> third_party_plugins();
} // namespace test_host
