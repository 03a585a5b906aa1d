// The test host's Windows side: plug-in files loaded with LoadLibrary, and
// the thread's window messages dispatched while the host waits, as a Windows
// host's message loop does (a plug-in's editor and JUCE's own message window
// live on them).

#include "clap_host.h"

#include <windows.h>

namespace test_host
{
module::module (const std::string& path)
{
    handle = LoadLibraryA (path.c_str());
    if (handle == nullptr)
    {
        load_error = "LoadLibrary failed with error " + std::to_string (GetLastError());
        return;
    }
    start (reinterpret_cast<const clap_plugin_entry*> (GetProcAddress (static_cast<HMODULE> (handle), "clap_entry")), path);
}

module::~module()
{
    stop();
    if (handle != nullptr)
        FreeLibrary (static_cast<HMODULE> (handle));
}

void host::serve_system_events (std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        MSG message;
        while (PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage (&message);
            DispatchMessageW (&message);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds> (end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        MsgWaitForMultipleObjects (0, nullptr, FALSE, (DWORD) left.count(), QS_ALLINPUT);
    }
}
} // namespace test_host
