#pragma once
// Input that the window system has already handed to this process but that
// waits where the toolkit's event loop does not look. Each system's body is
// in platform/linux or platform/windows.

namespace korva
{
/** Has such input, if any, dispatched soon from the message loop (never
    inside this call, so that no window goes away under its caller). Message
    thread; cheap enough to call at every tick. */
void pass_on_waiting_input();
} // namespace korva
