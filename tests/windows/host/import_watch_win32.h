#pragma once
// What a loaded DLL asks of Windows, seen from the host that loaded it: the
// host takes the place of two of the DLL's imports with counting stand-ins
// that call the real functions. SwapBuffers presents a frame of an OpenGL
// window, counted by the top-level window that shows it; IsWindowVisible is
// how Korva's windows look at themselves once a tick, counted by the window
// asked about. Frames come from JUCE's render thread, so the counts are
// guarded.

#include <windows.h>

namespace import_watch
{
/** Puts the stand-ins into the import table of the loaded DLL of this file
    name; false if it imports either function some other way or not at all. */
bool watch (const wchar_t* dll_name);

/** Frames presented so far in OpenGL windows inside this top-level window. */
int frames_in (HWND top_level);

/** Times the DLL asked whether this window is visible. */
int visibility_checks_of (HWND window);
} // namespace import_watch
