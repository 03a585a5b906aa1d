#pragma once
// CLAP 1.x extensions that the installed CLAP headers do not declare. All are
// part of the stable CLAP ABI; they are declared here under names of our own,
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
} // namespace korva::clap
