#pragma once
// The processor's parameters as CLAP parameters.
//
// Every parameter keeps JUCE's normalised range 0 … 1; its CLAP id is a hash
// of its JUCE parameter id, so it stays the same when parameters are added or
// reordered. Texts in both directions are the parameters' own conversions.
//
// The host's changes are applied at the start of each block (or flush): every
// parameter event of the block takes effect before the block is processed.
// Changes made in the processor's own windows (gestures and values, on any
// thread) are collected without locks from JUCE's processor listener and sent
// to the host as CLAP output events at the next process or flush; outside
// processing the host is asked for a flush.

#include "event_queue.h"

#include <clap/events.h>
#include <clap/ext/params.h>
#include <clap/host.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace korva::clap
{
class parameters : private juce::AudioProcessorListener
{
public:
    explicit parameters (juce::AudioProcessor& processor);
    ~parameters() override;

    /** The host's side of the parameters; either may be null. */
    void set_host (const clap_host* host, const clap_host_params* host_params);

    /** Called, on the thread that reported it, when the processor says that
        something other than a parameter value changed. */
    std::function<void (const juce::AudioProcessorListener::ChangeDetails&)> on_processor_changed;

    uint32_t count() const { return (uint32_t) entries.size(); }
    bool get_info (uint32_t index, clap_param_info* info) const;
    bool get_value (clap_id id, double* value) const;
    bool value_to_text (clap_id id, double value, char* display, uint32_t size) const;
    bool text_to_value (clap_id id, const char* display, double* value) const;

    /** Applies the host's changes in `in`, runs `body` and sends the changes
        made since the last time to `out`. Changes made on this thread while
        it runs are sent right away, without asking for another flush.
        Neither allocates nor locks in this layer. */
    template <typename block>
    void around_block (const clap_input_events* in, const clap_output_events* out, block&& body)
    {
        block_thread.store (std::this_thread::get_id());
        apply (in);
        body();
        send (out);
        block_thread.store (std::thread::id());
    }

    /** While alive, changes made on the constructing thread are not reported
        to the host (the host learns them otherwise, as after loading state). */
    class quiet_scope
    {
    public:
        explicit quiet_scope (parameters& owner_) : owner (owner_)
        {
            owner.quiet_thread.store (std::this_thread::get_id());
        }
        ~quiet_scope() { owner.quiet_thread.store (std::thread::id()); }

    private:
        parameters& owner;
    };

    /** The CLAP id of a JUCE parameter id. */
    static clap_id id_for (const juce::String& parameter_id);

    /** The processor's parameter with this CLAP id, or null. */
    juce::AudioProcessorParameter* parameter_for (clap_id id) const;
    /** The CLAP id of one of the processor's parameters; CLAP_INVALID_ID for anything else. */
    clap_id id_of (const juce::AudioProcessorParameter* param) const;

private:
    struct entry
    {
        juce::AudioProcessorParameter* param;
        clap_id id;
    };

    enum class change : uint8_t { value, gesture_begin, gesture_end };

    struct reported_change
    {
        change kind = change::value;
        int index = 0;
        float value = 0.0f;
    };

    const entry* find (clap_id id, const void* cookie) const;
    void apply (const clap_input_events* in);
    void send (const clap_output_events* out);
    void report (const reported_change& c);

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override;

    juce::AudioProcessor& processor;
    std::vector<entry> entries;
    std::vector<std::pair<clap_id, size_t>> by_id; // sorted by id

    const clap_host* host = nullptr;
    const clap_host_params* host_params = nullptr;

    event_queue<reported_change> changes { 1024 };
    /** Set when a value could not be queued; its latest value is sent instead. */
    std::unique_ptr<std::atomic<bool>[]> value_dropped;
    std::atomic<bool> flush_requested { false };

    /** The thread inside around_block, if any. */
    std::atomic<std::thread::id> block_thread {};
    /** The thread applying the host's changes, whose echoes are not reported. */
    std::atomic<std::thread::id> applying_thread {};
    /** The thread inside a quiet_scope. */
    std::atomic<std::thread::id> quiet_thread {};
};
} // namespace korva::clap
