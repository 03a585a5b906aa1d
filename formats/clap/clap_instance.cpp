#include "clap_instance.h"
#include "clap_extensions.h"
#include "clap_state.h"

#include <cmath>
#include <limits>

namespace korva::clap
{
instance::instance (const clap_host* host_, const clap_plugin_descriptor* descriptor) : host (host_)
{
    plugin_struct.desc = descriptor;
    plugin_struct.plugin_data = this;
    plugin_struct.init = [] (const clap_plugin* p) { return from (p).init(); };
    plugin_struct.destroy = [] (const clap_plugin* p) {
        auto* self = &from (p);
        self->destroy();
        delete self;
    };
    plugin_struct.activate = [] (const clap_plugin* p, double rate, uint32_t min_frames, uint32_t max_frames) {
        return from (p).activate (rate, min_frames, max_frames);
    };
    plugin_struct.deactivate = [] (const clap_plugin* p) { from (p).deactivate(); };
    plugin_struct.start_processing = [] (const clap_plugin* p) { return from (p).active; };
    plugin_struct.stop_processing = [] (const clap_plugin*) {};
    plugin_struct.reset = [] (const clap_plugin* p) { from (p).reset(); };
    plugin_struct.process = [] (const clap_plugin* p, const clap_process* process) { return from (p).process (process); };
    plugin_struct.get_extension = [] (const clap_plugin* p, const char* id) { return from (p).get_extension (id); };
    plugin_struct.on_main_thread = [] (const clap_plugin* p) { from (p).on_main_thread(); };
}

bool instance::init()
{
    if (owned_processor != nullptr)
        return true;

    host_params = host_extension_named<clap_host_params> (CLAP_EXT_PARAMS);
    host_state = host_extension_named<clap_host_state> (CLAP_EXT_STATE);
    host_latency = host_extension_named<clap_host_latency> (CLAP_EXT_LATENCY);
    host_gui = host_extension_named<clap_host_gui> (CLAP_EXT_GUI);
    host_thread_check = host_extension_named<clap_host_thread_check> (CLAP_EXT_THREAD_CHECK);

    // JUCE first: the processor's constructor may already use it.
    owned_loop = std::make_unique<message_loop> (host);
    owned_processor.reset (createPluginFilter());
    if (owned_processor == nullptr)
        return false;

    owned_params = std::make_unique<parameters> (*owned_processor);
    owned_params->set_host (host, host_params);
    owned_params->on_processor_changed = [this] (const auto& details) { processor_changed (details); };
    owned_ports = std::make_unique<audio_ports> (*owned_processor);
    owned_menus = std::make_unique<context_menus> (*owned_params, host);

    // The editor shares the host's main thread with JUCE, so it can be made
    // only when the host drives JUCE's loop there.
    if (owned_processor->hasEditor())
        owned_gui = std::make_unique<editor_window> (*owned_processor, host, host_gui, owned_loop->host_driven());
    return true;
}

void instance::destroy()
{
    deactivate();
    owned_gui = nullptr;
    owned_menus = nullptr;
    owned_ports = nullptr;
    owned_params = nullptr;
    owned_processor = nullptr;
    owned_loop = nullptr;
}

bool instance::activate (double sample_rate, uint32_t, uint32_t max_frames)
{
    if (active || owned_processor == nullptr || ! (sample_rate > 0.0) || max_frames == 0)
        return false;

    auto& p = *owned_processor;
    p.setRateAndBufferSizeDetails (sample_rate, (int) max_frames);
    p.setProcessingPrecision (juce::AudioProcessor::singlePrecision);
    p.prepareToPlay (sample_rate, (int) max_frames);
    block.prepare (p, max_frames);
    reported_latency = latency();
    active = true;
    return true;
}

void instance::deactivate()
{
    if (! active)
        return;
    owned_processor->releaseResources();
    active = false;
}

void instance::reset()
{
    if (owned_processor != nullptr)
        owned_processor->reset();
}

clap_process_status instance::process (const clap_process* process)
{
    if (! active || process == nullptr)
        return CLAP_PROCESS_ERROR;

    bool ok = true;
    owned_params->around_block (process->in_events, process->out_events,
                                [&] { ok = block.run (*owned_processor, *process); });

    // A display keeps drawing silence as well, so processing goes on.
    return ok ? CLAP_PROCESS_CONTINUE : CLAP_PROCESS_ERROR;
}

void instance::flush (const clap_input_events* in, const clap_output_events* out)
{
    if (owned_params != nullptr)
        owned_params->around_block (in, out, [] {});
}

const void* instance::get_extension (const char* id) const
{
    return id != nullptr && owned_processor != nullptr ? extension_for (*this, id) : nullptr;
}

bool instance::create_gui (const char* api, bool is_floating)
{
    if (owned_gui == nullptr || ! owned_gui->create (api, is_floating))
        return false;
    if (auto* editor = owned_processor->getActiveEditor())
        owned_menus->attach (*editor);
    return true;
}

bool instance::save (const clap_ostream* stream)
{
    return owned_processor != nullptr && save_state (*owned_processor, stream);
}

bool instance::load (const clap_istream* stream)
{
    if (owned_processor == nullptr)
        return false;

    bool loaded;
    {
        // The new values are not reported as changes the user made.
        parameters::quiet_scope quiet (*owned_params);
        loaded = load_state (*owned_processor, stream);
    }
    // The host learns the new values from one rescan, sent from the
    // main-thread callback once its own load has returned, not from inside
    // it. A host may count every difference a rescan shows against what it
    // cached before the load as an edit of its project: inside its load that
    // marks a project modified as it opens; later, the host has had the
    // chance to read the values back itself.
    if (loaded)
    {
        values_loaded.store (true);
        host->request_callback (host);
    }
    return loaded;
}

uint32_t instance::latency() const
{
    return owned_processor != nullptr ? (uint32_t) std::max (0, owned_processor->getLatencySamples()) : 0;
}

uint32_t instance::tail() const
{
    if (owned_processor == nullptr)
        return 0;
    const double seconds = owned_processor->getTailLengthSeconds();
    if (! (seconds > 0.0))
        return 0;
    const double samples = std::ceil (seconds * owned_processor->getSampleRate());
    constexpr auto endless = (double) std::numeric_limits<int32_t>::max();
    return (uint32_t) std::min (samples, endless);
}

bool instance::on_host_main_thread() const
{
    if (host_thread_check != nullptr && host_thread_check->is_main_thread != nullptr)
        return host_thread_check->is_main_thread (host);
    // While the host drives JUCE's loop, JUCE's message thread is its main thread.
    return owned_loop != nullptr && owned_loop->host_driven() && juce::MessageManager::existsAndIsCurrentThread();
}

void instance::processor_changed (const juce::AudioProcessorListener::ChangeDetails& details)
{
    // May come from any thread: note it and let the main thread tell the host.
    if (details.latencyChanged)
        latency_changed.store (true);
    if (details.parameterInfoChanged)
        parameter_info_changed.store (true);
    if (details.nonParameterStateChanged)
        state_changed.store (true);
    if (! (details.latencyChanged || details.parameterInfoChanged || details.nonParameterStateChanged))
        return;

    // Not every host answers request_callback (some never call
    // on_main_thread), so on the main thread the host is told at once.
    if (on_host_main_thread())
        on_main_thread();
    else
        host->request_callback (host);
}

void instance::on_main_thread()
{
    // JUCE reports a latency change with every plain updateHostDisplay();
    // only a real change costs the host a restart.
    if (latency_changed.exchange (false) && latency() != reported_latency)
    {
        reported_latency = latency();
        if (active)
            host->request_restart (host);
        else if (host_latency != nullptr && host_latency->changed != nullptr)
            host_latency->changed (host);
    }
    if (parameter_info_changed.exchange (false) && host_params != nullptr && host_params->rescan != nullptr)
        host_params->rescan (host, CLAP_PARAM_RESCAN_INFO | CLAP_PARAM_RESCAN_TEXT);
    if (values_loaded.exchange (false) && host_params != nullptr && host_params->rescan != nullptr)
        host_params->rescan (host, CLAP_PARAM_RESCAN_VALUES);
    if (state_changed.exchange (false) && host_state != nullptr && host_state->mark_dirty != nullptr)
        host_state->mark_dirty (host);
}
} // namespace korva::clap
