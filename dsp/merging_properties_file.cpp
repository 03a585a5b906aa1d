#include "merging_properties_file.h"

namespace dorvane
{
merging_properties_file::merging_properties_file (const Options& options_)
    : juce::PropertiesFile (options_), options (options_), baseline (getAllProperties())
{
}

merging_properties_file::~merging_properties_file()
{
    timer.stopTimer();
    save_changes();
}

void merging_properties_file::propertyChanged()
{
    // The base class's own saving (which writes the whole copy) is never
    // started: it only saves when its propertyChanged has run.
    const juce::ScopedLock lock (getLock());
    changed = true;
    sendChangeMessage();
    if (options.millisecondsBeforeSaving > 0)
        timer.startTimer (options.millisecondsBeforeSaving);
    else if (options.millisecondsBeforeSaving == 0)
        save_changes();
}

bool merging_properties_file::save_changes()
{
    const juce::ScopedLock lock (getLock());
    if (! changed)
        return true;
    if (options.doNotSave)
        return false;

    // What the file holds now, as another object may have written it.
    auto disk_options = options;
    disk_options.millisecondsBeforeSaving = -1;
    juce::PropertiesFile disk (getFile(), disk_options);

    const auto mine = getAllProperties();
    for (int i = 0; i < mine.size(); ++i)
    {
        const auto& key = mine.getAllKeys()[i];
        const auto& value = mine.getAllValues()[i];
        if (! baseline.containsKey (key) || baseline[key] != value)
            disk.setValue (key, value);
    }
    for (auto& key : baseline.getAllKeys())
        if (! mine.containsKey (key))
            disk.removeValue (key);

    if (! disk.save())
        return false;

    baseline = mine;
    changed = false;
    return true;
}

void merging_properties_file::save_timer::timerCallback()
{
    stopTimer();
    owner.save_changes();
}

void merging_properties::setStorageParameters (const juce::PropertiesFile::Options& new_options)
{
    options = new_options;
    user.reset();
}

merging_properties_file* merging_properties::getUserSettings()
{
    if (user == nullptr)
        user = std::make_unique<merging_properties_file> (options);
    return user.get();
}

bool merging_properties::saveIfNeeded()
{
    return user == nullptr || user->save_changes();
}
} // namespace dorvane
