#pragma once
// CLAP parameter events for the whole plug-in (no particular note, port,
// channel or key), as the wrapper sends them to the host and a host sends
// them to the plug-in.

#include <clap/events.h>

namespace korva::clap
{
inline clap_event_param_value param_value_event (clap_id id, double value, uint32_t time = 0, void* cookie = nullptr)
{
    clap_event_param_value event {};
    event.header = { sizeof (event), time, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_VALUE, 0 };
    event.param_id = id;
    event.cookie = cookie;
    event.note_id = -1;
    event.port_index = -1;
    event.channel = -1;
    event.key = -1;
    event.value = value;
    return event;
}

inline clap_event_param_gesture param_gesture_event (clap_id id, bool begins)
{
    clap_event_param_gesture event {};
    const auto type = begins ? CLAP_EVENT_PARAM_GESTURE_BEGIN : CLAP_EVENT_PARAM_GESTURE_END;
    event.header = { sizeof (event), 0, CLAP_CORE_EVENT_SPACE_ID, (uint16_t) type, 0 };
    event.param_id = id;
    return event;
}
} // namespace korva::clap
