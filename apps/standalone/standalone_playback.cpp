// File playback in the standalone program: the holder's own processor player
// is stopped and standalone_file_feed runs the processor on the device's
// blocks instead, with the file's sound or the input.

#include "standalone_playback.h"

#include "dorvane_dsp.h"
#include "file_player.h"
#include "standalone_file_feed.h"

namespace korva
{
namespace
{
const char* const file_patterns = "*.wav;*.wave;*.aif;*.aiff;*.aifc;*.flac;*.ogg;*.oga;*.opus;*.mp3;*.caf;*.w64";

// Until a device runs there is no rate to play at; the file is opened again
// at the device's rate when one starts.
constexpr double rate_without_device = 48000.0;

/** A menu item that runs its action; items without an id cannot be chosen. */
void add_item (juce::PopupMenu& menu, int id, const juce::String& text, bool enabled, bool ticked,
               std::function<void()> action)
{
    juce::PopupMenu::Item item (text);
    item.itemID = id;
    item.isEnabled = enabled;
    item.isTicked = ticked;
    item.action = std::move (action);
    menu.addItem (std::move (item));
}

class file_playback : public standalone_playback, private juce::ChangeListener, private juce::Timer
{
public:
    explicit file_playback (juce::StandalonePluginHolder& holder_)
        : holder (holder_), feed (holder.deviceManager.getAudioCallbackLock())
    {
        holder.stopPlaying();
        feed.set_processor (holder.processor.get());
        holder.deviceManager.addAudioCallback (&feed);
        holder.deviceManager.addChangeListener (this);
        startTimer (250); // looks for a read error met by the player's reading thread
    }

    ~file_playback() override
    {
        stopTimer();
        holder.deviceManager.removeChangeListener (this);
        holder.deviceManager.removeAudioCallback (&feed);
        feed.set_processor (nullptr);
        feed.set_player (nullptr);
        holder.startPlaying();
    }

    void open (const juce::File& file) override
    {
        std::string error;
        auto player = playback::file_player::open (file.getFullPathName().toStdString(), play_rate(), error,
                                                   { 0.0, looping });
        if (player != nullptr && player->channels() > standalone_file_feed::max_channels)
        {
            error = "it has " + std::to_string (player->channels()) + " channels, more than "
                    + std::to_string (standalone_file_feed::max_channels);
            player = nullptr;
        }
        if (player == nullptr)
        {
            log ("Cannot play " + file.getFileName() + ": " + juce::String (error));
            return;
        }
        log ("Playing " + file.getFileName() + " (" + juce::String ((int) player->file_rate()) + " Hz, "
             + juce::String (player->channels()) + (player->channels() == 1 ? " channel)" : " channels)"));
        current = file;
        start (std::move (player), true);
    }

    void toggle_pause() override
    {
        auto* player = feed.player();
        if (player == nullptr)
            return;
        if (player->finished())
            reopen (0.0, true);
        else
            player->set_playing (! player->playing());
    }

    juce::File current_file() const override { return feed.player() != nullptr ? current : juce::File(); }

    void add_menu_items (juce::PopupMenu& menu) override
    {
        auto* player = feed.player();
        add_item (menu, first_menu_id, "Open audio file...", true, false, [this] { choose_file(); });
        add_item (menu, first_menu_id + 1,
                  player != nullptr && player->playing() && ! player->finished() ? "Pause" : "Play",
                  player != nullptr, false, [this] { toggle_pause(); });
        add_item (menu, first_menu_id + 2, "Loop", true, looping, [this] {
            looping = ! looping;
            if (auto* p = feed.player())
                p->set_looping (looping);
        });
        add_item (menu, first_menu_id + 3, "Back to audio input", player != nullptr, false, [this] {
            current = juce::File();
            feed.set_player (nullptr);
            // What was said about the file no longer holds.
            if (auto* dsp = dynamic_cast<dorvane_dsp*> (holder.processor.get()))
                dsp->withdraw_notice (notice_key);
        });
    }

    void before_processor_change() override { feed.set_processor (nullptr); }

    void after_processor_change() override
    {
        holder.stopPlaying();
        feed.set_processor (holder.processor.get());
    }

private:
    double play_rate() const
    {
        const auto rate = feed.device_rate();
        return rate > 0.0 ? rate : rate_without_device;
    }

    void start (std::unique_ptr<playback::file_player> player, bool playing)
    {
        player->set_looping (looping);
        player->set_playing (playing);
        // A new player may take the address of the one whose error was
        // reported; its own error must still be said.
        reported_player = nullptr;
        // The old player stops its reading thread here, outside the audio lock.
        feed.set_player (std::move (player));
    }

    /** Opens the current file again, at the device's rate, from `seconds`. */
    void reopen (double seconds, bool playing)
    {
        std::string error;
        auto player = playback::file_player::open (current.getFullPathName().toStdString(), play_rate(), error,
                                                   { seconds, looping });
        if (player == nullptr)
        {
            log ("Cannot play " + current.getFileName() + ": " + juce::String (error));
            current = juce::File();
            feed.set_player (nullptr);
            return;
        }
        start (std::move (player), playing);
    }

    void choose_file()
    {
        chooser = std::make_unique<juce::FileChooser> ("Open audio file", current.getParentDirectory(), file_patterns);
        chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [this] (const juce::FileChooser& c) {
                                  const auto file = c.getResult();
                                  if (file != juce::File())
                                      open (file);
                              });
    }

    /** The device changed: a file playing at another rate starts again where it was, at the new one. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        auto* player = feed.player();
        const auto rate = feed.device_rate();
        if (player != nullptr && rate > 0.0 && rate != player->output_rate())
            reopen (player->position_seconds(), player->playing() && ! player->finished());
    }

    /** A file that cannot be read to its end (damaged, cut short) plays up
        to the damage: the log says so once for each player. */
    void timerCallback() override
    {
        auto* player = feed.player();
        if (player == nullptr || player == reported_player)
            return;
        const auto error = player->read_error();
        if (error.empty())
            return;
        reported_player = player;
        log ("Cannot play " + current.getFileName() + " to its end: " + juce::String (error));
    }

    /** Says what became of a file over the scope for a few seconds; the
        newest word on playback replaces the one before. */
    void log (const juce::String& text)
    {
        if (auto* dsp = dynamic_cast<dorvane_dsp*> (holder.processor.get()))
            dsp->show_notice (notice_key, text);
    }

    static constexpr const char* notice_key = "playback";

    juce::StandalonePluginHolder& holder;
    standalone_file_feed feed;
    juce::File current;
    bool looping = false;
    const playback::file_player* reported_player = nullptr; // whose read error is in the log
    std::unique_ptr<juce::FileChooser> chooser;
};
} // namespace

std::unique_ptr<standalone_playback> standalone_playback::create (juce::StandalonePluginHolder& holder)
{
    return std::make_unique<file_playback> (holder);
}
} // namespace korva
