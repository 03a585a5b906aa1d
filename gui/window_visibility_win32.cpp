// Window visibility on Windows, asked of the window manager at each tick:
// a few calls that read the window manager's own state, no messages sent.
// A window is hidden when it or a window that holds it is hidden
// (IsWindowVisible looks at every parent), when the top-level window that
// holds it is minimised, or when it has no client area; covered when
// nothing of it is left to paint (an empty clip box: without desktop
// composition, other windows cover all of it).

#include "window_visibility.h"

#include <windows.h>

struct window_visibility::native
{
};

window_visibility::window_visibility (juce::Component& component_) : component (component_) {}

window_visibility::~window_visibility() = default;

window_sight window_visibility::now()
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return window_sight::hidden;

    const auto window = (HWND) peer->getNativeHandle();
    if (window == nullptr || ! IsWindowVisible (window) || IsIconic (GetAncestor (window, GA_ROOT)))
        return window_sight::hidden;

    RECT client {};
    if (! GetClientRect (window, &client) || IsRectEmpty (&client))
        return window_sight::hidden;

    auto covered = false;
    if (auto* dc = GetDC (window))
    {
        RECT clip {};
        covered = GetClipBox (dc, &clip) == NULLREGION;
        ReleaseDC (window, dc);
    }
    return covered ? window_sight::covered : window_sight::visible;
}
