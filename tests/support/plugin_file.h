#pragma once
// Which plug-in a host test loads: the file the build made, or the one an
// environment variable names. The package tests point these variables at
// the plug-ins unpacked from the Debian package.

#include <cstdlib>

inline const char* plugin_file (const char* variable, const char* built)
{
    const char* named = std::getenv (variable);
    return named != nullptr && *named != '\0' ? named : built;
}
