// The per-user settings file: the UI scale and per-parameter defaults, read
// from a file each test writes into its own throwaway home folder.

#include "processor_fixture.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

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
// ---------------------------------------------------------------------------
// A damaged file: what is whole in it is kept, a copy of it as found is kept
// beside it, one line in the message log says so, and the file is written
// anew from what was kept.

// A file as the processor and the standalone program write it, with a value
// that is XML itself, as the standalone program's audio setup is.
const std::string intact_file = R"(<?xml version="1.0" encoding="UTF-8"?>

<PROPERTIES>
  <VALUE name="hue" val="0.1"/>
  <VALUE name="xy" val="1"/>
  <VALUE name="scale" val="0.25"/>
  <VALUE name="audioSetup">
    <DEVICESETUP deviceType="JACK" audioOutputDeviceName="system" audioInputDeviceName="system"
                 audioDeviceRate="48000.0" audioDeviceBufferSize="512"/>
  </VALUE>
  <VALUE name="UIScale" val="1.5"/>
  <VALUE name="time" val="0.3"/>
</PROPERTIES>
)";

const juce::StringArray all_keys { "hue", "xy", "scale", "audioSetup", "UIScale", "time" };

/** The keys and values of a settings file as JUCE's own reader sees them;
    nothing when it finds the file unusable. */
std::optional<juce::StringPairArray> read_with_juce (const juce::File& file)
{
    juce::PropertiesFile::Options options;
    options.millisecondsBeforeSaving = -1;
    options.doNotSave = true;
    juce::PropertiesFile reader (file, options);
    if (! reader.isValidFile())
        return std::nullopt;
    return reader.getAllProperties();
}

std::string cut_before (const std::string& text, const char* marker)
{
    const auto at = text.find (marker);
    EXPECT_NE (at, std::string::npos) << marker;
    return text.substr (0, at);
}

std::string garbage (size_t size)
{
    std::string bytes;
    juce::Random random (7);
    for (size_t i = 0; i < size; ++i)
        bytes += (char) random.nextInt (256);
    return bytes;
}

juce::MemoryBlock bytes_of (const std::string& text) { return { text.data(), text.size() }; }

juce::StringArray log_lines (const dorvane_dsp& p)
{
    juce::StringArray lines;
    lines.addTokens (p.get_log_text(), "\n", "");
    lines.removeEmptyStrings();
    return lines;
}

struct damaged_case
{
    const char* name;
    std::function<std::string (const std::string&)> damage;
    juce::StringArray kept;
};

void PrintTo (const damaged_case& c, std::ostream* os) { *os << c.name; }

class DamagedSettingsFile : public testing::TestWithParam<damaged_case> {};

TEST_P (DamagedSettingsFile, KeepsWhatIsWholeACopyAndOneLogLine)
{
    const auto& c = GetParam();
    temp_home home;
    const juce::File intact = home.folder().getChildFile ("intact.settings");
    intact.replaceWithText (intact_file);
    const auto intact_values = read_with_juce (intact);
    ASSERT_TRUE (intact_values.has_value());
    ASSERT_EQ (intact_values->size(), all_keys.size());

    const auto damaged = c.damage (intact_file);
    home.settings_file().getParentDirectory().createDirectory();
    {
        // Written as bytes (an empty file too, which replaceWithData would delete).
        home.settings_file().deleteFile();
        juce::FileOutputStream out (home.settings_file());
        ASSERT_TRUE (out.openedOk());
        out.write (damaged.data(), damaged.size());
    }
    ASSERT_EQ (home.settings_file().getSize(), (juce::int64) damaged.size());
    const bool whole = read_with_juce (home.settings_file()).has_value();
    const auto copy = home.settings_file().getSiblingFile ("Korva.settings.bad");

    {
        KorvaAudioProcessor p;

        // What was kept is in use.
        EXPECT_EQ (p.ui_scale_factor, c.kept.contains ("UIScale") ? 1.5 : -1.0);
        const std::pair<const char*, float> parameters_stored[] { { "hue", 0.1f }, { "xy", 1.0f }, { "scale", 0.25f }, { "time", 0.3f } };
        for (const auto& [id, stored] : parameters_stored)
        {
            const auto index = (size_t) host_param (p, id).getParameterIndex();
            EXPECT_FLOAT_EQ (p.table.specs[index].default_value,
                             c.kept.contains (id) ? stored : korva::parameters[index].default_value) << id;
        }

        // One line names the file and the copy, which holds the file as found.
        const auto lines = log_lines (p);
        if (whole)
        {
            EXPECT_TRUE (lines.isEmpty()) << lines.joinIntoString ("\n");
            EXPECT_FALSE (copy.exists());
        }
        else
        {
            ASSERT_EQ (lines.size(), 1) << lines.joinIntoString ("\n");
            EXPECT_TRUE (lines[0].contains (home.settings_file().getFullPathName() + ":")) << lines[0];
            EXPECT_TRUE (lines[0].contains (copy.getFullPathName())) << lines[0];
            juce::MemoryBlock copied;
            ASSERT_TRUE (copy.loadFileAsData (copied));
            EXPECT_TRUE (copied == bytes_of (damaged)) << "the copy holds the file byte for byte";
        }

        // The file is whole again at once and holds exactly what was kept.
        const auto now = read_with_juce (home.settings_file());
        ASSERT_TRUE (now.has_value()) << "written anew from what was kept";
        EXPECT_EQ (now->getAllKeys().joinIntoString (","), c.kept.joinIntoString (","));
        for (auto& key : c.kept)
            EXPECT_EQ ((*now)[key], (*intact_values)[key]) << key;
    }

    // The next start finds nothing to say.
    KorvaAudioProcessor again;
    EXPECT_TRUE (log_lines (again).isEmpty()) << again.get_log_text();
    EXPECT_EQ (again.ui_scale_factor, c.kept.contains ("UIScale") ? 1.5 : -1.0);
}

const juce::StringArray before_audio_setup { "hue", "xy", "scale" };

INSTANTIATE_TEST_SUITE_P (Files, DamagedSettingsFile, testing::Values (
    damaged_case { "whole", [] (auto& text) { return text; }, all_keys },
    // The user's case: the first half holds hue, xy and scale.
    damaged_case { "cut_in_half", [] (auto& text) { return text.substr (0, text.size() / 2); }, before_audio_setup },
    damaged_case { "cut_before_the_end_tag", [] (auto& text) { return cut_before (text, "</PROPERTIES>"); }, all_keys },
    damaged_case { "cut_between_entries", [] (auto& text) { return cut_before (text, "  <VALUE name=\"xy\""); }, { "hue" } },
    damaged_case { "cut_inside_a_tag", [] (auto& text) { return cut_before (text, "val=\"0.25\""); }, { "hue", "xy" } },
    damaged_case { "cut_inside_a_quoted_value", [] (auto& text) { return cut_before (text, "25\"/>"); }, { "hue", "xy" } },
    damaged_case { "cut_inside_an_xml_value", [] (auto& text) { return cut_before (text, "audioDeviceRate"); }, before_audio_setup },
    damaged_case { "cut_in_the_header", [] (auto& text) { return text.substr (0, 10); }, {} },
    damaged_case { "empty", [] (auto&) { return std::string(); }, {} },
    damaged_case { "binary_garbage", [] (auto&) { return garbage (600); }, {} },
    // Garbage over one entry: the entries after it are whole and kept.
    damaged_case { "garbage_in_the_middle", [] (auto& text) {
        auto damaged = text;
        const auto at = damaged.find ("<VALUE name=\"xy\"");
        damaged.replace (at + 3, 20, garbage (20));
        return damaged;
    }, { "hue", "scale", "audioSetup", "UIScale", "time" } }),
    [] (const testing::TestParamInfo<damaged_case>& param_info) { return std::string (param_info.param.name); });

TEST (DamagedSettingsFile, ASaveOntoAFileDamagedSinceItWasReadKeepsItsWholeEntries)
{
    temp_home home;
    home.settings_file().getParentDirectory().createDirectory();
    home.settings_file().replaceWithText (intact_file);

    KorvaAudioProcessor p; // reads the whole file
    const auto half = intact_file.substr (0, intact_file.size() / 2);
    home.settings_file().replaceWithData (half.data(), half.size());

    p.set_ui_scale (2.0);
    ASSERT_TRUE (p.user_props.saveIfNeeded());
    const auto now = read_with_juce (home.settings_file());
    ASSERT_TRUE (now.has_value());
    EXPECT_EQ (now->getAllKeys().joinIntoString (","), "hue,xy,scale,UIScale");
    EXPECT_EQ ((*now)["UIScale"], "2.0");
    EXPECT_EQ ((*now)["hue"], "0.1");

    juce::MemoryBlock copied;
    ASSERT_TRUE (home.settings_file().getSiblingFile ("Korva.settings.bad").loadFileAsData (copied));
    EXPECT_TRUE (copied == bytes_of (half));
}

TEST (DamagedSettingsFile, TheStandaloneProgramsSettingsReadingFirstLeaveTheReportToTheProcessor)
{
    // The standalone program opens its own settings on the file before it
    // makes the processor: the damage must still reach the processor's log,
    // and neither copy may lose what the other kept.
    temp_home home;
    const auto half = intact_file.substr (0, intact_file.size() / 2);
    home.settings_file().getParentDirectory().createDirectory();
    home.settings_file().replaceWithData (half.data(), half.size());

    auto program = program_settings();
    EXPECT_EQ (program.getUserSettings()->getValue ("scale"), "0.25");
    {
        KorvaAudioProcessor p;
        EXPECT_EQ (log_lines (p).size(), 1) << p.get_log_text();
        EXPECT_FLOAT_EQ (p.table.specs[korva::p_scale].default_value, 0.25f);
    }
    program.getUserSettings()->setValue ("audioSetup", "jack");
    ASSERT_TRUE (program.saveIfNeeded());

    const auto now = read_with_juce (home.settings_file());
    ASSERT_TRUE (now.has_value());
    EXPECT_EQ (now->getAllKeys().joinIntoString (","), "hue,xy,scale,audioSetup");
    EXPECT_EQ ((*now)["audioSetup"], "jack");
    juce::MemoryBlock copied;
    ASSERT_TRUE (home.settings_file().getSiblingFile ("Korva.settings.bad").loadFileAsData (copied));
    EXPECT_TRUE (copied == bytes_of (half));
}

TEST (DamagedSettingsFile, WithoutACopyTheFileIsNeverReplaced)
{
    temp_home home;
    const auto half = intact_file.substr (0, intact_file.size() / 2);
    home.settings_file().getParentDirectory().createDirectory();
    home.settings_file().replaceWithData (half.data(), half.size());
    // Where the copy would go, a folder that is not empty: no copy can be made.
    const auto copy = home.settings_file().getSiblingFile ("Korva.settings.bad");
    copy.getChildFile ("keep").create();

    KorvaAudioProcessor p;
    EXPECT_FLOAT_EQ (p.table.specs[korva::p_hue].default_value, 0.1f) << "what is whole is still used";
    const auto lines = log_lines (p);
    ASSERT_EQ (lines.size(), 1) << p.get_log_text();
    EXPECT_TRUE (lines[0].contains (home.settings_file().getFullPathName() + ":")) << lines[0];

    p.set_ui_scale (2.0);
    EXPECT_FALSE (p.user_props.saveIfNeeded());
    juce::MemoryBlock now;
    ASSERT_TRUE (home.settings_file().loadFileAsData (now));
    EXPECT_TRUE (now == bytes_of (half)) << "the damaged file is left as it was";
    EXPECT_TRUE (copy.getChildFile ("keep").existsAsFile());
}

// ---------------------------------------------------------------------------
// Writers in several processes at the same moment: each merges its own keys
// into the file, and none loses another's.

TEST (SharedSettingsFile, WritersInSeveralProcessesLoseNoKeys)
{
    temp_home home;
    const auto file = home.settings_file();
    file.getParentDirectory().createDirectory();
    const auto go = home.folder().getChildFile ("go");
    constexpr int count = 200;
    const juce::StringArray prefixes { "a", "b" };

    std::vector<std::unique_ptr<juce::ChildProcess>> writers;
    for (auto& prefix : prefixes)
    {
        writers.push_back (std::make_unique<juce::ChildProcess>());
        ASSERT_TRUE (writers.back()->start (juce::StringArray { KORVA_SETTINGS_WRITER, file.getFullPathName(), prefix,
                                                                juce::String (count), go.getFullPathName() },
                                            0));
    }
    // Both have read the file and wait: start them together.
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 60000.0;
    for (auto& prefix : prefixes)
        while (! file.getSiblingFile (prefix + ".ready").exists())
        {
            ASSERT_LT (juce::Time::getMillisecondCounterHiRes(), deadline) << prefix << " never got ready";
            juce::Thread::sleep (5);
        }
    ASSERT_TRUE (go.create());

    for (auto& writer : writers)
    {
        ASSERT_TRUE (writer->waitForProcessToFinish (120000));
        EXPECT_EQ (writer->getExitCode(), 0u);
    }

    const auto stored = read_with_juce (file);
    ASSERT_TRUE (stored.has_value());
    juce::StringArray missing;
    for (auto& prefix : prefixes)
        for (int i = 0; i < count; ++i)
            if (! stored->containsKey (prefix + juce::String (i)))
                missing.add (prefix + juce::String (i));
    EXPECT_TRUE (missing.isEmpty()) << missing.size() << " keys lost: " << missing.joinIntoString (" ");
}
} // namespace
