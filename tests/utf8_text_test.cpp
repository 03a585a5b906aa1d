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
