// Programs: switching as one named undo step, names, and the program text
// with its strict conversions and failure messages.

#include "processor_fixture.h"
#include "strict_number.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace
{
// The first field is the version; the other ten are `values[0]` to `values[9]`, so field n
// (counted from 0) holds `values[n - 1]`. The last field is followed by a separator too.
const char* const default_text = "1,0,0.4,0.4,0,0,1,1,0.54,0.9,0.65,";

juce::String last_log_line (const dorvane_dsp& p)
{
    // Each log line is a time, a blank and the message. With a single line there is no newline to
    // find, and JUCE then returns the whole text, so the first message works as well.
    return p.get_log_text().fromLastOccurrenceOf ("\n", false, false).fromFirstOccurrenceOf (" ", false, false);
}

TEST (ProgramText, DefaultsWriteSixSignificantDigitsAndTheLastSeparator)
{
    KorvaAudioProcessor p;
    EXPECT_EQ (p.get_preset_text (0, ','), default_text);
    EXPECT_EQ (p.get_preset_text (19, ';'), "1;0;0.4;0.4;0;0;1;1;0.54;0.9;0.65;");

    // The version shifts the values by one: `values[3]` appears as the fifth field, rounded to
    // 0.123457, and `values[7]` as the ninth, in exponent form as 1e-07.
    p.programs[2].values[3] = 0.123456789f;
    p.programs[2].values[7] = 1.0e-7f;
    EXPECT_EQ (p.get_preset_text (2, ','), "1,0,0.4,0.4,0.123457,0,1,1,1e-07,0.9,0.65,");
}

struct text_case
{
    const char* name;
    const char* text;
    // When false, a failing text still leaves the program as it was but writes no message.
    bool log_errors;
    const char* logged;     // the message after the time, "" when nothing is logged
    // The ten stored values without the version, so the text "1,0.5" expects ten times 0.5.
    std::array<float, 10> expected_values;
};

void PrintTo (const text_case& c, std::ostream* os) { *os << c.name; }

// What program 4 holds before each case; a failed text leaves it so.
constexpr std::array<float, 10> kept = { 0.2f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f };

class SetPresetText : public testing::TestWithParam<text_case> {};

// Runs each text against program 4 while program 0 is current. The starting values differ from the
// defaults, so a failure that reset the program to its defaults would not pass for one that kept
// it.
TEST_P (SetPresetText, StoresValuesOrKeepsTheProgramAndLogs)
{
    const auto& c = GetParam();
    KorvaAudioProcessor p;
    for (int i = 0; i < 10; ++i)
        p.programs[4].values[(size_t) i] = kept[(size_t) i];

    p.set_preset_text (c.text, 4, ',', c.log_errors);

    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ (p.programs[4].values[(size_t) i], c.expected_values[(size_t) i]) << "value " << i;
    if (*c.logged == 0)
        EXPECT_TRUE (p.get_log_text().isEmpty()) << p.get_log_text();
    else
        EXPECT_EQ (last_log_line (p), c.logged);
    // Another program is not the current one: nothing reached the host.
    EXPECT_FLOAT_EQ (host_param (p, "time").getValue(), 0.4f);
}

// Loading is all or nothing: "1,0.5,nan," has a good first value, yet the program keeps all its
// old ones. The closing separator matters when fields run out. "1,0.5" ends in a field that is
// repeated for the remaining values, while "1,0,0.4," ends in an empty field, which is no number
// and fails. Finite numbers outside 0 to 1 are no error: 5 becomes 1 and -3 becomes 0.
INSTANTIATE_TEST_SUITE_P (Texts, SetPresetText, testing::Values (
    text_case { "defaults", "1,0,0.4,0.4,0,0,1,1,0.54,0.9,0.65,", true, "", { 0, 0.4f, 0.4f, 0, 0, 1, 1, 0.54f, 0.9f, 0.65f } },
    text_case { "blanks_around", "  1,1,1,1,1,1,1,1,1,1,1,\n", true, "", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } },
    text_case { "bad_version", "x,1,2", true, "Error loading saved data: invalid stoi argument", kept },
    text_case { "runs_out_of_fields", "1,0,0.4,", true, "Error loading saved data: invalid stof argument", kept },
    text_case { "runs_out_silently", "1,0,0.4,", false, "", kept },
    text_case { "last_field_repeats", "1,0.5", false, "", { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f } },
    text_case { "trailing_text_ignored", "1,0.5abc", true, "", { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f } },
    text_case { "version_out_of_range", "99999999999,0.5,", true, "Error loading saved data: stoi argument out of range", kept },
    text_case { "value_out_of_range", "1,1e99,", true, "Error loading saved data: stof argument out of range", kept },
    text_case { "not_a_number", "1,0.5,nan,", true, "Error loading saved data: invalid stof argument", kept },
    text_case { "infinite", "1,inf,", true, "Error loading saved data: invalid stof argument", kept },
    text_case { "outside_the_range_clamped", "1,5,-3,1e30,0,1.0001,0.5", true, "", { 1, 0, 1, 0, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f } }),
    [] (const auto& test) { return std::string (test.param.name); });

TEST (ProgramText, FuzzedTextsKeepTheirValuesAndWriteStableText)
{
    // Inputs that the fuzzer once stopped on.
    struct fuzzed { const char* text; char separator; };
    // The first text has a control character behind a number, a value above 1 and too few fields.
    // The second has no version to read and a separator outside ASCII, so it fails and the
    // program's earlier values are written.
    for (auto c : { fuzzed { "1,5,0.4,0.4\003,0,0,1,1,0.56666666666", ',' },
                    fuzzed { "\xef\xbf\xbd\xef\xbf\xbd", '\xfc' } })
    {
        KorvaAudioProcessor p;
        p.set_preset_text (juce::String::fromUTF8 (c.text), 3, c.separator, true);
        const auto written = p.get_preset_text (3, ',');
        // The first writing may round, as 0.56666666666 becomes 0.566667. Reading that text and
        // writing it again must change nothing more, or saved programs would drift with every
        // save.
        p.set_preset_text (written, 3, ',', true);
        EXPECT_EQ (p.get_preset_text (3, ','), written) << c.text;
        for (auto v : p.programs[3].values)
            EXPECT_TRUE (std::isfinite (v));
    }
}

// Program 0 is current on a new processor, so loading its text must update three places: the
// stored program, the host's parameters and the running values in `live`.
TEST (ProgramText, CurrentProgramReachesTheHostAndRunningValues)
{
    KorvaAudioProcessor p;
    p.set_preset_text ("1;1;0.5;0.25;0.5;0;0;1;0.1;0.2;0.3;", 0, ';', true);
    EXPECT_FLOAT_EQ (host_param (p, "xy").getValue(), 1.0f);
    EXPECT_FLOAT_EQ (host_param (p, "time").getValue(), 0.5f);
    EXPECT_FLOAT_EQ (host_param (p, "value").getValue(), 0.3f);
    EXPECT_FLOAT_EQ (p.live.values[korva::p_timexy], 0.25f);
    EXPECT_FLOAT_EQ (p.programs[0].values[korva::p_hue], 0.1f);
}

TEST (ProgramText, ValuesOutsideTheRangeNeverReachTheHostOrTheSavedText)
{
    KorvaAudioProcessor p;
    // Program 0 is current, so its values go to the host at once; program 6 is only stored until
    // the switch below. Both ways must clamp: here 5 becomes 1 and -3 becomes 0, and in program 6
    // the 1e30 becomes 1 and the -7 becomes 0.
    p.set_preset_text ("1,5,-3,0.5,0.5,0,0,1,0.5,0.5,0.5,", 0, ',', true);
    p.set_preset_text ("1,0,0.5,1e30,0.5,0,0,1,-7,0.5,0.5,", 6, ',', true);

    EXPECT_FLOAT_EQ (host_param (p, "xy").getValue(), 1.0f);
    EXPECT_FLOAT_EQ (host_param (p, "time").getValue(), 0.0f);
    EXPECT_FLOAT_EQ (p.live.values[korva::p_xy], 1.0f);
    EXPECT_EQ (p.get_preset_text (0, ','), "1,1,0,0.5,0.5,0,0,1,0.5,0.5,0.5,");
    EXPECT_EQ (p.get_preset_text (6, ','), "1,0,0.5,1,0.5,0,0,1,0,0.5,0.5,");

    p.setCurrentProgram (6);
    EXPECT_FLOAT_EQ (host_param (p, "timexy").getValue(), 1.0f);
    EXPECT_FLOAT_EQ (host_param (p, "hue").getValue(), 0.0f);
    EXPECT_FLOAT_EQ (p.live.values[korva::p_timexy], 1.0f);
    // The switch sends the values to the host, and what comes back must not alter the stored
    // program.
    EXPECT_EQ (p.get_preset_text (6, ','), "1,0,0.5,1,0.5,0,0,1,0,0.5,0.5,");
    // Clamping is silent; only texts that cannot be converted are logged.
    EXPECT_TRUE (p.get_log_text().isEmpty()) << p.get_log_text();
}

TEST (ProgramText, NonFiniteHostValuesNeverReachTheProgramsAndAFailedTextStillReturns)
{
    // JUCE's range clamp lets NaN through to the parameter listeners (and
    // brings infinities to the ends of the range).
    KorvaAudioProcessor p;
    // Host changes are stored in the current program, so a NaN let through here would end up in
    // its saved text. The text must still be the default one afterwards.
    for (const char* id : { "hue", "xy", "time" })
        host_param (p, id).setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (p.get_preset_text (0, ','), default_text);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE (std::isnan (p.live.values[(size_t) i])) << i;

    // Infinities are brought to the ends of the range instead of being dropped: `hue` becomes 1
    // and `time` becomes 0 in the text below.
    host_param (p, "hue").setValueNotifyingHost (std::numeric_limits<float>::infinity());
    host_param (p, "time").setValueNotifyingHost (-std::numeric_limits<float>::infinity());
    EXPECT_EQ (p.get_preset_text (0, ','), "1,0,0,0.4,0,0,1,1,1,0.9,0.65,");

    // A program that somehow holds NaN: a failing text keeps it and returns
    // (restoring by parsing its own text once recursed without end).
    p.programs[4].values[2] = std::numeric_limits<float>::quiet_NaN();
    p.set_preset_text ("x,1,2", 4, ',', true);
    EXPECT_EQ (last_log_line (p), "Error loading saved data: invalid stoi argument");
    // Looks at the value beside the NaN, since NaN compares unequal even to itself.
    EXPECT_FLOAT_EQ (p.programs[4].values[1], 0.4f);
}

TEST (ProgramText, OutOfRangeIndexIsIgnoredEverywhere)
{
    KorvaAudioProcessor p;
    // Valid indices run from 0 to 19, so -1 and 20 are the nearest ones outside.
    for (int index : { -1, 20, 1 << 30 })
    {
        EXPECT_TRUE (p.get_preset_text (index, ',').isEmpty());
        // The text itself is valid, so the empty log at the end shows that a bad index is passed
        // over without a message.
        p.set_preset_text (default_text, index, ',', true);
        p.setCurrentProgram (index);
        p.changeProgramName (index, "x");
        EXPECT_TRUE (p.getProgramName (index).isEmpty());
    }
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_TRUE (p.get_log_text().isEmpty());
}

TEST (ProgramText, RecognisesProgramTexts)
{
    KorvaAudioProcessor p;
    struct is_case { const char* text; char sep; bool expected; };
    // Recognition is a check of form and differs from loading. "1,0.5" is refused for its missing
    // last separator although it loads, and "1,0.5," is accepted although it runs out of fields
    // when loaded. Blanks and newlines around the text do not count.
    const is_case cases[] = {
        { "1,0.5,", ',', true },
        { default_text, ',', true },
        { "  1,-0.5,\n", ',', true },
        { ",1,", ',', false },
        { "1,0.5", ',', false },
        { "1;0.5,", ',', false },
        { "   ", ',', false },
        { "", ',', false },
        { "1;0.5;", ';', true },
    };
    for (auto& c : cases)
        EXPECT_EQ (p.is_preset_text (c.text, c.sep), c.expected) << "\"" << c.text << "\"";
}

TEST (Programs, SwitchSendsValuesAsOneNamedUndoStepEach)
{
    KorvaAudioProcessor p;
    set_param (p, "scale", 0.5f); // program 0 now differs from program 5
    set_param (p, "xy", 1.0f);
    // `copyState` flushes pending parameter changes into the tree, where the undo manager records
    // them. Done before the new transaction begins, this keeps the two changes above out of the
    // undo step of the switch.
    p.tree_state.copyState();
    p.undo_manager.beginNewTransaction();

    p.setCurrentProgram (5);
    EXPECT_EQ (p.getCurrentProgram(), 5);
    EXPECT_FLOAT_EQ (host_param (p, "scale").getValue(), 0.0f);
    EXPECT_FLOAT_EQ (host_param (p, "xy").getValue(), 0.0f);
    EXPECT_FLOAT_EQ (p.live.values[korva::p_scale], 0.0f);

    p.setCurrentProgram (0);
    // The values set through the host earlier were kept in program 0, so coming back restores them
    // and not the defaults.
    EXPECT_FLOAT_EQ (host_param (p, "scale").getValue(), 0.5f);
    EXPECT_FLOAT_EQ (host_param (p, "xy").getValue(), 1.0f);
    EXPECT_FLOAT_EQ (p.live.values[korva::p_scale], 0.5f);

    const auto names = p.undo_manager.getUndoDescriptions();
    ASSERT_GE (names.size(), 2);
    // Descriptions come newest first, so the switch back to program 0, named "Default", stands
    // before the switch to program 5.
    EXPECT_EQ (names[0], "Changed preset to Default");
    EXPECT_EQ (names[1], "Changed preset to Program 5");

    const int before = p.undo_manager.getNumActionsInCurrentTransaction();
    p.setCurrentProgram (0); // already current: not even a transaction
    EXPECT_EQ (p.undo_manager.getUndoDescriptions(), names);
    EXPECT_EQ (p.undo_manager.getNumActionsInCurrentTransaction(), before);

    set_param (p, "hue", 0.1f);
    // Flushes the `hue` change so that it shows up in the undo history. Its step has no name,
    // which proves that the switch closed its own transaction.
    p.tree_state.copyState();
    EXPECT_EQ (p.undo_manager.getUndoDescriptions()[0], "") << "later changes are not added to the switch";
}

TEST (Programs, SwitchSetsRunningValuesEvenWhenTheHostAlreadyHoldsThem)
{
    // A per-user default makes the running value differ from the host's.
    KorvaAudioProcessor p;
    // Only the running value is changed; the host still holds 0.4. Switching to a program that
    // also holds 0.4 changes no parameter, so a switch that relied on change notifications would
    // leave 0.25 running.
    p.live.values[korva::p_time] = 0.25f;
    p.programs[3].values[korva::p_time] = 0.4f; // what the host holds
    p.setCurrentProgram (3);
    EXPECT_FLOAT_EQ (p.live.values[korva::p_time], 0.4f);
}

TEST (Programs, NamesChange)
{
    KorvaAudioProcessor p;
    p.changeProgramName (3, "Bass");
    EXPECT_EQ (p.getProgramName (3), "Bass");
    // A newline in a name is kept as it is.
    p.changeProgramName (3, "Lead\nline");
    EXPECT_EQ (p.getProgramName (3), "Lead\nline");
}

TEST (StrictNumbers, ConvertLikeTheStandardConversions)
{
    struct int_case { const char* text; int value; };
    // Leading blanks and a sign are accepted and reading stops at the first character that is no
    // digit, so "0x10" gives 0. The smallest int is written as a difference because 2147483648 on
    // its own does not fit an int.
    for (auto c : { int_case { "42", 42 }, int_case { "  -7x", -7 }, int_case { "+3", 3 },
                    int_case { "2147483647", 2147483647 }, int_case { "-2147483648", -2147483647 - 1 },
                    int_case { "\t12\r", 12 }, int_case { "0x10", 0 } })
        EXPECT_EQ (dorvane::strict_int (c.text), c.value) << c.text;

    struct fail_case { const char* text; const char* message; };
    // A blank between sign and digits is refused. The range cases are one past the largest int and
    // a number too long even for 64 bits.
    for (auto c : { fail_case { "", "invalid stoi argument" }, fail_case { "abc", "invalid stoi argument" },
                    fail_case { "- 1", "invalid stoi argument" }, fail_case { "2147483648", "stoi argument out of range" },
                    fail_case { "-99999999999999999999", "stoi argument out of range" } })
    {
        try
        {
            dorvane::strict_int (c.text);
            // Reached only when nothing was thrown; without it, a text wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << "no failure for " << c.text;
        }
        catch (const dorvane::conversion_error& e)
        {
            EXPECT_STREQ (e.what(), c.message) << c.text;
        }
    }

    struct float_case { const char* text; float value; };
    // An exponent without digits is left unread, so "1e" gives 1. A point needs digits on only one
    // side.
    for (auto c : { float_case { "0.5", 0.5f }, float_case { " -1.5e2x", -150.0f }, float_case { "+.25", 0.25f },
                    float_case { "7.", 7.0f }, float_case { "1e", 1.0f } })
        EXPECT_FLOAT_EQ (dorvane::strict_float (c.text), c.value) << c.text;

    // Unlike `std::stof`, the strict conversion refuses infinity and NaN by name. 1e39 would fit a
    // double but lies above the largest float, about 3.4e38, so it is out of range.
    for (auto c : { fail_case { "", "invalid stof argument" }, fail_case { ".", "invalid stof argument" },
                    fail_case { "-inf", "invalid stof argument" }, fail_case { "NaN", "invalid stof argument" },
                    fail_case { "+-1", "invalid stof argument" }, fail_case { "1e39", "stof argument out of range" } })
    {
        try
        {
            dorvane::strict_float (c.text);
            ADD_FAILURE() << "no failure for " << c.text;
        }
        catch (const dorvane::conversion_error& e)
        {
            EXPECT_STREQ (e.what(), c.message) << c.text;
        }
    }
}
} // namespace
