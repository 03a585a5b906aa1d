#pragma once
// Audio files in the standalone program: opening one (menu, a file dropped
// on the window, the command line), pausing, looping and going back to the
// audio input. Builds without file playback (KORVA_FILE_PLAYBACK off) make
// none: create() returns nullptr there and the window shows JUCE's menu only.
// Message thread only.

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

#include <memory>

namespace korva
{
class standalone_playback
{
public:
    virtual ~standalone_playback() = default;

    /** Takes over the holder's audio path; nullptr where files cannot play. */
    static std::unique_ptr<standalone_playback> create (juce::StandalonePluginHolder& holder);

    /** Plays the file from its start. One that cannot be read changes
        nothing but a line in the message log. */
    virtual void open (const juce::File& file) = 0;
    /** Space: pauses a playing file, resumes a paused one, starts a finished one again. */
    virtual void toggle_pause() = 0;
    /** The Options menu's items for files, numbered from first_menu_id on,
        clear of the numbers of JUCE's own items. */
    static constexpr int first_menu_id = 100;
    virtual void add_menu_items (juce::PopupMenu& menu) = 0;

    /** Around the holder's making of a new processor. */
    virtual void before_processor_change() = 0;
    virtual void after_processor_change() = 0;
};
} // namespace korva
