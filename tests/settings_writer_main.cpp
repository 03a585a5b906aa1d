// One writer of a shared settings file, for the test of writers in several
// processes: `korva_settings_writer FILE PREFIX COUNT GO` makes one settings
// object on FILE, as a processor or the standalone program does, says it is
// ready (FILE's folder gets PREFIX.ready), waits until the file GO exists so
// that all writers start together, then sets PREFIX0 ... PREFIX<COUNT-1> one
// at a time, saving after each. Exit code 0 when every save succeeded.

#include "merging_properties_file.h"

#include <cstdio>

int main (int argc, char** argv)
{
    if (argc != 5)
    {
        std::fprintf (stderr, "usage: %s FILE PREFIX COUNT GO\n", argv[0]);
        return 2;
    }
    const juce::File file (juce::String::fromUTF8 (argv[1]));
    const auto prefix = juce::String::fromUTF8 (argv[2]);
    const int count = juce::String (argv[3]).getIntValue();
    const juce::File go (juce::String::fromUTF8 (argv[4]));

    juce::PropertiesFile::Options options;
    options.applicationName = file.getFileNameWithoutExtension();
    options.filenameSuffix = file.getFileExtension();
    options.folderName = file.getParentDirectory().getFullPathName();
    options.millisecondsBeforeSaving = -1; // saved by hand below
    dorvane::merging_properties_file settings (options);
    if (settings.getFile() != file)
        return 2;

    file.getSiblingFile (prefix + ".ready").create();
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 60000.0;
    while (! go.exists())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return 3;
        juce::Thread::sleep (1);
    }

    int failed = 0;
    for (int i = 0; i < count; ++i)
    {
        settings.setValue (prefix + juce::String (i), i);
        if (! settings.save_changes())
            ++failed;
    }
    if (failed > 0)
        std::fprintf (stderr, "%s: %d saves failed\n", prefix.toRawUTF8(), failed);
    return failed == 0 ? 0 : 1;
}
