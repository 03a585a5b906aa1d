/*
 * Stands in for the host's side of CLAP, so that wrapper code can run without a real host. The C
 * callbacks are lambdas without captures, which find their object again through host_data or ctx.
 * Events queued with add() are read through `in`, and what the code pushes to `out` is recorded in
 * order as plain values that tests can compare. Both objects store their own address, so they must
 * stay in place while in use.
 */
#pragma once
// Helpers for testing the CLAP wrapper's parts directly on a processor.

#include "clap_events.h"

#include <clap/events.h>
#include <clap/ext/params.h>
#include <clap/host.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstring>
#include <vector>

/** A host that only counts flush requests. */
struct counting_host
{
    counting_host()
    {
        host.host_data = this;
        // No extension is ever offered, so code under test has to be handed `params` directly.
        host.get_extension = [] (const clap_host*, const char*) -> const void* { return nullptr; };
        host.request_callback = [] (const clap_host*) {};
        host.request_restart = [] (const clap_host*) {};
        host.request_process = [] (const clap_host*) {};
        params.request_flush = [] (const clap_host* h) { ++static_cast<counting_host*> (h->host_data)->flushes; };
        params.rescan = [] (const clap_host*, clap_param_rescan_flags) {};
        params.clear = [] (const clap_host*, clap_id, clap_param_clear_flags) {};
    }

    clap_host host {};
    clap_host_params params {};
    // Atomic, so requests from several threads are all counted.
    std::atomic<int> flushes { 0 };
};

/** One event as the host received it. */
struct received
{
    uint16_t type;
    clap_id id;
    double value;

    // Values compare exactly, without tolerance.
    bool operator== (const received& o) const { return type == o.type && id == o.id && value == o.value; }
};

inline void PrintTo (const received& r, std::ostream* os)
{
    *os << "{type " << r.type << ", id " << r.id << ", value " << r.value << "}";
}

/** Input and output event lists kept in plain vectors. */
class events
{
public:
    events()
    {
        in.ctx = this;
        in.size = [] (const clap_input_events* l) { return (uint32_t) static_cast<events*> (l->ctx)->inputs.size(); };
        in.get = [] (const clap_input_events* l, uint32_t i) -> const clap_event_header* {
            // Points into the vector: a later add() may reallocate it and leave the pointer
            // dangling.
            return &static_cast<events*> (l->ctx)->inputs[i].header;
        };
        out.ctx = this;
        out.try_push = [] (const clap_output_events* l, const clap_event_header* h) {
            auto& self = *static_cast<events*> (l->ctx);
            if (h->type == CLAP_EVENT_PARAM_VALUE)
            {
                const auto* e = reinterpret_cast<const clap_event_param_value*> (h);
                self.outputs.push_back ({ h->type, e->param_id, e->value });
            }
            else
            {
                const auto* e = reinterpret_cast<const clap_event_param_gesture*> (h);
                // Gestures carry no value, so 0.0 is what a test must expect for them.
                self.outputs.push_back ({ h->type, e->param_id, 0.0 });
            }
            return true;
        };
    }

    void add (clap_id id, double value) { inputs.push_back (korva::clap::param_value_event (id, value)); }

    std::vector<clap_event_param_value> inputs;
    std::vector<received> outputs;
    clap_input_events in {};
    clap_output_events out {};
};

/** Changes a parameter the way the processor's own windows do. */
inline void user_change (juce::AudioProcessorParameter& p, float value)
{
    // The value, normalised to 0..1, is sent inside the gesture, so listeners get begin, value,
    // end.
    p.beginChangeGesture();
    p.setValueNotifyingHost (value);
    p.endChangeGesture();
}
