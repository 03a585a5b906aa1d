// The plug-in file's start-up on Windows: JUCE registers its window classes
// with the module that holds its code, which for a plug-in is this DLL and
// not the host's program.

#include <juce_core/juce_core.h>

#include <windows.h>

extern "C" BOOL WINAPI DllMain (HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        juce::Process::setCurrentModuleInstanceHandle (instance);
    return TRUE;
}
