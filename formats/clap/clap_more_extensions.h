#pragma once
// CLAP 1.x extensions that the installed CLAP headers do not declare. Each
// is part of the CLAP ABI; they are declared here under names of our own,
// field for field as the ABI defines them.

#include <clap/plugin.h>
#include <clap/string-sizes.h>

#include <cstdint>

namespace korva::clap
{
/** "clap.tail": how many samples of output follow the end of the input. */
inline constexpr char ext_tail[] = "clap.tail";

struct plugin_tail
{
    // [main-thread, audio-thread] Tail in samples; INT32_MAX or more is endless.
    uint32_t (CLAP_ABI* get) (const clap_plugin_t* plugin);
};

/** "clap.audio-ports-config": named channel layouts the host can choose from. */
inline constexpr char ext_audio_ports_config[] = "clap.audio-ports-config";

struct audio_ports_config
{
    clap_id id;
    char name[CLAP_NAME_SIZE];

    uint32_t input_port_count;
    uint32_t output_port_count;

    bool has_main_input;
    uint32_t main_input_channel_count;
    const char* main_input_port_type;

    bool has_main_output;
    uint32_t main_output_channel_count;
    const char* main_output_port_type;
};

struct plugin_audio_ports_config
{
    // [main-thread]
    uint32_t (CLAP_ABI* count) (const clap_plugin_t* plugin);
    // [main-thread]
    bool (CLAP_ABI* get) (const clap_plugin_t* plugin, uint32_t index, audio_ports_config* config);
    // [main-thread, plug-in deactivated]
    bool (CLAP_ABI* select) (const clap_plugin_t* plugin, clap_id config_id);
};

struct host_audio_ports_config
{
    // [main-thread] The list of layouts changed.
    void (CLAP_ABI* rescan) (const clap_host_t* host);
};
/** "clap.posix-fd-support": the host watches file descriptors for the
    plug-in and calls it on its main thread when one is ready. */
inline constexpr char ext_posix_fd_support[] = "clap.posix-fd-support";

enum posix_fd_flags : uint32_t
{
    posix_fd_read = 1 << 0,
    posix_fd_write = 1 << 1,
    posix_fd_error = 1 << 2,
};

struct plugin_posix_fd_support
{
    // [main-thread] The descriptor is ready as the flags say.
    void (CLAP_ABI* on_fd) (const clap_plugin_t* plugin, int fd, uint32_t flags);
};

struct host_posix_fd_support
{
    // [main-thread]
    bool (CLAP_ABI* register_fd) (const clap_host_t* host, int fd, uint32_t flags);
    // [main-thread]
    bool (CLAP_ABI* modify_fd) (const clap_host_t* host, int fd, uint32_t flags);
    // [main-thread]
    bool (CLAP_ABI* unregister_fd) (const clap_host_t* host, int fd);
};

/** "clap.context-menu": the host and the plug-in exchange menu entries for
    a parameter (or the plug-in as a whole), and the plug-in may ask the host
    to show its menu. The extension was a draft before it became stable; the
    two layouts are the same, so hosts and plug-ins may offer it under any of
    these ids. */
inline constexpr const char* ext_context_menu_ids[] = { "clap.context-menu/1", "clap.context-menu",
                                                         "clap.context-menu.draft/0" };

enum : uint32_t
{
    context_menu_target_global = 0,
    context_menu_target_param = 1,
};

/** What a menu is for: the plug-in (id unused), or the parameter `id`. */
struct context_menu_target
{
    uint32_t kind;
    clap_id id;
};

/** The kinds of menu item; the data passed with each is named beside it. */
enum : uint32_t
{
    context_menu_item_entry = 0,         // context_menu_entry
    context_menu_item_check_entry = 1,   // context_menu_check_entry
    context_menu_item_separator = 2,     // no data
    context_menu_item_begin_submenu = 3, // context_menu_submenu
    context_menu_item_end_submenu = 4,   // no data
    context_menu_item_title = 5,         // context_menu_title
};

struct context_menu_entry
{
    const char* label;
    bool is_enabled;
    clap_id action_id;
};

struct context_menu_check_entry
{
    const char* label;
    bool is_enabled;
    bool is_checked;
    clap_id action_id;
};

struct context_menu_title
{
    const char* title;
    bool is_enabled;
};

struct context_menu_submenu
{
    const char* label;
    bool is_enabled;
};

/** Collects the items of a menu that its owner lists into it. */
struct context_menu_builder
{
    void* ctx;
    bool (CLAP_ABI* add_item) (const context_menu_builder* builder, uint32_t item_kind, const void* item_data);
    bool (CLAP_ABI* supports) (const context_menu_builder* builder, uint32_t item_kind);
};

struct plugin_context_menu
{
    // [main-thread] Lists the plug-in's own items for the target.
    bool (CLAP_ABI* populate) (const clap_plugin_t* plugin, const context_menu_target* target,
                               const context_menu_builder* builder);
    // [main-thread] Carries out one of the plug-in's items.
    bool (CLAP_ABI* perform) (const clap_plugin_t* plugin, const context_menu_target* target, clap_id action_id);
};

struct host_context_menu
{
    // [main-thread] Lists the host's items for the target.
    bool (CLAP_ABI* populate) (const clap_host_t* host, const context_menu_target* target,
                               const context_menu_builder* builder);
    // [main-thread] Carries out one of the host's items.
    bool (CLAP_ABI* perform) (const clap_host_t* host, const context_menu_target* target, clap_id action_id);
    // [main-thread] Whether the host can show its menu itself (popup).
    bool (CLAP_ABI* can_popup) (const clap_host_t* host);
    // [main-thread] Shows the host's menu for the target; x and y are
    // relative to the plug-in's window when it is embedded.
    bool (CLAP_ABI* popup) (const clap_host_t* host, const context_menu_target* target, int32_t screen_index,
                            int32_t x, int32_t y);
};
} // namespace korva::clap
