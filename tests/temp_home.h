#pragma once
// Points HOME at a fresh folder for the life of the object, so that tests
// never read or write the real user's settings file.

#include <juce_core/juce_core.h>

class temp_home
{
public:
    temp_home();
    ~temp_home();

    juce::File folder() const { return home.getFile(); }
    /** The per-user settings file a processor uses under this home. */
    juce::File settings_file() const;
    /** Writes the settings file with these key/value pairs. */
    void write_settings (const juce::StringPairArray& values) const;

private:
    juce::TemporaryFile home;
    juce::String previous;
};
