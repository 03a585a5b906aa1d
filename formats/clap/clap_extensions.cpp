/*
 * Maps CLAP extension ids to constant function tables. The tables hold no state and serve all
 * instances alike: an entry finds its instance from the clap_plugin pointer and passes the call on
 * to the part that does the work. extension_for decides per instance which tables a host gets to
 * see, and some entries rely on that decision instead of checking again.
 */
#include "clap_extensions.h"
#include "clap_instance.h"
#include "clap_more_extensions.h"

#include <clap/ext/audio-ports.h>
#include <clap/ext/gui.h>
#include <clap/ext/latency.h>
#include <clap/ext/params.h>
#include <clap/ext/state.h>
#include <clap/ext/timer-support.h>

#include <cstring>

namespace korva::clap
{
namespace
{
// `p` has to be the clap_plugin that an instance of this plug-in handed out.
instance& of (const clap_plugin* p)
{
    return instance::from (p);
}

// Functions are matched to the struct's members by position, here and in the tables below, so
// their order must follow the declaration. The compiler does not catch every mix-up: show and hide
// in the gui table have the same signature.
const clap_plugin_audio_ports audio_ports_table {
    [] (const clap_plugin* p, bool is_input) { return of (p).ports()->count (is_input); },
    [] (const clap_plugin* p, uint32_t index, bool is_input, clap_audio_port_info* info) {
        return of (p).ports()->get (index, is_input, info);
    },
};

// A layout change is refused while the plug-in is active. The check sits here because audio_ports
// knows nothing of activation; the && keeps select_config from running at all in that case.
const plugin_audio_ports_config audio_ports_config_table {
    [] (const clap_plugin* p) { return of (p).ports()->config_count(); },
    [] (const clap_plugin* p, uint32_t index, audio_ports_config* config) {
        return of (p).ports()->get_config (index, config);
    },
    [] (const clap_plugin* p, clap_id id) { return ! of (p).is_active() && of (p).ports()->select_config (id); },
};

// CLAP hosts call flush on the audio thread while the plug-in is active and on the main thread
// otherwise. The other entries are main-thread calls.
const clap_plugin_params params_table {
    [] (const clap_plugin* p) { return of (p).params()->count(); },
    [] (const clap_plugin* p, uint32_t index, clap_param_info* info) { return of (p).params()->get_info (index, info); },
    [] (const clap_plugin* p, clap_id id, double* value) { return of (p).params()->get_value (id, value); },
    [] (const clap_plugin* p, clap_id id, double value, char* display, uint32_t size) {
        return of (p).params()->value_to_text (id, value, display, size);
    },
    [] (const clap_plugin* p, clap_id id, const char* display, double* value) {
        return of (p).params()->text_to_value (id, display, value);
    },
    [] (const clap_plugin* p, const clap_input_events* in, const clap_output_events* out) { of (p).flush (in, out); },
};

const clap_plugin_state state_table {
    [] (const clap_plugin* p, const clap_ostream* stream) { return of (p).save (stream); },
    [] (const clap_plugin* p, const clap_istream* stream) { return of (p).load (stream); },
};

const clap_plugin_latency latency_table {
    [] (const clap_plugin* p) { return of (p).latency(); },
};

// CLAP lets the host ask for the tail from the main thread or the audio thread, so instance::tail
// has to suit both.
const plugin_tail tail_table {
    [] (const clap_plugin* p) { return of (p).tail(); },
};

// The entries use gui() without a null check, which holds because extension_for offers this table
// only when there is an editor window. Creation alone goes through the instance.
const clap_plugin_gui gui_table {
    [] (const clap_plugin* p, const char* api, bool is_floating) { return of (p).gui()->supports (api, is_floating); },
    [] (const clap_plugin* p, const char** api, bool* is_floating) {
        *api = editor_window::native_api();
        *is_floating = false;
        // The preferred pair is written first and then judged by the same test a host's own choice
        // would get.
        return of (p).gui()->supports (*api, *is_floating);
    },
    [] (const clap_plugin* p, const char* api, bool is_floating) { return of (p).create_gui (api, is_floating); },
    [] (const clap_plugin* p) { of (p).gui()->destroy(); },
    [] (const clap_plugin* p, double scale) { return of (p).gui()->set_scale (scale); },
    [] (const clap_plugin* p, uint32_t* width, uint32_t* height) { return of (p).gui()->get_size (width, height); },
    [] (const clap_plugin* p) { return of (p).gui()->can_resize(); },
    [] (const clap_plugin* p, clap_gui_resize_hints* hints) { return of (p).gui()->get_resize_hints (hints); },
    [] (const clap_plugin* p, uint32_t* width, uint32_t* height) { return of (p).gui()->adjust_size (width, height); },
    [] (const clap_plugin* p, uint32_t width, uint32_t height) { return of (p).gui()->set_size (width, height); },
    [] (const clap_plugin* p, const clap_window* window) { return of (p).gui()->set_parent (window); },
    // Floating windows are not offered, so there is nothing to stay above.
    [] (const clap_plugin*, const clap_window*) { return false; },
    [] (const clap_plugin*, const char*) {},
    [] (const clap_plugin* p) { return of (p).gui()->show(); },
    [] (const clap_plugin* p) { return of (p).gui()->hide(); },
};

// A host lists the plug-in's entries through the first function and sends the chosen id back
// through the second. The plug-in's JUCE menu skips this table and calls context_menus directly.
const plugin_context_menu context_menu_table {
    [] (const clap_plugin* p, const context_menu_target* target, const context_menu_builder* builder) {
        return of (p).menus()->populate (target, builder);
    },
    [] (const clap_plugin* p, const context_menu_target* target, clap_id action_id) {
        return of (p).menus()->perform (target, action_id);
    },
};

const clap_plugin_timer_support timer_table {
    [] (const clap_plugin* p, clap_id id) { of (p).loop()->on_timer (id); },
};

// Only the descriptor is passed on; the flags saying what happened to it are dropped.
const plugin_posix_fd_support fd_table {
    [] (const clap_plugin* p, int fd, uint32_t) { of (p).loop()->on_fd (fd); },
};
} // namespace

const void* extension_for (const instance& plugin, const char* id)
{
    // `id` must not be null, since strcmp reads it.
    auto is = [id] (const char* name) { return std::strcmp (id, name) == 0; };

    if (is (CLAP_EXT_AUDIO_PORTS))
        return &audio_ports_table;
    // With no accepted layout the extension is withheld, so a host does not meet an empty list.
    if (is (ext_audio_ports_config))
        return plugin.ports()->config_count() > 0 ? &audio_ports_config_table : nullptr;
    if (is (CLAP_EXT_PARAMS))
        return &params_table;
    if (is (CLAP_EXT_STATE))
        return &state_table;
    if (is (CLAP_EXT_LATENCY))
        return &latency_table;
    if (is (ext_tail))
        return &tail_table;
    if (is (CLAP_EXT_GUI))
        return plugin.gui() != nullptr ? &gui_table : nullptr;
    // Each id in the list gets the same table, so a host finds the menus under whichever one it
    // asks for. This does not depend on the host having a menu extension itself.
    for (const auto* menu_id : ext_context_menu_ids)
        if (is (menu_id))
            return &context_menu_table;
    if (is (CLAP_EXT_TIMER_SUPPORT))
        return plugin.loop()->wants_timer() ? &timer_table : nullptr;
    if (is (ext_posix_fd_support))
        return plugin.loop()->host_watches_fds() ? &fd_table : nullptr;
    // Null is CLAP's way of saying that an extension is not offered.
    return nullptr;
}
} // namespace korva::clap
