// The state blob: exact bytes, round trips, and the forgiving reader.

#include "processor_fixture.h"

#include <gtest/gtest.h>

namespace
{
// Checks how a processor's state is written to text and read back. The text is six header lines (a
// leading 1, editor height, settings x and y, open flag, current program) followed by a name line
// and a values line for each of twenty programs; a values line is a leading 1 and ten numbers. The
// helpers build such texts, whole or damaged, and save and load pass them through the processor.
// Tests then compare stored programs, host parameters and the log, which must hold one message for
// each problem met and nothing otherwise.
const std::string default_program_text = "1,0,0.4,0.4,0,0,1,1,0.54,0.9,0.65,";

std::string fresh_blob_text()
{
    std::string text = "1\n400\n-999\n-999\n0\n0\n";
    // Only program 0 has a name of its own; the others are \"Program 1\" to \"Program 19\", all
    // with the same values.
    for (int k = 0; k < 20; ++k)
        text += (k == 0 ? std::string ("Default") : "Program " + std::to_string (k)) + "\n" + default_program_text + "\n";
    return text;
}

juce::MemoryBlock save (KorvaAudioProcessor& p)
{
    juce::MemoryBlock block;
    // The block starts out filled, so a writer that appends instead of replacing is caught by the
    // exact size and content checks.
    block.append ("stale bytes that must be overwritten", 36);
    p.getStateInformation (block);
    return block;
}

void load (KorvaAudioProcessor& p, const std::string& text)
{
    // The length leaves out the string's terminating zero, whereas blobs from save() end in one.
    // The reader has to accept both.
    p.setStateInformation (text.data(), (int) text.size());
}

juce::StringArray logged (const dorvane_dsp& p)
{
    juce::StringArray lines;
    for (auto& line : juce::StringArray::fromLines (p.get_log_text()))
        if (line.isNotEmpty())
            lines.add (line.fromFirstOccurrenceOf (" ", false, false));
    return lines;
}

// Compares what is stored, not what the host's parameters hold; a caller interested in those must
// check them separately.
void expect_same_state (KorvaAudioProcessor& a, KorvaAudioProcessor& b)
{
    EXPECT_EQ (a.editor_height.load(), b.editor_height.load());
    EXPECT_EQ (a.settings_x.load(), b.settings_x.load());
    EXPECT_EQ (a.settings_y.load(), b.settings_y.load());
    EXPECT_EQ (a.settings_open.load(), b.settings_open.load());
    EXPECT_EQ (a.current_program, b.current_program);
    for (int k = 0; k < 20; ++k)
    {
        EXPECT_EQ (a.programs[(size_t) k].name, b.programs[(size_t) k].name);
        for (int i = 0; i < 10; ++i)
            EXPECT_FLOAT_EQ (a.programs[(size_t) k].values[(size_t) i], b.programs[(size_t) k].values[(size_t) i]) << k << "/" << i;
    }
}

TEST (State, FreshProcessorWritesTheExactBlob)
{
    KorvaAudioProcessor p;
    const auto block = save (p);
    const auto expected = fresh_blob_text();
    // One byte more than the text, for the terminating zero checked below.
    ASSERT_EQ (block.getSize(), expected.size() + 1);
    EXPECT_EQ (std::string ((const char*) block.getData(), expected.size()), expected);
    EXPECT_EQ (((const char*) block.getData())[expected.size()], 0);
    EXPECT_EQ (juce::StringArray::fromLines (juce::String (expected)).size(), 47); // 46 lines and the empty rest
}

TEST (State, RoundTripKeepsEverythingAndLogsNothing)
{
    KorvaAudioProcessor a;
    a.editor_height = 600;
    a.settings_x = 12;
    a.settings_y = -40;
    a.settings_open = true;
    a.changeProgramName (7, juce::CharPointer_UTF8 ("Sp\xc3\xa4t"));
    a.programs[7].values[3] = 0.123456789f;
    // Selected before the hue is set, so that the change belongs to program 7 and comes back with
    // it when the state is loaded.
    a.setCurrentProgram (7);
    set_param (a, "hue", 0.75f);

    KorvaAudioProcessor b;
    const auto block = save (a);
    b.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_TRUE (b.get_log_text().isEmpty()) << b.get_log_text();
    EXPECT_FLOAT_EQ (b.programs[7].values[3], 0.123457f) << "six significant digits";
    // The text keeps six significant digits, so 0.123456789 returns as 0.123457, too far off for
    // EXPECT_FLOAT_EQ. Giving `a` the rounded value lets the rest be compared.
    a.programs[7].values[3] = 0.123457f;
    expect_same_state (a, b);
    EXPECT_FLOAT_EQ (host_param (b, "hue").getValue(), 0.75f);
    EXPECT_FLOAT_EQ (b.live.values[korva::p_hue], 0.75f);
    EXPECT_EQ (b.programs[7].name, juce::CharPointer_UTF8 ("Sp\xc3\xa4t"));

    const auto again = save (b);
    // Rounding happens once: a value already cut to six digits is written the same way again, so
    // repeated saving does not drift.
    EXPECT_EQ (again, block);
}

struct blob_case
{
    const char* name;
    std::string blob;
    std::vector<const char*> log;     // messages after the time stamp, oldest first
    int editor_height;                // what the header fields hold afterwards
    bool settings_open;
    int current_program;
    const char* program1_name;
    float program1_time;
};

void PrintTo (const blob_case& c, std::ostream* os) { *os << c.name; }

// Takes text, not numbers, so that a case can put anything in a field. The order of the arguments
// is the order of the lines.
std::string header (const char* h, const char* x, const char* y, const char* open, const char* program)
{
    return std::string ("1\n") + h + "\n" + x + "\n" + y + "\n" + open + "\n" + program + "\n";
}

// Names are P0 to P19, unlike a fresh processor's, so a name shows whether the programs were
// reached. Only program 1 varies.
std::string programs_text (const char* program1_text)
{
    std::string text;
    for (int k = 0; k < 20; ++k)
        text += "P" + std::to_string (k) + "\n" + (k == 1 ? std::string (program1_text) : default_program_text) + "\n";
    return text;
}

// A text that ends early costs one message for each program it lacks: from 0 gives 20, from 2
// gives 18. The pointers are to a string literal and stay valid for the whole run.
std::vector<const char*> empty_names_log (int from)
{
    std::vector<const char*> log;
    for (int k = from; k < 20; ++k)
        log.push_back ("Error loading saved data: invalid stoi argument");
    return log;
}

// Before each load: editor height 500, settings closed, current program 0,
// program 1 named "Program 1" with time 0.3.
const blob_case blob_cases[] = {
    { "empty", "", { "Error loading saved data: invalid stoi argument" }, 500, false, 0, "Program 1", 0.3f },
    { "bad_header_line", header ("abc", "0", "0", "1", "2") + programs_text ("1,0,0.9,"),
      { "Error loading saved data: invalid stoi argument" }, 500, false, 0, "Program 1", 0.3f },
    { "header_out_of_range", header ("640", "99999999999", "0", "1", "2") + programs_text ("1,0,0.9,"),
      { "Error loading saved data: stoi argument out of range" }, 640, false, 0, "Program 1", 0.3f },
    { "open_flag_any_positive", header ("300", "1", "2", "2", "1") + programs_text ("1,0,0.9,0,0,0,1,1,0.5,0.5,0.5,"),
      {}, 300, true, 1, "P1", 0.9f },
    { "open_flag_negative", header ("300", "1", "2", "-1", "1") + programs_text ("1,0,0.9,0,0,0,1,1,0.5,0.5,0.5,"),
      {}, 300, false, 1, "P1", 0.9f },
    { "bad_program_keeps_values", header ("300", "1", "2", "0", "0") + programs_text ("1,zz"),
      { "Error loading saved data: invalid stof argument" }, 300, false, 0, "P1", 0.3f },
    { "ends_after_header", header ("300", "1", "2", "0", "0"), empty_names_log (0), 300, false, 0, "", 0.3f },
    { "current_program_out_of_range", header ("300", "1", "2", "1", "20") + programs_text ("1,0,0.9,"),
      { "Error loading saved data: current program out of range" }, 300, true, 0, "Program 1", 0.3f },
    { "negative_current_program", header ("300", "1", "2", "1", "-1") + programs_text ("1,0,0.9,"),
      { "Error loading saved data: current program out of range" }, 300, true, 0, "Program 1", 0.3f },
    { "nan_value", header ("300", "1", "2", "0", "0") + programs_text ("1,0,nan,0,0,0,1,1,0.5,0.5,0.5,"),
      { "Error loading saved data: invalid stof argument" }, 300, false, 0, "P1", 0.3f },
    { "crlf_line_ends", "1\r\n300\r\n1\r\n2\r\n0\r\n1\r\nDefault\r\n1,0,0.4,0.4,0,0,1,1,0.54,0.9,0.65,\r\nBass\r\n1,0,0.9,0,0,0,1,1,0.5,0.5,0.5,\r\n",
      empty_names_log (2), 300, false, 1, "Bass", 0.9f },
};

class StateLoad : public testing::TestWithParam<blob_case> {};

TEST_P (StateLoad, KeepsWhatWasReadLogsProblemsAndSendsTheCurrentProgram)
{
    const auto& c = GetParam();
    KorvaAudioProcessor p;
    // Differs from the 400 of a fresh processor and from the heights in the blobs, so a height
    // that was kept can be told from one that was read or reset.
    p.editor_height = 500;
    p.programs[1].values[korva::p_time] = 0.3f;
    // The host does not hold the current program's values yet, so only the
    // load's last step can make the two agree.
    p.programs[0].values[korva::p_time] = 0.7f;
    p.programs[0].values[korva::p_hue] = 0.2f;

    load (p, c.blob);

    const auto lines = logged (p);
    // Asserted because the loop below indexes both lists by the expected count.
    ASSERT_EQ (lines.size(), (int) c.log.size()) << p.get_log_text();
    for (size_t i = 0; i < c.log.size(); ++i)
        EXPECT_EQ (lines[(int) i], c.log[i]);

    // Header fields take effect one by one. In \"header_out_of_range\" the height 640 is kept
    // although the next line fails, while the open flag and the programs after it stay as they
    // were.
    EXPECT_EQ (p.editor_height.load(), c.editor_height);
    EXPECT_EQ (p.settings_open.load(), c.settings_open);
    EXPECT_EQ (p.current_program, c.current_program);
    EXPECT_EQ (p.programs[1].name, c.program1_name);
    EXPECT_FLOAT_EQ (p.programs[1].values[korva::p_time], c.program1_time);

    // Whatever happened, the host holds the current program's values.
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ (p.getParameters()[i]->getValue(), p.programs[(size_t) p.current_program].values[(size_t) i]) << i;
}

INSTANTIATE_TEST_SUITE_P (Blobs, StateLoad, testing::ValuesIn (blob_cases),
                          [] (const auto& test) { return std::string (test.param.name); });

TEST (State, StoredValuesOutsideTheRangeAreClampedForTheHostAndWhenSavedAgain)
{
    // Program 2 is current, so its xy of 5 is sent to the host during the load. Program 9 holds a
    // time of -3 and a hue of 1e30, which reach the host only when it is selected below.
    std::string blob = "1\n400\n-999\n-999\n0\n2\n";
    for (int k = 0; k < 20; ++k)
        blob += "P" + std::to_string (k) + "\n"
              + (k == 2 ? "1,5,0.5,0.5,0.5,0,0,1,0.5,0.5,0.5,"
                 : k == 9 ? "1,0,-3,0.5,0.5,0,0,1,1e30,0.5,0.5,"
                          : default_program_text) + "\n";

    KorvaAudioProcessor p;
    load (p, blob);
    // A number outside the range is not an error, unlike \"nan\", which is logged.
    EXPECT_TRUE (p.get_log_text().isEmpty()) << p.get_log_text();
    EXPECT_FLOAT_EQ (host_param (p, "xy").getValue(), 1.0f);

    p.setCurrentProgram (9);
    EXPECT_FLOAT_EQ (host_param (p, "time").getValue(), 0.0f);
    EXPECT_FLOAT_EQ (host_param (p, "hue").getValue(), 1.0f);

    // The temporary block lives until the end of this statement, by which time the text has been
    // copied into the string.
    const auto saved = juce::String::fromUTF8 ((const char*) save (p).getData());
    const auto lines = juce::StringArray::fromLines (saved);
    EXPECT_EQ (lines[5], "9");
    // Six header lines, two lines for each earlier program and one for the name: the values of
    // program 2 are at index 11, those of program 9 at index 25.
    EXPECT_EQ (lines[6 + 2 * 2 + 1], "1,1,0.5,0.5,0.5,0,0,1,0.5,0.5,0.5,");
    EXPECT_EQ (lines[6 + 2 * 9 + 1], "1,0,0,0.5,0.5,0,0,1,1,0.5,0.5,");
}

TEST (State, EditorHeightIsKeptWhereAWindowCanOpen)
{
    struct height_case { const char* line; int expected; };
    // Numbers that are too small become 150 and ones that are too large 4320; text without a
    // number leaves the 500 set before. \"1e9\" gives 150, not 4320, because reading an integer
    // stops at the \"e\" and yields 1.
    for (auto c : { height_case { "0", 150 }, height_case { "-5", 150 }, height_case { "21", 150 },
                    height_case { "1e9", 150 }, height_case { "999999", 4320 }, height_case { "abc", 500 },
                    height_case { "600", 600 } })
    {
        KorvaAudioProcessor p;
        p.editor_height = 500;
        load (p, std::string ("1\n") + c.line + "\n-999\n-999\n0\n0\n");
        EXPECT_EQ (p.editor_height.load(), c.expected) << c.line;
    }
}

TEST (State, NameWithLineBreaksIsSavedOnOneLine)
{
    KorvaAudioProcessor a;
    // Each line break becomes one space when saved. Written as it is, it would add a line and
    // shift every later program, which is why program 3 is checked as well.
    a.changeProgramName (2, "two\nlines\r");
    a.programs[3].values[korva::p_hue] = 0.25f;
    const auto block = save (a);

    KorvaAudioProcessor b;
    b.setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_TRUE (b.get_log_text().isEmpty()) << b.get_log_text();
    EXPECT_EQ (b.programs[2].name, "two lines ");
    EXPECT_EQ (b.programs[3].name, "Program 3");
    EXPECT_FLOAT_EQ (b.programs[3].values[korva::p_hue], 0.25f);
}

TEST (State, Utf16BlobWithByteOrderMarkIsRead)
{
    KorvaAudioProcessor a;
    a.editor_height = 321;
    const auto block = save (a);
    const auto text = juce::String::fromUTF8 ((const char*) block.getData());

    juce::MemoryOutputStream utf16;
    // The bytes ff fe mark little-endian UTF-16, the byte order in which writeShort writes.
    utf16.writeByte ((char) 0xff);
    utf16.writeByte ((char) 0xfe);
    // One 16-bit unit per character is enough because this text is plain ASCII. No terminating
    // zero follows, so the reader must go by the size.
    for (auto c : text)
        utf16.writeShort ((short) c);

    KorvaAudioProcessor b;
    b.setStateInformation (utf16.getData(), (int) utf16.getDataSize());
    EXPECT_EQ (b.editor_height.load(), 321);
    EXPECT_TRUE (b.get_log_text().isEmpty()) << b.get_log_text();
}

TEST (State, MalformedUtf8IsReadWithoutReadingPastTheBlob)
{
    // Inputs that once made the reader walk past the end of the bytes.
    const std::string blobs[] = {
        "\x82\x82\xfc\xfc",
        "1\n400\n0\n0\n0\n0\n\xf4\x90\x80\x80name\n1,0.5,\n\xe0\x80",
        std::string ("1\n\xc3", 3),
    };
    for (auto& blob : blobs)
    {
        KorvaAudioProcessor p;
        // The block is exactly as long as the blob, so a memory checker can report even one byte
        // read too far.
        juce::HeapBlock<char> exact (blob.size()); // no slack after the bytes
        memcpy (exact.get(), blob.data(), blob.size());
        p.setStateInformation (exact.get(), (int) blob.size());
        // Whatever came in, the names kept must be valid UTF-8, since they are written out again
        // with the next save. The number is the most bytes the check may look at.
        for (auto& program : p.programs)
            EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (program.name.toRawUTF8(), 1 << 20)) << program.name;
    }

    KorvaAudioProcessor p;
    // The literal is split because a hex escape takes every hex digit that follows, and \"B\" is
    // one.
    const std::string named = "1\n400\n0\n0\n0\n0\nA\xff" "B\n1,0.5\n";
    load (p, named);
    // The bad byte becomes the replacement character U+FFFD, three bytes in UTF-8, and the letters
    // on both sides survive.
    EXPECT_EQ (p.programs[0].name, juce::CharPointer_UTF8 ("A\xef\xbf\xbd" "B"));
    EXPECT_FLOAT_EQ (p.programs[0].values[korva::p_time], 0.5f);
}

TEST (State, LoadingSendsToHostEvenWhenTheHostAlreadyHoldsTheValue)
{
    KorvaAudioProcessor p;
    // Written past the host parameter, which still holds its default of 0.4. The load brings the
    // same 0.4, so a reader that skipped parameters whose host value is unchanged would leave 0.25
    // here.
    p.live.values[korva::p_time] = 0.25f; // as after a per-user default
    load (p, fresh_blob_text());
    EXPECT_FLOAT_EQ (p.live.values[korva::p_time], 0.4f);
}
} // namespace
