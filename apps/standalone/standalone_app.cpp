// The standalone program: JUCE's standalone window and holder, with Korva's
// identity, its settings in the processor's per-user settings file, the
// audio input live from the first start, and an audio file named on the
// command line played into the scope.

#include "dorvane_dsp.h"
#include "korva_icon_data.h"
#include "korva_identity.h"
#include "standalone_input_notice.h"
#include "standalone_placement.h"
#include "standalone_settings_folder.h"
#include "standalone_window.h"
#include "window_relations.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <cstdio>

namespace korva
{
class standalone_app : public juce::JUCEApplication
{
public:
    standalone_app()
    {
        juce::PropertiesFile::Options options;
        options.applicationName = identity::product_name;
        options.filenameSuffix = ".settings";
        options.osxLibrarySubFolder = "Application Support";
        options.folderName = settings_folder_option();
        properties.setStorageParameters (options);
    }

    const juce::String getApplicationName() override { return identity::product_name; }
    const juce::String getApplicationVersion() override { return identity::version; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}

    void initialise (const juce::String&) override
    {
        // Without a display there is nowhere to draw: say so and end, rather
        // than let the window's construction fail on the missing screen.
        if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        {
            const auto display = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});
            const auto where = display.isEmpty() ? juce::String ("DISPLAY is not set")
                                                 : "DISPLAY is \"" + display + "\"";
            std::fprintf (stderr, "%s: no display to open the window on (%s)\n", getApplicationName().toRawUTF8(),
                          where.toRawUTF8());
            setApplicationReturnValue (1);
            quit();
            return;
        }

        window = std::make_unique<standalone_window> (
            getApplicationName(),
            juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId),
            properties.getUserSettings());

        // JUCE's holder mutes the input to avoid feedback; the processor already
        // silences its output, and a muted input would leave the display blind.
        window->getPluginHolder()->getMuteInputValue().setValue (false);

        // Every instance starts at the place kept in the shared settings
        // file: one started while another runs opens beside that one, not
        // exactly over it.
        const auto wanted = window->getBounds();
        const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (wanted);
        window->setTopLeftPosition (
            beside_other_windows (wanted, other_main_windows(), display != nullptr ? display->userArea : wanted));
        window->setVisible (true);
        mark_main_window (*window);

        input_notice = std::make_unique<standalone_input_notice> (
            window->getDeviceManager(), [this] { return window->getAudioProcessor(); });

        // The application icon, in the window's own title bar and for the
        // desktop's window decorations and task switchers.
        const auto icon = juce::ImageCache::getFromMemory (korva_icon_data::korva256_png, korva_icon_data::korva256_pngSize);
        window->setIcon (icon);
        if (auto* peer = window->getPeer())
            peer->setIcon (icon);

        // `Korva song.flac` plays the file from the start.
        if (auto* files = window->playback())
            for (const auto& argument : getCommandLineParameterArray())
                if (argument.isNotEmpty() && ! argument.startsWith ("-"))
                {
                    files->open (juce::File::getCurrentWorkingDirectory().getChildFile (argument.unquoted()));
                    break;
                }
    }

    void shutdown() override
    {
        // A quit that did not come through the window or the system (Ctrl-C
        // in a terminal) keeps the session too.
        if (window != nullptr)
            window->pluginHolder->savePluginState();
        input_notice = nullptr;
        window = nullptr;
        properties.saveIfNeeded();
    }

    void systemRequestedQuit() override
    {
        if (window != nullptr)
            window->pluginHolder->savePluginState();

        if (juce::ModalComponentManager::getInstance()->cancelAllModalComponents())
        {
            juce::Timer::callAfterDelay (100, [] {
                if (auto* app = juce::JUCEApplicationBase::getInstance())
                    app->systemRequestedQuit();
            });
        }
        else
        {
            quit();
        }
    }

private:
    // Merging, like the processor's: the two write the same file, and
    // neither may drop the keys the other wrote.
    dorvane::merging_properties properties;
    std::unique_ptr<standalone_window> window;
    std::unique_ptr<standalone_input_notice> input_notice;
};
} // namespace korva

juce::JUCEApplicationBase* juce_CreateApplication();
juce::JUCEApplicationBase* juce_CreateApplication()
{
    return new korva::standalone_app();
}
