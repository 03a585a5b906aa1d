/*
 * Maps a processor's JUCE parameters to CLAP ids and carries values between host and processor.
 * The constructor builds a table in the processor's own order and an index sorted by id; lookups
 * by id go through find. Host events pass through apply into the parameters, while changes made
 * elsewhere reach report through the listener callbacks, wait in the queue and leave in send.
 * Thread markers shared by these steps keep the host's own changes from being echoed back to it.
 */
#include "clap_params.h"
#include "clap_events.h"

#include <algorithm>
#include <cmath>

namespace korva::clap
{
namespace
{
// Without a JUCE id the key is the position, so the fourth parameter gets "3" and its CLAP id
// depends on the order of the parameters.
juce::String parameter_key (juce::AudioProcessorParameter& param)
{
    if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (&param))
        return hosted->getParameterID();
    return juce::String (param.getParameterIndex());
}

/** On/off parameters are stepped: the host offers exactly 0 and 1. */
bool is_stepped (const juce::AudioProcessorParameter& param)
{
    return param.isBoolean() || (param.isDiscrete() && param.getNumSteps() == 2);
}

void copy_text (const juce::String& text, char* dest, uint32_t size)
{
    if (dest == nullptr || size == 0)
        return;
    text.copyToUTF8 (dest, size);
}
} // namespace

clap_id parameters::id_for (const juce::String& parameter_id)
{
    // FNV-1a over the UTF-8 bytes: stable across builds and platforms.
    uint32_t hash = 2166136261u;
    for (auto* p = parameter_id.toRawUTF8(); *p != 0; ++p)
    {
        // The cast matters where char is signed: byte 0xC3 would otherwise widen to 0xFFFFFFC3 and
        // change the hash on those platforms.
        hash ^= (uint8_t) *p;
        hash *= 16777619u;
    }
    // CLAP reserves 4294967295 to mean no parameter, so that hash becomes 4294967294.
    return hash == CLAP_INVALID_ID ? hash - 1 : hash;
}

parameters::parameters (juce::AudioProcessor& processor_) : processor (processor_)
{
    // Entry i must stay parameter i: id_of and report index the table by JUCE's parameter index.
    // The table must not grow after construction either, because get_info hands out entry
    // addresses as cookies.
    for (auto* param : processor.getParameters())
    {
        auto id = id_for (parameter_key (*param));
        // Two keys with one hash would make one parameter unreachable; move
        // the later one along to the next free id, which stays deterministic.
        while (id == CLAP_INVALID_ID
               || std::any_of (entries.begin(), entries.end(), [id] (const entry& e) { return e.id == id; }))
            ++id;
        entries.push_back ({ param, id });
    }

    for (size_t i = 0; i < entries.size(); ++i)
        by_id.emplace_back (entries[i].id, i);
    std::sort (by_id.begin(), by_id.end());

    value_dropped = std::make_unique<std::atomic<bool>[]> (std::max<size_t> (1, entries.size()));
    // Registered last, since a callback may arrive at once and report needs the finished table and
    // the dropped flags.
    processor.addListener (this);
}

parameters::~parameters()
{
    processor.removeListener (this);
}

void parameters::set_host (const clap_host* host_, const clap_host_params* host_params_)
{
    host = host_;
    host_params = host_params_;
}

const parameters::entry* parameters::find (clap_id id, const void* cookie) const
{
    // A cookie is the address of an entry that get_info handed out; anything
    // else falls back to the id.
    const auto* first = entries.data();
    const auto address = reinterpret_cast<std::uintptr_t> (cookie);
    const auto begin = reinterpret_cast<std::uintptr_t> (first);
    const auto end = reinterpret_cast<std::uintptr_t> (first + entries.size());
    // The addresses are compared as integers because the cookie may point anywhere. It must lie
    // inside the table and on an entry boundary before it is dereferenced, and the id must match
    // as well.
    if (cookie != nullptr && address >= begin && address < end && (address - begin) % sizeof (entry) == 0)
    {
        const auto* e = static_cast<const entry*> (cookie);
        if (e->id == id)
            return e;
    }

    // Index 0 makes the key sort no later than any pair with this id. With pairs (5, 1) and (9,
    // 0), looking up 9 lands on the second pair and yields entry 0; looking up 7 lands there too,
    // and the id check rejects it.
    const auto it = std::lower_bound (by_id.begin(), by_id.end(), std::make_pair (id, size_t { 0 }));
    if (it == by_id.end() || it->first != id)
        return nullptr;
    return &entries[it->second];
}

juce::AudioProcessorParameter* parameters::parameter_for (clap_id id) const
{
    const auto* e = find (id, nullptr);
    return e != nullptr ? e->param : nullptr;
}

clap_id parameters::id_of (const juce::AudioProcessorParameter* param) const
{
    if (param == nullptr)
        return CLAP_INVALID_ID;
    // An index of -1 turns into a huge size_t and fails the bound. The pointer comparison then
    // rejects a parameter of another processor that has the same index.
    const auto index = (size_t) param->getParameterIndex();
    return index < entries.size() && entries[index].param == param ? entries[index].id : CLAP_INVALID_ID;
}

bool parameters::get_info (uint32_t index, clap_param_info* info) const
{
    if (info == nullptr || index >= entries.size())
        return false;

    const auto& e = entries[index];
    *info = {};
    info->id = e.id;
    info->flags = (e.param->isAutomatable() ? (uint32_t) CLAP_PARAM_IS_AUTOMATABLE : 0u)
                | (is_stepped (*e.param) ? (uint32_t) CLAP_PARAM_IS_STEPPED : 0u);
    // The cookie lets find skip the search when the host returns it with an event.
    info->cookie = const_cast<entry*> (&e);
    copy_text (e.param->getName (CLAP_NAME_SIZE - 1), info->name, CLAP_NAME_SIZE);
    info->module[0] = 0;
    info->min_value = 0.0;
    info->max_value = 1.0;
    info->default_value = e.param->getDefaultValue();
    return true;
}

bool parameters::get_value (clap_id id, double* value) const
{
    const auto* e = find (id, nullptr);
    if (e == nullptr || value == nullptr)
        return false;
    *value = e->param->getValue();
    return true;
}

bool parameters::value_to_text (clap_id id, double value, char* display, uint32_t size) const
{
    const auto* e = find (id, nullptr);
    // Clamping would let a NaN through, so non-finite values are refused first.
    if (e == nullptr || display == nullptr || size == 0 || ! std::isfinite (value))
        return false;
    copy_text (e->param->getText ((float) std::clamp (value, 0.0, 1.0), (int) size - 1), display, size);
    return true;
}

bool parameters::text_to_value (clap_id id, const char* display, double* value) const
{
    const auto* e = find (id, nullptr);
    if (e == nullptr || display == nullptr || value == nullptr)
        return false;
    *value = std::clamp ((double) e->param->getValueForText (juce::String::fromUTF8 (display)), 0.0, 1.0);
    return true;
}

void parameters::apply (const clap_input_events* in)
{
    if (in == nullptr)
        return;

    // Setting a parameter below calls this object's listener on the same thread; the marker makes
    // report ignore that echo.
    applying_thread.store (std::this_thread::get_id());
    const auto n = in->size (in);
    for (uint32_t i = 0; i < n; ++i)
    {
        const auto* header = in->get (in, i);
        if (header == nullptr || header->space_id != CLAP_CORE_EVENT_SPACE_ID || header->type != CLAP_EVENT_PARAM_VALUE)
            continue;

        const auto* event = reinterpret_cast<const clap_event_param_value*> (header);
        const auto* e = find (event->param_id, event->cookie);
        if (e == nullptr || ! std::isfinite (event->value))
            continue;

        const auto value = (float) std::clamp (event->value, 0.0, 1.0);
        // Compared after clamping and narrowing to float, so an event of 1.5 on a parameter
        // already at 1.0 notifies nobody.
        if (e->param->getValue() == value)
            continue;

        // The way JUCE's own wrappers set a parameter from the host: the new
        // value, then the parameter's listeners (the processor among them).
        e->param->setValue (value);
        e->param->sendValueChangedMessageToListeners (value);
    }
    // A default thread id matches no running thread, which ends the suppression.
    applying_thread.store (std::thread::id());
}

void parameters::send (const clap_output_events* out)
{
    // Cleared before draining, so a change that arrives during the drain can request a new flush
    // instead of being left waiting.
    flush_requested.store (false);

    auto push = [out] (const clap_event_header& header) {
        if (out != nullptr)
            out->try_push (out, &header);
    };
    auto send_value = [&] (const entry& e, double value) {
        const auto event = param_value_event (e.id, value);
        push (event.header);
    };

    reported_change c;
    while (changes.pop (c))
    {
        const auto& e = entries[(size_t) c.index];
        if (c.kind == change::value)
        {
            send_value (e, c.value);
            continue;
        }
        const auto event = param_gesture_event (e.id, c.kind == change::gesture_begin);
        push (event.header);
    }

    // Runs after the queue so that the current value follows any older queued ones. The flag is
    // cleared before the value is read; a drop after that sets it again for the next send.
    for (size_t i = 0; i < entries.size(); ++i)
        if (value_dropped[i].exchange (false))
            send_value (entries[i], entries[i].param->getValue());
}

void parameters::report (const reported_change& c)
{
    const auto me = std::this_thread::get_id();
    // Skips echoes of host changes and anything done inside a quiet_scope, but only on the marked
    // thread; other threads still report.
    if (applying_thread.load() == me || quiet_thread.load() == me)
        return;
    if (c.index < 0 || (size_t) c.index >= entries.size())
        return;

    // A full queue refuses the change. For a value the flag is enough, because send reads the
    // parameter's current value later.
    if (! changes.push (c) && c.kind == change::value)
        value_dropped[(size_t) c.index].store (true);

    // Inside a block the change goes out at its end; otherwise the host is
    // asked once for a flush until the changes have been sent.
    if (block_thread.load() != me && host_params != nullptr && host_params->request_flush != nullptr
        && ! flush_requested.exchange (true))
        host_params->request_flush (host);
}

void parameters::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value)
{
    report ({ change::value, index, value });
}

void parameters::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    // The 0.0f is a filler: send reads only the kind and index of a gesture.
    report ({ change::gesture_begin, index, 0.0f });
}

void parameters::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    report ({ change::gesture_end, index, 0.0f });
}

void parameters::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details)
{
    // Calling an empty std::function would throw, so the callback may be left unset.
    if (on_processor_changed)
        on_processor_changed (details);
}
} // namespace korva::clap
