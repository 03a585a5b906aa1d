/*
 * Saves HOME before replacing it and puts it back on destruction, with the settings file kept at a
 * fixed path below the temporary folder.
 */
#include "temp_home.h"

#include <cstdlib>

temp_home::temp_home() : previous (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
{
    // TemporaryFile only picks an unused name; the folder itself has to be made.
    home.getFile().createDirectory();
    ::setenv ("HOME", home.getFile().getFullPathName().toRawUTF8(), 1);
}

temp_home::~temp_home()
{
    // Recursive, because a folder with files in it cannot be deleted otherwise.
    home.getFile().deleteRecursively();
    ::setenv ("HOME", previous.toRawUTF8(), 1);
}

juce::File temp_home::settings_file() const
{
    return folder().getChildFile (".config/Korva/Korva.settings");
}

void temp_home::write_settings (const juce::StringPairArray& values) const
{
    juce::XmlElement xml ("PROPERTIES");
    for (auto& key : values.getAllKeys())
    {
        auto* e = xml.createNewChildElement ("VALUE");
        e->setAttribute ("name", key);
        e->setAttribute ("val", values[key]);
    }
    settings_file().getParentDirectory().createDirectory();
    xml.writeTo (settings_file());
}
