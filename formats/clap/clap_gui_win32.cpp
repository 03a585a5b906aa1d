// The editor's Win32 side: the host gives an HWND to embed the editor in.
// As in JUCE's own Windows plug-in wrappers, hooks on the host's thread pass
// key presses and mouse-wheel turns meant for the editor to JUCE, since the
// host's message loop would otherwise keep them for its own windows.

#include "clap_gui.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <windows.h>

#include <cstring>

// JUCE's helper is written to be included in a wrapper's own namespace scope.
#include <juce_audio_plugin_client/utility/juce_WindowsHooks.h>

namespace korva::clap
{
namespace
{
struct win32_part : editor_window::platform_part
{
    juce::WindowsHooks hooks;
};
} // namespace

const char* editor_window::native_api()
{
    return CLAP_WINDOW_API_WIN32;
}

bool editor_window::api_supported (const char* api, bool is_floating)
{
    return ! is_floating && api != nullptr && std::strcmp (api, CLAP_WINDOW_API_WIN32) == 0;
}

void* editor_window::native_parent (const clap_window& parent)
{
    if (parent.api == nullptr || std::strcmp (parent.api, CLAP_WINDOW_API_WIN32) != 0)
        return nullptr;
    return parent.win32;
}

std::unique_ptr<editor_window::platform_part> editor_window::make_platform_part()
{
    return std::make_unique<win32_part>();
}
} // namespace korva::clap
