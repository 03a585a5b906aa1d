#include "utf8_text.h"

namespace dorvane
{
namespace
{
    /** Length of the well-formed sequence at p (at most `left` bytes), or 0. */
    size_t sequence_length (const unsigned char* p, size_t left)
    {
        const unsigned char b = p[0];
        if (b < 0x80)
            return 1;

        size_t length;
        unsigned highest = 0xbf, low = 0x80;
        if (b >= 0xc2 && b <= 0xdf) length = 2;
        else if (b >= 0xe0 && b <= 0xef) length = 3;
        else if (b >= 0xf0 && b <= 0xf4) length = 4;
        else return 0;

        if (left < length)
            return 0;

        // The second byte's range rules out overlong forms, surrogates and
        // code points above U+10FFFF.
        if (b == 0xe0) low = 0xa0;
        if (b == 0xed) highest = 0x9f;
        if (b == 0xf0) low = 0x90;
        if (b == 0xf4) highest = 0x8f;
        if (p[1] < low || p[1] > highest)
            return 0;
        for (size_t i = 2; i < length; ++i)
            if ((p[i] & 0xc0) != 0x80)
                return 0;
        return length;
    }
} // namespace

std::string well_formed_utf8 (const char* data, size_t size)
{
    std::string out;
    out.reserve (size);
    const auto* p = reinterpret_cast<const unsigned char*> (data);

    for (size_t i = 0; i < size && p[i] != 0;)
    {
        // A zero byte never continues a sequence, so it always ends the text.
        const size_t n = sequence_length (p + i, size - i);
        if (n == 0)
        {
            out += "\xef\xbf\xbd";
            ++i;
        }
        else
        {
            out.append (data + i, n);
            i += n;
        }
    }
    return out;
}
} // namespace dorvane
