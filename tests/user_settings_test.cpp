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

TEST (UserDefaults, KeysAreCaseSensitive)
{
    temp_home home;
    home.write_settings (settings ({ { "Time", "0.9" } }));
    KorvaAudioProcessor p;
    EXPECT_FLOAT_EQ (p.live.values[korva::p_time], 0.4f);
}
} // namespace
