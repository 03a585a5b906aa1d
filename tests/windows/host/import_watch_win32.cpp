#include "import_watch_win32.h"

#include <cstring>
#include <map>
#include <mutex>

namespace import_watch
{
namespace
{
std::mutex lock;
std::map<HWND, int> frames, checks;

using swap_buffers_fn = BOOL (WINAPI*) (HDC);
using is_window_visible_fn = BOOL (WINAPI*) (HWND);
swap_buffers_fn real_swap_buffers = nullptr;
is_window_visible_fn real_is_window_visible = nullptr;

BOOL WINAPI counted_swap_buffers (HDC dc)
{
    const auto result = real_swap_buffers (dc);
    if (auto window = WindowFromDC (dc))
    {
        // Locked only after the real call, so a slow present keeps no other thread waiting.
        // GA_ROOT follows parents, not owners: an embedded child counts for its host's window, an
        // owned window for itself.
        std::lock_guard<std::mutex> guard (lock);
        ++frames[GetAncestor (window, GA_ROOT)];
    }
    return result;
}

BOOL WINAPI counted_is_window_visible (HWND window)
{
    {
        std::lock_guard<std::mutex> guard (lock);
        ++checks[window];
    }
    return real_is_window_visible (window);
}

/** The slot of the DLL's import table that holds `function` of `library`. */
ULONG_PTR* import_slot (HMODULE module, const char* library, const char* function)
{
    auto* base = reinterpret_cast<BYTE*> (module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*> (base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*> (base + dos->e_lfanew);
    const auto& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0)
        return nullptr;
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*> (base + directory.VirtualAddress); d->Name != 0; ++d)
    {
        // The loader writes addresses over FirstThunk, so without OriginalFirstThunk there are no
        // names left to compare.
        if (_stricmp (reinterpret_cast<const char*> (base + d->Name), library) != 0 || d->OriginalFirstThunk == 0)
            continue;
        // Two parallel arrays: entry i of names says which function's address is in entry i of
        // slots, so both advance together.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*> (base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*> (base + d->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots)
        {
            if (IMAGE_SNAP_BY_ORDINAL (names->u1.Ordinal))
                continue;
            const auto* by_name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*> (base + names->u1.AddressOfData);
            if (std::strcmp (reinterpret_cast<const char*> (by_name->Name), function) == 0)
                return &slots->u1.Function;
        }
    }
    return nullptr;
}

template <typename Fn>
bool replace (HMODULE module, const char* library, const char* function, Fn stand_in, Fn& real)
{
    auto* slot = import_slot (module, library, function);
    if (slot == nullptr)
        return false;
    if (*slot == reinterpret_cast<ULONG_PTR> (stand_in))
        return true;
    DWORD old = 0;
    if (! VirtualProtect (slot, sizeof *slot, PAGE_READWRITE, &old))
        return false;
    real = reinterpret_cast<Fn> (*slot);
    *slot = reinterpret_cast<ULONG_PTR> (stand_in);
    VirtualProtect (slot, sizeof *slot, old, &old);
    return true;
}
} // namespace

bool watch (const wchar_t* dll_name)
{
    const auto module = GetModuleHandleW (dll_name);
    if (module == nullptr)
        return false;
    std::lock_guard<std::mutex> guard (lock);
    frames.clear();
    checks.clear();
    return replace (module, "gdi32.dll", "SwapBuffers", &counted_swap_buffers, real_swap_buffers)
        && replace (module, "user32.dll", "IsWindowVisible", &counted_is_window_visible, real_is_window_visible);
}

int frames_in (HWND top_level)
{
    std::lock_guard<std::mutex> guard (lock);
    const auto found = frames.find (top_level);
    return found != frames.end() ? found->second : 0;
}

int visibility_checks_of (HWND window)
{
    std::lock_guard<std::mutex> guard (lock);
    const auto found = checks.find (window);
    return found != checks.end() ? found->second : 0;
}
} // namespace import_watch
