// Builds without file playback: the standalone program keeps to its input.

#include "standalone_playback.h"

namespace korva
{
std::unique_ptr<standalone_playback> standalone_playback::create (juce::StandalonePluginHolder&)
{
    return nullptr;
}
} // namespace korva
