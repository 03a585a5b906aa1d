#pragma once
// A per-user properties file that several objects share without losing each
// other's keys. Each object (every processor instance, the standalone
// program's own settings) keeps its own copy of the file in memory; a plain
// properties file would write its whole copy back and drop keys another copy
// wrote in the meantime. This one writes only the keys its own copy changed
// since it last read or wrote the file, merged into what the file holds now.

#include <juce_data_structures/juce_data_structures.h>

namespace dorvane
{
class merging_properties_file : public juce::PropertiesFile
{
public:
    /** Reads the file the options name. A change is written after the
        options' delay (message thread), and when the object is destroyed. */
    explicit merging_properties_file (const Options& options);
    ~merging_properties_file() override;

    /** Writes the changed keys now if there are any; true when nothing
        needed writing or the write succeeded. */
    bool save_changes();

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
