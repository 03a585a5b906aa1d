// Well-formed UTF-8 out of arbitrary bytes.

#include "utf8_text.h"

#include <gtest/gtest.h>

namespace
{
TEST (Utf8Text, KeepsWellFormedTextAndReplacesEveryMalformedByte)
{
    struct utf8_case { std::string in; std::string out; };
    const std::string r = "\xef\xbf\xbd";
    const utf8_case cases[] = {
        { "plain", "plain" },
        { "Sp\xc3\xa4t \xe2\x82\xac \xf0\x9f\x8e\xb5", "Sp\xc3\xa4t \xe2\x82\xac \xf0\x9f\x8e\xb5" },
        { "a\xff" "b", "a" + r + "b" },
        { "\xc3", r },                                 // cut short at the end
        { "\xe2\x82", r + r },
        { "\xc0\xaf", r + r },                         // overlong
        { "\xed\xa0\x80", r + r + r },                 // a surrogate
        { "\xf4\x90\x80\x80", r + r + r + r },         // above U+10FFFF
        { "\x82\x82\xfc\xfc", r + r + r + r },
        { std::string ("ab\0cd", 5), "ab" },           // a zero byte ends the text
        { std::string ("\xc3\0\xa4", 3), r },
    };
    for (auto& c : cases)
        EXPECT_EQ (dorvane::well_formed_utf8 (c.in.data(), c.in.size()), c.out) << c.in;
}
} // namespace

namespace
{
// What the bitmap font draws for UTF-8 text: one code page 437 byte for each
// character, a stand-in where the code page has none.
TEST (CodePage437, EachCharacterBecomesOneCellOfTheFont)
{
    struct cp_case { std::string in; std::string out; };
    const cp_case cases[] = {
        { "plain ASCII ~", "plain ASCII ~" },
        { "\xc3\x9cn\xc3\xaf" "code t\xc3\xabst.wav", "\x9an\x8b" "code t\x89st.wav" },
        { "\xc3\xa9\xc3\x89\xc3\xa7\xc3\x87\xc3\xb1\xc3\xa5\xc3\xbf", "\x82\x90\x87\x80\xa4\x86\x98" },
        { "\xc3\x9f \xc2\xb5 \xce\xbc \xce\xb2 \xc2\xb0 \xc2\xa3 \xc2\xa0", "\xe1 \xe6 \xe6 \xe1 \xf8 \x9c \xff" },
        { "\xe2\x94\x8c\xe2\x94\x80\xe2\x95\xac\xe2\x96\x88 \xe2\x88\x9e", "\xda\xc4\xce\xdb \xec" },
        // Symbols the code page keeps below 32 and at 127, but not the one at
        // the newline's place (U+25D9), which would break the line.
        { "\xe2\x86\x92\xe2\x99\xaa\xe2\x8c\x82\xe2\x97\x99", "\x1a\x0d\x7f?" },
        // No cell: one stand-in a character, however many bytes it has.
        { "\xe2\x82\xac 5 \xf0\x9f\x8e\xb5 \xe4\xb8\xad", "? 5 ? ?" },
        // A decomposed letter shows as its base letter.
        { "U\xcc\x88" "ber", "Uber" },
        { "\xe2\x80\x9cQ\xe2\x80\x9d \xe2\x80\x93 it\xe2\x80\x99s\xe2\x80\xa6", "\"Q\" - it's..." },
        // Newlines stay, a tab is a space, other control codes are stand-ins.
        { "a\nb\tc\x01\x1b\x7f" "d", "a\nb c???d" },
        // Malformed bytes are stand-ins, each; a zero byte ends the text.
        { "a\xff" "b\xc3", "a?b?" },
        { "\xed\xa0\x80", "???" },
        { std::string ("ab\0cd", 5), "ab" },
    };
    for (auto& c : cases)
        EXPECT_EQ (dorvane::code_page_437 (c.in.data(), c.in.size()), c.out) << c.in;
}
} // namespace
