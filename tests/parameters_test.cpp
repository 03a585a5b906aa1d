// The ten host-facing parameters: identity, texts shown and texts typed, and
// how a change reaches the running values and the current program.

#include "processor_fixture.h"

#include <gtest/gtest.h>

namespace
{
// One row for each host parameter. The default is normalised, so a toggle has 0 for off and 1 for
// on. The two names are kept apart because they can differ: "timexy" is "Time XY" to the host but
// "Time" in the processor's own table.
struct expected_param
{
    const char* id;
    const char* host_name;
    const char* spec_name;
    bool toggle;
    float default_value;
};

// A row's position is its index in the host's list, in table.specs and in live.values alike, so a
// parameter added or moved must take the same place in all of them.
const expected_param expected_params[] = {
    { "xy", "XY", "XY", true, 0.0f },
    { "time", "Time", "Time", false, 0.4f },
    { "timexy", "Time XY", "Time", false, 0.4f },
    { "scale", "Scale", "Scale", false, 0.0f },
    { "hold", "Hold", "Hold", true, 0.0f },
    { "sync", "Sync", "Sync", true, 1.0f },
    { "grid", "Grid", "Grid", true, 1.0f },
    { "hue", "Hue", "Hue", false, 0.54f },
    { "saturation", "Saturation", "Saturation", false, 0.9f },
    { "value", "Value", "Value", false, 0.65f },
};

TEST (Parameters, HostSeesTenParametersInOrderWithIdsNamesAndDefaults)
{
    KorvaAudioProcessor p;
    auto& list = p.getParameters();
    ASSERT_EQ (list.size(), 10);

    for (int i = 0; i < 10; ++i)
    {
        const auto& e = expected_params[i];
        SCOPED_TRACE (e.id);
        // The ID, version hint and default are read through this type, so a failed cast has to end
        // the test before the pointer is used.
        auto* param = dynamic_cast<juce::RangedAudioParameter*> (list[i]);
        ASSERT_NE (param, nullptr);
        EXPECT_EQ (param->getParameterID(), e.id);
        EXPECT_EQ (param->getName (100), e.host_name);
        EXPECT_EQ (param->getVersionHint(), 1);
        EXPECT_EQ (dynamic_cast<juce::AudioParameterBool*> (param) != nullptr, e.toggle);
        EXPECT_FLOAT_EQ (param->getDefaultValue(), e.default_value);
        // Nothing has been set on this processor yet, so the current value must already equal the
        // default.
        EXPECT_FLOAT_EQ (param->getValue(), e.default_value);

        const auto& spec = p.table.specs[(size_t) i];
        EXPECT_EQ (spec.id, e.id);
        EXPECT_EQ (spec.name, e.spec_name);
        EXPECT_EQ (spec.kind, e.toggle ? kind_toggle : kind_continuous);
        EXPECT_FLOAT_EQ (spec.default_value, e.default_value);
        EXPECT_EQ (spec.ramp_seconds, 0.0f);
        EXPECT_FLOAT_EQ (p.live.values[(size_t) i], e.default_value);
    }
    EXPECT_TRUE (p.table.double_rate);
}

// Used in both directions: ParameterText turns the value into the text, ParameterParse turns the
// text into the value. The value is in the parameter's own range, not necessarily normalised.
struct text_case
{
    const char* id;
    float value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// text_case. Without it a failing case would be printed as raw bytes.
void PrintTo (const text_case& c, std::ostream* os) { *os << c.id << " " << c.value << " \"" << c.text << "\""; }

class ParameterText : public testing::TestWithParam<text_case> {};

TEST_P (ParameterText, ShowsValueAsText)
{
    KorvaAudioProcessor p;
    auto& param = host_param (p, GetParam().id);
    EXPECT_EQ (param.getText (param.convertTo0to1 (GetParam().value), 0), GetParam().text);
}

// The "time" rows fit 0.42 + 2000 * v^5 ms: 0.5 gives 62.5 + 0.42, shown as 62.9ms. The "timexy"
// rows fit 0.42 + 133.3 * v^4: 0.4 gives 3.41 + 0.42 = 3.83ms. Scale is linear over 40 dB, so
// 0.123 gives 4.92, shown as 4.9dB.
INSTANTIATE_TEST_SUITE_P (Texts, ParameterText, testing::Values (
    text_case { "time", 0.0f, "0.42ms" },
    text_case { "time", 1.0f, "2000ms" },
    text_case { "time", 0.4f, "20.9ms" },
    text_case { "time", 0.5f, "62.9ms" },
    text_case { "time", 0.75f, "475ms" },
    text_case { "timexy", 0.0f, "0.42ms" },
    text_case { "timexy", 0.4f, "3.83ms" },
    text_case { "timexy", 1.0f, "134ms" },
    text_case { "scale", 0.0f, "0dB" },
    text_case { "scale", 0.5f, "20dB" },
    text_case { "scale", 0.3f, "12dB" },
    text_case { "scale", 0.123f, "4.9dB" },
    text_case { "scale", 1.0f, "40dB" },
    text_case { "xy", 1.0f, "On" },
    text_case { "hold", 0.0f, "Off" }));

// A fixture of its own, because typed texts such as "loud" or "80" are ones the parameter would
// not show itself.
class ParameterParse : public testing::TestWithParam<text_case> {};

TEST_P (ParameterParse, ReadsTypedText)
{
    KorvaAudioProcessor p;
    auto& param = host_param (p, GetParam().id);
    // For scale, "20" becomes 20 / 40 = 0.5, "80" is held at 1 and "-3" at 0. The tolerance is
    // needed because typed times are rounded: "62.9" is not exactly the time at 0.5.
    EXPECT_NEAR (param.convertFrom0to1 (param.getValueForText (GetParam().text)), GetParam().value, 1e-4f)
        << "typed \"" << GetParam().text << "\" into " << GetParam().id;
}

// A typed number of at most 1 is the raw value; a larger one is in display units.
INSTANTIATE_TEST_SUITE_P (Typing, ParameterParse, testing::Values (
    text_case { "scale", 0.5f, "20" },
    text_case { "scale", 0.5f, "0.5" },
    text_case { "scale", 1.0f, "80" },
    text_case { "scale", 0.0f, "-3" },
    text_case { "scale", 0.0f, "loud" },
    text_case { "time", 1.0f, "2000ms" },
    text_case { "time", 0.5f, "62.9" },
    text_case { "time", 0.42f, "0.42" },
    text_case { "time", 1.0f, "99999" },
    text_case { "timexy", 1.0f, "133.75" },
    text_case { "timexy", 0.4f, "3.8333" },
    text_case { "xy", 1.0f, "ON" },   // no "n", "f", "1" or "0": on
    text_case { "xy", 0.0f, "Off" },
    text_case { "xy", 1.0f, "On" },
    text_case { "xy", 0.0f, "0" },
    text_case { "xy", 1.0f, "1" },
    text_case { "hold", 1.0f, "" },
    text_case { "hold", 1.0f, "inf" }, // "n" wins over "f"
    text_case { "hold", 0.0f, "false" }));

// Starts at 0.3 because very short times do not read back: the text at 0 is "0.42ms", and a number
// of at most 1 counts as the raw value 0.42. The steps are normalised values, and 0.01 allows for
// the rounding in the text.
TEST (ParameterText, TimeTextsReadBackCloseToTheirValue)
{
    KorvaAudioProcessor p;
    for (auto id : { "time", "timexy" })
    {
        auto& param = host_param (p, id);
        for (float v = 0.3f; v <= 1.0f; v += 0.05f)
        {
            const auto text = param.getText (v, 0);
            EXPECT_NEAR (param.getValueForText (text), v, 0.01f) << id << " " << text;
        }
    }
}

TEST (ParameterChange, ReachesRunningValueAndCurrentProgramOnly)
{
    KorvaAudioProcessor p;
    set_param (p, "scale", 0.25f);
    set_param (p, "xy", 1.0f);

    EXPECT_FLOAT_EQ (p.live.values[korva::p_scale], 0.25f);
    EXPECT_FLOAT_EQ (p.live.values[korva::p_xy], 1.0f);
    EXPECT_FLOAT_EQ (p.programs[0].values[korva::p_scale], 0.25f);
    // Program 1 keeps its default of 0; a change written to every program would show 0.25 here.
    EXPECT_FLOAT_EQ (p.programs[1].values[korva::p_scale], 0.0f);

    // An unknown id is handed straight to the listener callback. Afterwards the running values and
    // program 0 must still agree at every index, exactly, since both took the same floats.
    p.parameterChanged ("nosuchid", 0.9f);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (p.live.values[(size_t) i], p.programs[0].values[(size_t) i]);
}

TEST (Processor, IdentityAndPrograms)
{
    KorvaAudioProcessor p;
    EXPECT_EQ (p.getName(), "Korva");
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getNumPrograms(), 20);
    EXPECT_EQ (p.getProgramName (0), "Default");
    // The number in the name is the zero-based index, so the last of the 20 programs is "Program
    // 19".
    EXPECT_EQ (p.getProgramName (7), "Program 7");
    EXPECT_EQ (p.getProgramName (19), "Program 19");
    EXPECT_EQ (p.editor_height.load(), 400);
    EXPECT_EQ (p.settings_x.load(), -999);
    EXPECT_EQ (p.settings_y.load(), -999);
    EXPECT_FALSE (p.settings_open.load());

    // The caller owns the new processor. The check is an EXPECT so that a failure still reaches
    // the delete.
    auto* made = createPluginFilter();
    EXPECT_NE (dynamic_cast<KorvaAudioProcessor*> (made), nullptr);
    delete made;
}

TEST (Buses, DefaultIsStereoInAndOutAndAnyLayoutWithInputIsAccepted)
{
    KorvaAudioProcessor p;
    // These must hold before going on, since getBus returns null for a bus that does not exist and
    // its result is used at once.
    ASSERT_EQ (p.getBusCount (true), 1);
    ASSERT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (p.getTotalNumInputChannels(), 2);
    EXPECT_EQ (p.getTotalNumOutputChannels(), 2);

    using set = juce::AudioChannelSet;
    struct layout_case { set in; set out; bool accepted; };
    // The input alone decides: mono into a disabled output is accepted, while a disabled input is
    // refused even with a stereo output. Channel counts need not match, as stereo into four
    // discrete channels shows.
    const layout_case cases[] = {
        { set::stereo(), set::stereo(), true },
        { set::mono(), set::mono(), true },
        { set::mono(), set::disabled(), true },
        { set::stereo(), set::discreteChannels (4), true },
        { set::disabled(), set::stereo(), false },
        { set::disabled(), set::disabled(), false },
    };
    for (auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (p.checkBusesLayoutSupported (layout), c.accepted)
            << c.in.getDescription() << " -> " << c.out.getDescription();
    }

    // An empty input list is a different case from an input bus that is present but disabled: here
    // the number of buses itself differs from the processor's.
    juce::AudioProcessor::BusesLayout no_input_bus;
    no_input_bus.outputBuses.add (set::stereo());
    EXPECT_FALSE (p.checkBusesLayoutSupported (no_input_bus));
}
} // namespace
