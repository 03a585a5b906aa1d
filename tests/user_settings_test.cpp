// The per-user settings file: the UI scale and per-parameter defaults, read
// from a file each test writes into its own throwaway home folder.

#include "processor_fixture.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace
{
juce::StringPairArray settings (std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    juce::StringPairArray values;
    for (auto& [k, v] : pairs)
        values.set (k, v);
    return values;
}

TEST (UserSettings, FirstStartHasNoScaleAndSettingOneWritesTheFile)
{
    temp_home home;
    {
        KorvaAudioProcessor p;
        EXPECT_EQ (p.ui_scale_factor, -1.0);
        p.set_ui_scale (1.5);
        EXPECT_EQ (p.ui_scale_factor, 1.5);
    } // closing the processor saves the file

    ASSERT_TRUE (home.settings_file().existsAsFile());
    auto xml = juce::parseXML (home.settings_file());
    ASSERT_NE (xml, nullptr);
    auto* value = xml->getChildByAttribute ("name", "UIScale");
    ASSERT_NE (value, nullptr);
    EXPECT_EQ (value->getDoubleAttribute ("val"), 1.5);

    KorvaAudioProcessor again;
    EXPECT_EQ (again.ui_scale_factor, 1.5);
}

TEST (UserSettings, ScaleKeyIsCaseSensitiveAndTextReadsAsZero)
{
    {
        temp_home home;
        home.write_settings (settings ({ { "uiscale", "2" } }));
        KorvaAudioProcessor p;
        EXPECT_EQ (p.ui_scale_factor, -1.0);
    }
    {
        temp_home home;
        home.write_settings (settings ({ { "UIScale", "abc" } }));
        KorvaAudioProcessor p;
        EXPECT_EQ (p.ui_scale_factor, 0.0);
    }
}

struct default_case
{
    const char* id;
    const char* stored;
    float expected;       // the running value and every program's value
    bool replaces_default; // the param_spec default takes the stored value
};

void PrintTo (const default_case& c, std::ostream* os) { *os << c.id << "=" << c.stored; }

class UserDefaults : public testing::TestWithParam<default_case> {};

TEST_P (UserDefaults, ApplyToRunningValueAndEveryProgramButNotTheHost)
{
    const auto& c = GetParam();
    temp_home home;
    home.write_settings (settings ({ { c.id, c.stored } }));

    KorvaAudioProcessor p;
    const auto index = p.tree_state.getParameter (c.id)->getParameterIndex();
    const auto builtin = korva::parameters[index].default_value;

    EXPECT_FLOAT_EQ (p.live.values[(size_t) index], c.expected);
    for (auto& program : p.programs)
        EXPECT_FLOAT_EQ (program.values[(size_t) index], c.expected) << program.name;
    EXPECT_FLOAT_EQ (p.table.specs[(size_t) index].default_value, c.replaces_default ? c.expected : builtin);
    // The host-facing parameter keeps its layout default until a program change or a state load.
    EXPECT_FLOAT_EQ (host_param (p, c.id).getValue(), builtin);
}

INSTANTIATE_TEST_SUITE_P (Stored, UserDefaults, testing::Values (
    default_case { "time", "0.25", 0.25f, true },
    default_case { "hue", "0.1", 0.1f, true },
    default_case { "xy", "1", 1.0f, true },
    // Not finite numbers: the built-in default stands.
    default_case { "hue", "nan", 0.54f, false },
    default_case { "time", "inf", 0.4f, false },
    default_case { "time", "1e99", 0.4f, false },
    default_case { "hue", "abc", 0.54f, false },
    // Outside the range: brought into it.
    default_case { "scale", "7", 1.0f, true },
    default_case { "value", "-2", 0.0f, true }));

/** The standalone program's own settings object: the same file, another copy. */
dorvane::merging_properties program_settings()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Korva";
    options.filenameSuffix = ".settings";
    options.folderName = dorvane_dsp::user_settings_folder ("Korva").getFullPathName();
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    dorvane::merging_properties properties;
    properties.setStorageParameters (options);
    return properties;
}

juce::String stored (const temp_home& home, const char* key)
{
    auto xml = juce::parseXML (home.settings_file());
    auto* value = xml == nullptr ? nullptr : xml->getChildByAttribute ("name", key);
    return value == nullptr ? juce::String ("<none>") : value->getStringAttribute ("val");
}

TEST (SharedSettingsFile, NoCopyDropsOrRevertsKeysAnotherCopyWrote)
{
    // Either copy may save last: the standalone program's settings at quit
    // after the processor's "Save as default", or the other way round.
    for (bool processor_first : { true, false })
    {
        temp_home home;
        home.write_settings (settings ({ { "UIScale", "1" }, { "hue", "0.3" } }));

        auto program = program_settings();
        auto* processor = new KorvaAudioProcessor(); // read the file, as the standalone's holder does
        program.getUserSettings()->setValue ("audioSetup", "jack");
        processor->user_props.getUserSettings()->setValue ("hue", 0.84);

        if (processor_first)
        {
            delete processor;
            EXPECT_TRUE (program.saveIfNeeded());
        }
        else
        {
            EXPECT_TRUE (program.saveIfNeeded());
            delete processor;
        }

        EXPECT_EQ (stored (home, "hue"), "0.84") << processor_first;
        EXPECT_EQ (stored (home, "audioSetup"), "jack") << processor_first;
        EXPECT_EQ (stored (home, "UIScale"), "1") << processor_first;
    }
}

TEST (SharedSettingsFile, AStaleCopyWritesOnlyWhatItChanged)
{
    temp_home home;
    home.write_settings (settings ({ { "hue", "0.3" }, { "time", "0.2" } }));

    KorvaAudioProcessor older, newer; // both read hue 0.3
    newer.user_props.getUserSettings()->setValue ("hue", 0.84);
    newer.user_props.getUserSettings()->removeValue ("time");
    ASSERT_TRUE (newer.user_props.saveIfNeeded());

    older.set_ui_scale (2.0);
    ASSERT_TRUE (older.user_props.saveIfNeeded());
    EXPECT_EQ (stored (home, "hue"), "0.84") << "not reverted to what the older copy read";
    EXPECT_EQ (stored (home, "time"), "<none>") << "a removed key stays removed";
    EXPECT_EQ (stored (home, "UIScale"), "2.0");

    // Nothing changed since: nothing written, even after the file went away.
    home.settings_file().deleteFile();
    EXPECT_TRUE (older.user_props.saveIfNeeded());
    EXPECT_FALSE (home.settings_file().exists());
}

TEST (UserDefaults, KeysAreCaseSensitive)
{
    temp_home home;
    home.write_settings (settings ({ { "Time", "0.9" } }));
    KorvaAudioProcessor p;
    EXPECT_FLOAT_EQ (p.live.values[korva::p_time], 0.4f);
}
} // namespace
