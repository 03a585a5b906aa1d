// The editor's X11 side: the host gives an X11 window, and the editor needs a
// display to open its own windows on.

#include "clap_gui.h"

#include <cstdlib>
#include <cstring>

namespace korva::clap
{
const char* editor_window::native_api()
{
    return CLAP_WINDOW_API_X11;
}

bool editor_window::api_supported (const char* api, bool is_floating)
{
    const char* display = std::getenv ("DISPLAY");
    return ! is_floating && api != nullptr && std::strcmp (api, CLAP_WINDOW_API_X11) == 0
        && display != nullptr && *display != 0;
}

void* editor_window::native_parent (const clap_window& parent)
{
    if (parent.api == nullptr || std::strcmp (parent.api, CLAP_WINDOW_API_X11) != 0 || parent.x11 == 0)
        return nullptr;
    return reinterpret_cast<void*> (parent.x11);
}

std::unique_ptr<editor_window::platform_part> editor_window::make_platform_part()
{
    // JUCE's display connection serves embedded windows as it is.
    return nullptr;
}
} // namespace korva::clap
