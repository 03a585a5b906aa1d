#pragma once
// The folder option of the standalone program's settings file, so that the
// program and its processor share one file. Each system's answer is in
// standalone_settings_folder_linux.cpp or _win32.cpp.

#include <juce_core/juce_core.h>

namespace korva
{
/** What juce::PropertiesFile::Options::folderName is set to. */
juce::String settings_folder_option();
} // namespace korva
