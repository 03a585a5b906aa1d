#pragma once
// A per-user properties file that several objects share without losing each
// other's keys. Each object (every processor instance, the standalone
// program's own settings) keeps its own copy of the file in memory; a plain
// properties file would write its whole copy back and drop keys another copy
// wrote in the meantime. This one writes only the keys its own copy changed
// since it last read or wrote the file, merged into what the file holds now,
// with the read, merge and replace under a lock that other processes honour
// (a lock file beside the settings file).
//
// A damaged file (cut short, or with garbage in it) is not thrown away: the
// entries that are whole are read, and before anything replaces the file a
// copy of it as found is kept beside it, under its name with ".bad" added.

#include <juce_data_structures/juce_data_structures.h>

#include <optional>

namespace dorvane
{
class merging_properties_file : public juce::PropertiesFile
{
public:
    /** What reading found in a file that was not whole. */
    struct damage_report
    {
        /** The entries that could be read from it. */
        int kept = 0;
        /** Where the file as found is kept. */
        juce::File copy;
        /** False when that copy could not be written; the damaged file is
            then never replaced. */
        bool copied = false;
    };

    /** Reads the file the options name. A change is written after the
        options' delay (message thread), and when the object is destroyed. */
    explicit merging_properties_file (const Options& options);
    ~merging_properties_file() override;

    /** Writes the changed keys now if there are any; true when nothing
        needed writing or the write succeeded. */
    bool save_changes();
    /** Writes every key of this copy now, as for a file repaired after
        damage; true when the write succeeded. */
    bool save_all();

    /** Set when the file was damaged when this object read it. */
    const std::optional<damage_report>& damage() const noexcept { return read_damage; }

    /** The file, beside the settings file, that writers lock. */
    juce::File lock_file() const;
    /** The name a copy of the damaged settings file takes. */
    static juce::File damaged_copy_of (const juce::File& settings);

    /** How long a save waits for another process to finish its own. */
    static constexpr int lock_wait_ms = 3000;

protected:
    void propertyChanged() override;

private:
    struct save_timer : juce::Timer
    {
        explicit save_timer (merging_properties_file& owner_) : owner (owner_) {}
        void timerCallback() override;
        merging_properties_file& owner;
    };

    Options options;
    /** The values as this object last read or wrote them. */
    juce::StringPairArray baseline;
    bool changed = false;
    std::optional<damage_report> read_damage;
    save_timer timer { *this };
};

/** Holds the user settings file the way juce::ApplicationProperties does,
    with a merging file. */
class merging_properties
{
public:
    void setStorageParameters (const juce::PropertiesFile::Options& options);
    /** The user settings, opened on first use. */
    merging_properties_file* getUserSettings();
    /** Writes what changed, if anything. */
    bool saveIfNeeded();

private:
    juce::PropertiesFile::Options options;
    std::unique_ptr<merging_properties_file> user;
};
} // namespace dorvane
