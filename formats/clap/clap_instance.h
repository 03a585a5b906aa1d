#pragma once
// One CLAP plug-in instance: owns the processor that createPluginFilter makes
// and presents it to the host through the parts beside this file.
//
// Threads, as CLAP defines them: init, destroy, activate, deactivate and
// every extension call except process, reset and an active flush run on the
// host's main thread, which is also JUCE's message thread while the host
// drives JUCE's loop (message_loop). process, reset and an active flush run
// on the audio thread and use only what activate prepared.

#include "clap_audio_block.h"
#include "clap_audio_ports.h"
#include "clap_context_menu.h"
#include "clap_gui.h"
#include "clap_message_loop.h"
#include "clap_params.h"

#include <clap/ext/latency.h>
#include <clap/ext/state.h>
#include <clap/ext/thread-check.h>
#include <clap/plugin.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

namespace korva::clap
{
class instance
{
public:
    instance (const clap_host* host, const clap_plugin_descriptor* descriptor);

    const clap_plugin* plugin() const { return &plugin_struct; }
    static instance& from (const clap_plugin* plugin) { return *static_cast<instance*> (plugin->plugin_data); }

    // The parts, between init and destroy.
    juce::AudioProcessor* processor() const { return owned_processor.get(); }
    parameters* params() const { return owned_params.get(); }
    audio_ports* ports() const { return owned_ports.get(); }
    editor_window* gui() const { return owned_gui.get(); }
    message_loop* loop() const { return owned_loop.get(); }
    context_menus* menus() const { return owned_menus.get(); }
    bool is_active() const { return active; }

    /** Creates the editor, which takes the host's parameter menus where the host offers them. */
    bool create_gui (const char* api, bool is_floating);

    bool save (const clap_ostream* stream);
    bool load (const clap_istream* stream);
    void flush (const clap_input_events* in, const clap_output_events* out);
    uint32_t latency() const;
    uint32_t tail() const;

private:
    bool init();
    void destroy();
    bool activate (double sample_rate, uint32_t min_frames, uint32_t max_frames);
    void deactivate();
    void reset();
    clap_process_status process (const clap_process* process);
    const void* get_extension (const char* id) const;
    void on_main_thread();
    /** Whether the calling thread is the host's main thread. */
    bool on_host_main_thread() const;
    void processor_changed (const juce::AudioProcessorListener::ChangeDetails& details);

    template <typename host_extension>
    const host_extension* host_extension_named (const char* id) const
    {
        return static_cast<const host_extension*> (host->get_extension (host, id));
    }

    clap_plugin plugin_struct {};
    const clap_host* host;

    const clap_host_params* host_params = nullptr;
    const clap_host_state* host_state = nullptr;
    const clap_host_latency* host_latency = nullptr;
    const clap_host_gui* host_gui = nullptr;
    const clap_host_thread_check* host_thread_check = nullptr;

    // Declared in the order they are made; destroyed the other way round.
    std::unique_ptr<message_loop> owned_loop;
    std::unique_ptr<juce::AudioProcessor> owned_processor;
    std::unique_ptr<parameters> owned_params;
    std::unique_ptr<audio_ports> owned_ports;
    std::unique_ptr<context_menus> owned_menus; // the editor's host context: outlives it
    std::unique_ptr<editor_window> owned_gui;
    audio_block block;
    bool active = false;
    uint32_t reported_latency = 0;

    // What the processor asked for on another thread, done on the main thread.
    std::atomic<bool> latency_changed { false };
    std::atomic<bool> parameter_info_changed { false };
    std::atomic<bool> state_changed { false };
    /** A state was loaded since the host last heard of the values. */
    std::atomic<bool> values_loaded { false };
};
} // namespace korva::clap
