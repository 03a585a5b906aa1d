/*
 * Plays the host's side of CLAP and keeps a record of what the plug-in does with it. The callbacks
 * are plain function pointers that find their C++ object again through host_data or ctx, so a
 * host, event list or stream has to stay at the address where it was built. A started module
 * supplies the factory, an instance made from it registers its plug-in with the host, and audio_io
 * then runs process calls with event lists. Requests for a main-thread callback only set a flag;
 * pump() delivers them later, together with due timers. Calls on the wrong thread are counted, not
 * stopped, so a test can check the count at the end.
 */
#include "clap_host.h"
#include "clap_events.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

namespace test_host
{
// Stores the entry only once its init has succeeded. loaded() and stop() both go by that pointer,
// so a refused file reports its reason in load_error and never gets a deinit.
void module::start (const clap_plugin_entry* e, const std::string& path)
{
    if (e == nullptr)
    {
        load_error = "no clap_entry";
        return;
    }
    // The version is compared first, so init is not called on an entry with an incompatible
    // layout.
    if (! clap_version_is_compatible (e->clap_version) || ! e->init (path.c_str()))
    {
        load_error = "clap_entry refused to start";
        return;
    }
    entry = e;
}

// Clearing the entry makes a second call harmless and lets factory() return null from then on.
void module::stop()
{
    if (entry != nullptr)
        entry->deinit();
    entry = nullptr;
}

// Null when nothing was started or when the file offers no plug-in factory; the instance
// constructor accepts both.
const clap_plugin_factory* module::factory() const
{
    return entry != nullptr ? static_cast<const clap_plugin_factory*> (entry->get_factory (CLAP_PLUGIN_FACTORY_ID))
                            : nullptr;
}

// The constructing thread becomes the main thread for every later check, so build the host on the
// thread that will pump it.
host::host() : main_thread (std::this_thread::get_id())
{
    clap.clap_version = CLAP_VERSION;
    clap.host_data = this;
    clap.name = "Korva test host";
    clap.vendor = "quillfen";
    clap.url = "";
    clap.version = "1.0.0";
    // The pointers returned lead to members of the host and are valid as long as it lives. The
    // offer switches are read at the moment of the query, so set them before the plug-in asks.
    clap.get_extension = [] (const clap_host* h, const char* id) -> const void* {
        auto& self = of (h);
        const std::string name = id;
        if (name == CLAP_EXT_THREAD_CHECK) return &self.thread_check;
        if (name == CLAP_EXT_PARAMS) return &self.params;
        if (name == CLAP_EXT_STATE) return &self.state;
        if (name == CLAP_EXT_LATENCY) return &self.latency;
        if (name == CLAP_EXT_GUI) return &self.gui;
        if (name == CLAP_EXT_TIMER_SUPPORT) return self.offer_timers ? &self.timer_support : nullptr;
        if (name == CLAP_EXT_AUDIO_PORTS) return &self.audio_ports;
        if (name == korva::clap::ext_posix_fd_support) return self.offer_fd_support ? &self.fd_support : nullptr;
        if (self.context_menu_id != nullptr && name == self.context_menu_id) return &self.context_menu;
        return nullptr;
    };
    clap.request_restart = [] (const clap_host* h) { ++of (h).restart_requests; };
    clap.request_process = [] (const clap_host*) {};
    // May come from any thread, hence the atomics. The counter keeps every request, while the flag
    // merges several into one on_main_thread call.
    clap.request_callback = [] (const clap_host* h) {
        ++of (h).callback_requests;
        of (h).callback_pending.store (true);
    };

    thread_check.is_main_thread = [] (const clap_host* h) { return of (h).on_main_thread(); };
    thread_check.is_audio_thread = [] (const clap_host* h) {
        // Outside an audio_thread_scope the stored id is the empty one, which equals no running
        // thread, so the answer is false everywhere.
        return of (h).audio_thread.load() == std::this_thread::get_id();
    };

    // Every rescan is recorded, but only one for values is compared with the cache. A differing
    // value counts as one edit and replaces the cached one: 0.0 turning into 0.5 counts once,
    // however often the plug-in rescans afterwards.
    params.rescan = [] (const clap_host* h, clap_param_rescan_flags flags) {
        auto& self = of (h);
        self.expect_main_thread();
        self.param_rescans.push_back (flags);
        if ((flags & CLAP_PARAM_RESCAN_VALUES) == 0 || self.plugin == nullptr)
            return;
        const auto* ext = static_cast<const clap_plugin_params*> (self.plugin->get_extension (self.plugin, CLAP_EXT_PARAMS));
        for (auto& [id, cached] : self.cached_values)
        {
            double now = 0.0;
            if (ext->get_value (self.plugin, id, &now) && now != cached)
            {
                ++self.project_edits;
                cached = now;
            }
        }
    };
    params.clear = [] (const clap_host* h, clap_id, clap_param_clear_flags) { of (h).expect_main_thread(); };
    params.request_flush = [] (const clap_host* h) {
        // Never from the audio thread: the plug-in is inside process or flush there.
        if (of (h).audio_thread.load() == std::this_thread::get_id())
            ++of (h).wrong_thread_calls;
        ++of (h).flush_requests;
    };

    state.mark_dirty = [] (const clap_host* h) {
        of (h).expect_main_thread();
        ++of (h).dirty_marks;
    };
    latency.changed = [] (const clap_host* h) {
        of (h).expect_main_thread();
        ++of (h).latency_changes;
    };

    gui.resize_hints_changed = [] (const clap_host*) {};
    gui.request_resize = [] (const clap_host* h, uint32_t width, uint32_t height) {
        of (h).expect_main_thread();
        of (h).resize_requests.emplace_back (width, height);
        return true;
    };
    gui.request_show = [] (const clap_host*) { return true; };
    gui.request_hide = [] (const clap_host*) { return true; };
    gui.closed = [] (const clap_host*, bool) {};

    // The longest of the three periods wins: 10 ms asked of a host with a shortest timer of 30
    // becomes 30, and 0 becomes 1. The timer is due immediately, so the next pump fires it without
    // waiting a period.
    timer_support.register_timer = [] (const clap_host* h, uint32_t period_ms, clap_id* id) {
        auto& self = of (h);
        self.expect_main_thread();
        *id = self.next_timer_id++;
        self.timers.push_back ({ *id, std::max ({ period_ms, self.shortest_timer_ms, 1u }), std::chrono::steady_clock::now() });
        return true;
    };
    // The change in size tells whether the id was known; an unknown one gives false.
    timer_support.unregister_timer = [] (const clap_host* h, clap_id id) {
        auto& self = of (h);
        self.expect_main_thread();
        const auto before = self.timers.size();
        std::erase_if (self.timers, [id] (const timer& t) { return t.id == id; });
        return self.timers.size() != before;
    };

    fd_support.register_fd = [] (const clap_host* h, int fd, uint32_t) {
        auto& self = of (h);
        self.expect_main_thread();
        // A descriptor is listed once at most, so a second registration is refused.
        if (std::find (self.watched_fds.begin(), self.watched_fds.end(), fd) != self.watched_fds.end())
            return false;
        self.watched_fds.push_back (fd);
        return true;
    };
    fd_support.modify_fd = [] (const clap_host* h, int fd, uint32_t) {
        auto& self = of (h);
        self.expect_main_thread();
        // The flags are not kept; the answer only says whether the descriptor is being watched.
        return std::find (self.watched_fds.begin(), self.watched_fds.end(), fd) != self.watched_fds.end();
    };
    fd_support.unregister_fd = [] (const clap_host* h, int fd) {
        auto& self = of (h);
        self.expect_main_thread();
        return std::erase (self.watched_fds, fd) > 0;
    };

    using namespace korva::clap;
    context_menu.populate = [] (const clap_host* h, const context_menu_target*, const context_menu_builder* builder) {
        of (h).expect_main_thread();
        // Title and entry live on the stack and are gone after this call, so a builder must copy
        // what it wants to keep. If the title is refused, the entry is not offered.
        const context_menu_title title { "Host", true };
        const context_menu_entry automate { "Automate", true, automate_action };
        return builder->add_item (builder, context_menu_item_title, &title)
            && builder->add_item (builder, context_menu_item_entry, &automate);
    };
    // Each call is recorded, but only the host's own entry is accepted. The target is copied
    // without a check and must not be null, unlike in popup, which puts an empty target in place
    // of a null one.
    context_menu.perform = [] (const clap_host* h, const context_menu_target* target, clap_id action) {
        of (h).expect_main_thread();
        of (h).menu_actions.emplace_back (*target, action);
        return action == automate_action;
    };
    context_menu.can_popup = [] (const clap_host* h) { return of (h).context_menu_can_popup; };
    context_menu.popup = [] (const clap_host* h, const context_menu_target* target, int32_t screen, int32_t x, int32_t y) {
        auto& self = of (h);
        self.expect_main_thread();
        self.menu_popups.push_back ({ target != nullptr ? *target : context_menu_target {}, screen, x, y });
        return self.context_menu_can_popup;
    };

    audio_ports.is_rescan_flag_supported = [] (const clap_host*, uint32_t) { return true; };
    audio_ports.rescan = [] (const clap_host* h, uint32_t) { of (h).expect_main_thread(); };
}

// The second condition matters when a test runs process on its own main thread: while the scope is
// active that thread counts as the audio thread, so a main-thread-only call made from inside
// process is still noticed.
bool host::on_main_thread() const
{
    return std::this_thread::get_id() == main_thread && audio_thread.load() != main_thread;
}

void host::expect_main_thread()
{
    if (! on_main_thread())
        ++wrong_thread_calls;
}

// The loop tests its end last, so a duration of zero still makes one full pass.
void host::pump (std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    do
    {
        // The flag is cleared before the call, so a request made inside on_main_thread survives
        // for the next pass.
        if (plugin != nullptr && serve_callbacks && callback_pending.exchange (false))
            plugin->on_main_thread (plugin);

        if (plugin != nullptr && timers_running)
            if (auto* t = static_cast<const clap_plugin_timer_support*> (plugin->get_extension (plugin, CLAP_EXT_TIMER_SUPPORT)))
            {
                const auto now = std::chrono::steady_clock::now();
                // Goes by index and sets the next due time before the call, because on_timer may
                // register or unregister timers and so move the vector's elements. The new time
                // counts from now: a 10 ms timer that is 35 ms late fires once, not three times.
                for (size_t i = 0; i < timers.size(); ++i)
                    if (timers[i].due <= now)
                    {
                        timers[i].due = now + std::chrono::milliseconds (timers[i].period_ms);
                        t->on_timer (plugin, timers[i].id);
                    }
            }
        // Waiting here for up to a millisecond also keeps the loop from spinning.
        serve_system_events (std::chrono::milliseconds (1));
    } while (std::chrono::steady_clock::now() < end);
}

// Needs a plug-in in place. It stores the listed defaults, not the current values, so a later
// values rescan counts every cached parameter that has moved away from its default. With an empty
// cache a rescan counts nothing.
void host::cache_parameter_values()
{
    cached_values.clear();
    const auto* ext = static_cast<const clap_plugin_params*> (plugin->get_extension (plugin, CLAP_EXT_PARAMS));
    for (uint32_t i = 0; i < ext->count (plugin); ++i)
    {
        clap_param_info info {};
        if (ext->get_info (plugin, i, &info))
            cached_values.emplace_back (info.id, info.default_value);
    }
}

instance::instance (const module& m, host& h, const char* id) : owner (h)
{
    auto* f = m.factory();
    if (f == nullptr)
        return;
    plugin = f->create_plugin (f, h.get(), id);
    if (plugin == nullptr)
        return;
    // Set before init, because the plug-in may already call the host from there and some callbacks
    // look it up. A failed init destroys the plug-in and clears both pointers, which leaves the
    // instance false.
    owner.plugin = plugin;
    if (! plugin->init (plugin))
    {
        plugin->destroy (plugin);
        plugin = nullptr;
        owner.plugin = nullptr;
    }
}

// The host keeps the pointer during destroy and loses it afterwards, but only if it is still this
// one: a later instance on the same host may have taken its place.
instance::~instance()
{
    if (plugin == nullptr)
        return;
    plugin->destroy (plugin);
    if (owner.plugin == plugin)
        owner.plugin = nullptr;
}

// Input and output work on the same list, so what a plug-in pushed can be handed on as input. Each
// event has its own block of bytes, so a header already handed out stays valid while further
// events are added.
event_list::event_list()
{
    in.ctx = this;
    in.size = [] (const clap_input_events* list) {
        return (uint32_t) static_cast<const event_list*> (list->ctx)->events.size();
    };
    in.get = [] (const clap_input_events* list, uint32_t index) -> const clap_event_header* {
        auto* self = static_cast<const event_list*> (list->ctx);
        return index < self->events.size() ? self->at (index) : nullptr;
    };
    out.ctx = this;
    out.try_push = [] (const clap_output_events* list, const clap_event_header* event) {
        auto* self = static_cast<event_list*> (list->ctx);
        const auto* bytes = reinterpret_cast<const uint8_t*> (event);
        // Copies the event's full size, not just the header, so that the fields after the header
        // are kept.
        self->events.emplace_back (bytes, bytes + event->size);
        return true;
    };
}

// Events are kept in the order of the calls. CLAP expects input sorted by time, so add them with
// rising times.
void event_list::add_param_value (clap_id id, double value, uint32_t time, void* cookie)
{
    const auto event = korva::clap::param_value_event (id, value, time, cookie);
    const auto* bytes = reinterpret_cast<const uint8_t*> (&event);
    events.emplace_back (bytes, bytes + sizeof (event));
}

// A refused call is not counted, so with fail_after at 2 two calls pass, all later ones return -1
// and calls stays at 2. A negative fail_after never fails. With a chunk of 4, ten bytes take three
// calls: 4, 4 and 2.
out_stream::out_stream (size_t chunk_) : chunk (chunk_)
{
    clap.ctx = this;
    clap.write = [] (const clap_ostream* s, const void* buffer, uint64_t size) -> int64_t {
        auto& self = *static_cast<out_stream*> (s->ctx);
        if (self.fail_after >= 0 && self.calls >= self.fail_after)
            return -1;
        ++self.calls;
        if (self.take_nothing)
            return 0;
        const auto n = std::min<uint64_t> (size, self.chunk);
        const auto* bytes = static_cast<const uint8_t*> (buffer);
        self.bytes.insert (self.bytes.end(), bytes, bytes + n);
        return (int64_t) n;
    };
}

// Here fail_after is a position in bytes, checked before each read. With a limit of 10 and a chunk
// of 4 the reads at 0, 4 and 8 succeed, giving 12 bytes, and the next one fails. At the end of the
// data the result is 0.
in_stream::in_stream (std::vector<uint8_t> bytes_, size_t chunk_) : bytes (std::move (bytes_)), chunk (chunk_)
{
    clap.ctx = this;
    clap.read = [] (const clap_istream* s, void* buffer, uint64_t size) -> int64_t {
        auto& self = *static_cast<in_stream*> (s->ctx);
        ++self.calls;
        if (self.position >= self.fail_after)
            return -1;
        const auto n = std::min<uint64_t> ({ size, self.chunk, self.bytes.size() - self.position });
        std::memcpy (buffer, self.bytes.data() + self.position, n);
        self.position += n;
        return (int64_t) n;
    };
}

// Sharing needs a main port on both sides and no more input than output channels: 2 into 2 is
// shared, 2 into 1 is not. The input buffers are made either way, since their number still gives
// the channel count.
audio_io::audio_io (std::vector<uint32_t> input_ports, std::vector<uint32_t> output_ports, uint32_t frames, bool in_place_)
    : in_place (in_place_ && ! input_ports.empty() && ! output_ports.empty() && input_ports[0] <= output_ports[0])
{
    for (auto n : input_ports)
        ins.emplace_back (n, std::vector<float> (frames));
    for (auto n : output_ports)
        outs.emplace_back (n, std::vector<float> (frames));
}

// Declared ports become separate buffers, never shared ones. A plug-in without the audio ports
// extension gets none at all.
audio_io audio_io::for_plugin (const clap_plugin* plugin, uint32_t frames)
{
    std::vector<uint32_t> ports[2];
    if (auto* ext = static_cast<const clap_plugin_audio_ports*> (plugin->get_extension (plugin, CLAP_EXT_AUDIO_PORTS)))
        for (bool is_input : { true, false })
            for (uint32_t i = 0; i < ext->count (plugin, is_input); ++i)
            {
                clap_audio_port_info info {};
                ext->get (plugin, i, is_input, &info);
                ports[is_input ? 0 : 1].push_back (info.channel_count);
            }
    return audio_io (ports[0], ports[1], frames, false);
}

// Sends the main input to the output's buffers when sharing, so that filling, reading and
// processing all meet the same memory.
std::vector<float>& audio_io::channel (bool is_input, size_t port, uint32_t c)
{
    if (is_input && in_place && port == 0)
        return outs[0][c];
    return (is_input ? ins : outs)[port][c];
}

void audio_io::fill_noise (uint32_t seed)
{
    std::mt19937 random (seed);
    std::uniform_real_distribution<float> sample (-1.0f, 1.0f);
    for (size_t port = 0; port < ins.size(); ++port)
        for (uint32_t c = 0; c < ins[port].size(); ++c)
            for (auto& s : channel (true, port, c))
                s = sample (random);
}

bool audio_io::outputs_finite() const
{
    for (auto& port : outs)
        for (auto& c : port)
            for (auto s : c)
                if (! std::isfinite (s))
                    return false;
    return true;
}

// The frame count must not exceed the one the buffers were made with; nothing here checks it. The
// pointer tables are rebuilt on every call.
clap_process_status audio_io::process (const clap_plugin* plugin, host& h, uint32_t frames,
                                       const event_list* in_events, event_list* out_events)
{
    auto lay_out = [this] (bool is_input, std::vector<std::vector<float*>>& ptrs, std::vector<clap_audio_buffer>& buffers) {
        auto& ports = is_input ? ins : outs;
        ptrs.assign (ports.size(), {});
        buffers.assign (ports.size(), clap_audio_buffer {});
        for (size_t port = 0; port < ports.size(); ++port)
        {
            for (uint32_t c = 0; c < ports[port].size(); ++c)
                ptrs[port].push_back (channel (is_input, port, c).data());
            // Taken only after all channels are in, because push_back may move the pointer array.
            buffers[port] = { ptrs[port].data(), nullptr, (uint32_t) ports[port].size(), 0, 0 };
        }
    };
    lay_out (true, in_ptrs, in_buffers);
    lay_out (false, out_ptrs, out_buffers);

    // Stand in for lists the caller left out, so the plug-in gets valid event lists in both
    // directions; what it pushes into discard is dropped on return.
    static const event_list empty;
    event_list discard;
    clap_process p {};
    p.steady_time = steady_time;
    p.frames_count = frames;
    p.transport = nullptr;
    p.audio_inputs = in_buffers.empty() ? nullptr : in_buffers.data();
    p.audio_inputs_count = (uint32_t) in_buffers.size();
    p.audio_outputs = out_buffers.empty() ? nullptr : out_buffers.data();
    p.audio_outputs_count = (uint32_t) out_buffers.size();
    p.in_events = (in_events != nullptr ? in_events : &empty)->input();
    p.out_events = (out_events != nullptr ? out_events : &discard)->output();

    // Covers the process call up to its return. The plug-in sees the time from before the addition
    // below: with blocks of 512 it gets 0, then 512.
    host::audio_thread_scope audio (h);
    steady_time += frames;
    return plugin->process (plugin, &p);
}

// The paths are returned whether or not the files exist.
std::vector<std::string> third_party_plugins()
{
    std::vector<std::string> files;
    for (const char* name : { "ZamComp", "ZamEQ2", "ZamDelay" })
    {
        const auto path = std::string ("/usr/lib/clap/") + name + ".clap";
        files.push_back (path);
    }
    return files;
}
} // namespace test_host
