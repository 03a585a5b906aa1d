// On Windows an empty folder name puts the file in %APPDATA%\<name>, where
// the processor looks too.

#include "standalone_settings_folder.h"

namespace korva
{
juce::String settings_folder_option()
{
    return {};
}
} // namespace korva
