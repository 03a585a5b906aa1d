// Window relations on Windows. A component's screen bounds are its area on
// the screen: Windows itself places every child window. A window that
// belongs with another one is owned by that window's top-level window: it
// stays above its owner, is minimised and hidden with it, and has no taskbar
// button of its own.

#include "window_relations.h"

#include <windows.h>

namespace korva
{
juce::Rectangle<int> screen_area (const juce::Component& component)
{
    return component.getScreenBounds();
}

void keep_with_owner (juce::Component& window, const juce::Component& owner)
{
    auto* window_peer = window.getPeer();
    auto* owner_peer = owner.getPeer();
    if (window_peer == nullptr || owner_peer == nullptr)
        return;

    const auto own = (HWND) window_peer->getNativeHandle();
    const auto top_level = GetAncestor ((HWND) owner_peer->getNativeHandle(), GA_ROOT);
    if (own == nullptr || top_level == nullptr || top_level == own)
        return;

    // JUCE gives a top-level window of its own a taskbar button
    // (WS_EX_APPWINDOW); an owned window without that style has none. The
    // taskbar takes the change only while the window is hidden.
    const bool shown = IsWindowVisible (own) != FALSE;
    if (shown)
        ShowWindow (own, SW_HIDE);
    SetWindowLongPtrW (own, GWLP_HWNDPARENT, (LONG_PTR) top_level);
    SetWindowLongPtrW (own, GWL_EXSTYLE, GetWindowLongPtrW (own, GWL_EXSTYLE) & ~(LONG_PTR) WS_EX_APPWINDOW);
    if (shown)
        ShowWindow (own, SW_SHOWNA);
}
} // namespace korva

namespace korva
{
namespace
{
// A window property, which other processes can read as well.
constexpr const wchar_t* main_window_mark = L"KorvaMainWindow";
} // namespace

void mark_main_window (juce::Component& window)
{
    if (auto* peer = window.getPeer())
        SetPropW ((HWND) peer->getNativeHandle(), main_window_mark, (HANDLE) 1);
}

std::vector<juce::Rectangle<int>> other_main_windows()
{
    struct search
    {
        DWORD own_process = GetCurrentProcessId();
        std::vector<juce::Rectangle<int>> found;
    } s;
    EnumWindows (
        [] (HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<search*> (data);
            DWORD process = 0;
            GetWindowThreadProcessId (window, &process);
            RECT r {};
            if (process != s.own_process && IsWindowVisible (window) && GetPropW (window, main_window_mark) != nullptr
                && GetWindowRect (window, &r))
                s.found.push_back (juce::Desktop::getInstance().getDisplays().physicalToLogical (
                    juce::Rectangle<int>::leftTopRightBottom (r.left, r.top, r.right, r.bottom)));
            return TRUE;
        },
        reinterpret_cast<LPARAM> (&s));
    return s.found;
}
} // namespace korva
