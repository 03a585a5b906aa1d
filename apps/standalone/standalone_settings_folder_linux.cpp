// On Linux JUCE would put a file with an empty folder name under
// ~/.<name>/: the program names the folder the processor resolves instead.

#include "standalone_settings_folder.h"
#include "dorvane_dsp.h"
#include "korva_identity.h"

namespace korva
{
juce::String settings_folder_option()
{
    return dorvane_dsp::user_settings_folder (identity::product_name).getFullPathName();
}
} // namespace korva
