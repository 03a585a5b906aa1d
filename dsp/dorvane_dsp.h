#pragma once
// Reusable base for audio processors: parameter listening, undo history, the
// per-user settings file with the UI scale, a short message log that windows
// draw, and the program-text interface.

#include "merging_properties_file.h"
#include "notice_board.h"
#include "param_records.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class dorvane_dsp : public juce::AudioProcessor,
                    public juce::AudioProcessorValueTreeState::Listener
{
public:
    static constexpr int log_size = 20;

    dorvane_dsp (const BusesProperties& layout, juce::AudioProcessorValueTreeState* tree_);
    ~dorvane_dsp() override = default;

    /** Configures the per-user settings file and reads "UIScale" from it. */
    void init_user_settings();
    /** Stores the UI scale and writes it to the settings file. */
    void set_ui_scale (double scale);

    /** Appends a time-stamped line to the message log. */
    void log_message (const juce::String& message);
    /** A copy of the joined log, newest line last. */
    juce::String get_log_text() const;

    /** The program's own notices, shown under the log lines: `lasting` ones
        until withdrawn, the others for a few seconds after a window first
        draws them (dorvane::notice_board). One key, one notice. Unlike the
        log lines, they are not kept in the log ring. Message thread. */
    void show_notice (const juce::String& key, const juce::String& text, bool lasting = false);
    void withdraw_notice (const juce::String& key);
    /** The notices to draw now, oldest first; a window calls it at every frame. */
    std::vector<dorvane::notice_board::shown> notices_to_draw();
    /** The texts of the notices kept, oldest first. */
    juce::StringArray notice_texts() const;
    /** Seconds of a steady clock that times the notices; tests set their own. */
    std::function<double()> notice_clock = [] { return juce::Time::getMillisecondCounterHiRes() * 0.001; };

    void add_param_listener (const juce::String& id);
    void remove_param_listeners();

    virtual juce::String get_preset_text (int index, char separator);
    virtual void set_preset_text (juce::String text, int index, char separator, bool log_errors);
    virtual bool is_preset_text (juce::String text, char separator);

    /** Whether the newest state given to setStateInformation was refused
        before any of its values was taken (it is not a state of this
        processor), as against read whole or in part. A wrapper that can tell
        its host that a load failed asks this right after the call. */
    bool state_refused() const { return last_state_refused.load(); }

    /** The folder that holds the per-user settings file of a product. */
    static juce::File user_settings_folder (const juce::String& product_name);

    juce::AudioProcessorValueTreeState* tree;
    double ui_scale_factor = -1.0;
    /** The per-user settings file, shared by every instance and by the
        standalone program's own settings without losing their keys. */
    dorvane::merging_properties user_props;
    juce::UndoManager undo_manager;

    mutable std::mutex log_lock;
    juce::String log_text;
    std::array<juce::String, log_size> log_lines;
    int log_cursor = 0;
    /** Guarded by log_lock, like log_text. */
    dorvane::notice_board notices;

    std::vector<juce::String> listened_ids;

protected:
    /** Called by setStateInformation with its outcome. */
    void note_state_refused (bool refused) { last_state_refused.store (refused); }

private:
    std::atomic<bool> last_state_refused { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (dorvane_dsp)
};
