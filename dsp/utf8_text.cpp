/*
 * Walks bytes as UTF-8, one sequence at a time, and writes them out either repaired or as cells of
 * the bitmap font. Both public functions rely on sequence_length to judge what is well formed, and
 * step by its result, or by a single byte when it is 0. code_page_437 also decodes each sequence
 * and tries a chain of cases, ending with a binary search of the sorted table.
 */
#include "utf8_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace dorvane
{
namespace
{
    /** Length of the well-formed sequence at p (at most `left` bytes), or 0. */
    size_t sequence_length (const unsigned char* p, size_t left)
    {
        // Read without a check, so `left` must be at least 1; the loops of both callers ensure it
        // with i < size.
        const unsigned char b = p[0];
        if (b < 0x80)
            return 1;

        size_t length;
        // The range of an ordinary continuation byte; four lead bytes narrow it below.
        unsigned highest = 0xbf, low = 0x80;
        // Bytes 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1 could only begin overlong
        // forms of ASCII, and those from 0xf5 up would pass U+10FFFF, so none of them may lead.
        if (b >= 0xc2 && b <= 0xdf) length = 2;
        else if (b >= 0xe0 && b <= 0xef) length = 3;
        else if (b >= 0xf0 && b <= 0xf4) length = 4;
        else return 0;

        // Must come before p[1] is read. A sequence cut off by the end of the data counts as
        // malformed: 0xe2 0x82 with nothing after it gives 0.
        if (left < length)
            return 0;

        // The second byte's range rules out overlong forms, surrogates and
        // code points above U+10FFFF.
        if (b == 0xe0) low = 0xa0;
        // Without this bound 0xed 0xa0 0x80 would pass as U+D800, a surrogate.
        if (b == 0xed) highest = 0x9f;
        if (b == 0xf0) low = 0x90;
        // Without this bound 0xf4 0x90 0x80 0x80 would pass as U+110000.
        if (b == 0xf4) highest = 0x8f;
        if (p[1] < low || p[1] > highest)
            return 0;
        // Starts at the third byte, as the second has already met its own, possibly narrower,
        // range.
        for (size_t i = 2; i < length; ++i)
            if ((p[i] & 0xc0) != 0x80)
                return 0;
        return length;
    }

    /** The code point of a well-formed sequence of n bytes at p. */
    char32_t decode (const unsigned char* p, size_t n)
    {
        // The mask below would be 0x3f for a single byte and cut a bit off letters such as 'A', so
        // ASCII returns early.
        if (n == 1)
            return p[0];
        // The mask keeps the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for 2, 3 or 4
        // bytes. Each further byte adds six bits, so 0xe2 0x82 0xac goes from 0x2 to 0x82 to
        // 0x20ac.
        char32_t c = p[0] & (0x7f >> n);
        for (size_t i = 1; i < n; ++i)
            c = (c << 6) | (p[i] & 0x3f);
        return c;
    }

    // Maps one code point to one font cell. Several code points may share a cell, as U+00DF and
    // U+03B2 share 0xE1, so the mapping cannot be reversed.
    struct glyph_of
    {
        char32_t code_point;
        unsigned char cell;
    };

    // Code page 437 outside ASCII, sorted by code point: the upper half, the
    // symbols of the control range (but not the one at byte 10, which would
    // read as a newline) and of byte 127, and a few look-alikes of its letters.
    constexpr glyph_of code_page[] = {
        { 0x00A0, 0xFF }, { 0x00A1, 0xAD }, { 0x00A2, 0x9B }, { 0x00A3, 0x9C }, { 0x00A5, 0x9D }, { 0x00A7, 0x15 },
        { 0x00AA, 0xA6 }, { 0x00AB, 0xAE }, { 0x00AC, 0xAA }, { 0x00B0, 0xF8 }, { 0x00B1, 0xF1 }, { 0x00B2, 0xFD },
        { 0x00B5, 0xE6 }, { 0x00B6, 0x14 }, { 0x00B7, 0xFA }, { 0x00BA, 0xA7 }, { 0x00BB, 0xAF }, { 0x00BC, 0xAC },
        { 0x00BD, 0xAB }, { 0x00BF, 0xA8 }, { 0x00C4, 0x8E }, { 0x00C5, 0x8F }, { 0x00C6, 0x92 }, { 0x00C7, 0x80 },
        { 0x00C9, 0x90 }, { 0x00D1, 0xA5 }, { 0x00D6, 0x99 }, { 0x00DC, 0x9A }, { 0x00DF, 0xE1 }, { 0x00E0, 0x85 },
        { 0x00E1, 0xA0 }, { 0x00E2, 0x83 }, { 0x00E4, 0x84 }, { 0x00E5, 0x86 }, { 0x00E6, 0x91 }, { 0x00E7, 0x87 },
        { 0x00E8, 0x8A }, { 0x00E9, 0x82 }, { 0x00EA, 0x88 }, { 0x00EB, 0x89 }, { 0x00EC, 0x8D }, { 0x00ED, 0xA1 },
        { 0x00EE, 0x8C }, { 0x00EF, 0x8B }, { 0x00F1, 0xA4 }, { 0x00F2, 0x95 }, { 0x00F3, 0xA2 }, { 0x00F4, 0x93 },
        { 0x00F6, 0x94 }, { 0x00F7, 0xF6 }, { 0x00F9, 0x97 }, { 0x00FA, 0xA3 }, { 0x00FB, 0x96 }, { 0x00FC, 0x81 },
        { 0x00FF, 0x98 }, { 0x0192, 0x9F }, { 0x0393, 0xE2 }, { 0x0398, 0xE9 }, { 0x03A3, 0xE4 }, { 0x03A6, 0xE8 },
        { 0x03A9, 0xEA }, { 0x03B1, 0xE0 }, { 0x03B2, 0xE1 }, { 0x03B4, 0xEB }, { 0x03B5, 0xEE }, { 0x03BC, 0xE6 },
        { 0x03C0, 0xE3 }, { 0x03C3, 0xE5 }, { 0x03C4, 0xE7 }, { 0x03C6, 0xED }, { 0x2022, 0x07 }, { 0x203C, 0x13 },
        { 0x207F, 0xFC }, { 0x20A7, 0x9E }, { 0x2126, 0xEA }, { 0x2190, 0x1B }, { 0x2191, 0x18 }, { 0x2192, 0x1A },
        { 0x2193, 0x19 }, { 0x2194, 0x1D }, { 0x2195, 0x12 }, { 0x21A8, 0x17 }, { 0x2219, 0xF9 }, { 0x221A, 0xFB },
        { 0x221E, 0xEC }, { 0x221F, 0x1C }, { 0x2229, 0xEF }, { 0x2248, 0xF7 }, { 0x2261, 0xF0 }, { 0x2264, 0xF3 },
        { 0x2265, 0xF2 }, { 0x2302, 0x7F }, { 0x2310, 0xA9 }, { 0x2320, 0xF4 }, { 0x2321, 0xF5 }, { 0x2500, 0xC4 },
        { 0x2502, 0xB3 }, { 0x250C, 0xDA }, { 0x2510, 0xBF }, { 0x2514, 0xC0 }, { 0x2518, 0xD9 }, { 0x251C, 0xC3 },
        { 0x2524, 0xB4 }, { 0x252C, 0xC2 }, { 0x2534, 0xC1 }, { 0x253C, 0xC5 }, { 0x2550, 0xCD }, { 0x2551, 0xBA },
        { 0x2552, 0xD5 }, { 0x2553, 0xD6 }, { 0x2554, 0xC9 }, { 0x2555, 0xB8 }, { 0x2556, 0xB7 }, { 0x2557, 0xBB },
        { 0x2558, 0xD4 }, { 0x2559, 0xD3 }, { 0x255A, 0xC8 }, { 0x255B, 0xBE }, { 0x255C, 0xBD }, { 0x255D, 0xBC },
        { 0x255E, 0xC6 }, { 0x255F, 0xC7 }, { 0x2560, 0xCC }, { 0x2561, 0xB5 }, { 0x2562, 0xB6 }, { 0x2563, 0xB9 },
        { 0x2564, 0xD1 }, { 0x2565, 0xD2 }, { 0x2566, 0xCB }, { 0x2567, 0xCF }, { 0x2568, 0xD0 }, { 0x2569, 0xCA },
        { 0x256A, 0xD8 }, { 0x256B, 0xD7 }, { 0x256C, 0xCE }, { 0x2580, 0xDF }, { 0x2584, 0xDC }, { 0x2588, 0xDB },
        { 0x258C, 0xDD }, { 0x2590, 0xDE }, { 0x2591, 0xB0 }, { 0x2592, 0xB1 }, { 0x2593, 0xB2 }, { 0x25A0, 0xFE },
        { 0x25AC, 0x16 }, { 0x25B2, 0x1E }, { 0x25BA, 0x10 }, { 0x25BC, 0x1F }, { 0x25C4, 0x11 }, { 0x25CB, 0x09 },
        { 0x25D8, 0x08 }, { 0x263A, 0x01 }, { 0x263B, 0x02 }, { 0x263C, 0x0F }, { 0x2640, 0x0C }, { 0x2642, 0x0B },
        { 0x2660, 0x06 }, { 0x2663, 0x05 }, { 0x2665, 0x03 }, { 0x2666, 0x04 }, { 0x266A, 0x0D }, { 0x266B, 0x0E },
    };

    /** Typographic marks that the code page lacks, in their plain forms. */
    const char* plain_form (char32_t c)
    {
        // A null result tells the caller to go on to the table. The replacement may be longer than
        // one character, hence a string.
        switch (c)
        {
            case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2212: return "-";
            case 0x2018: case 0x2019: case 0x201A: case 0x2032: return "'";
            case 0x201C: case 0x201D: case 0x201E: case 0x2033: return "\"";
            case 0x2026: return "...";
            case 0x2002: case 0x2003: case 0x2009: case 0x202F: return " ";
            default: return nullptr;
        }
    }

    // Covers this one block only; accents from other blocks end up as missing_glyph.
    bool combining_accent (char32_t c) { return c >= 0x0300 && c <= 0x036F; }
} // namespace

std::string well_formed_utf8 (const char* data, size_t size)
{
    std::string out;
    // Only a first guess: a malformed byte grows to three, so the result can be longer than the
    // input.
    out.reserve (size);
    const auto* p = reinterpret_cast<const unsigned char*> (data);

    for (size_t i = 0; i < size && p[i] != 0;)
    {
        // A zero byte never continues a sequence, so it always ends the text.
        const size_t n = sequence_length (p + i, size - i);
        if (n == 0)
        {
            // The three bytes are U+FFFD in UTF-8. Stepping one byte, not a whole supposed
            // sequence, keeps good text after a broken lead: 0xe2 0x41 gives U+FFFD and then 'A'.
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

std::string code_page_437 (const char* utf8, size_t size)
{
    // The binary search below needs this order; an entry put in the wrong place stops the build
    // instead of making glyphs go missing.
    static_assert (std::is_sorted (std::begin (code_page), std::end (code_page),
                                   [] (const glyph_of& a, const glyph_of& b) { return a.code_point < b.code_point; }));

    std::string out;
    // This is enough for the whole result, since no case writes more bytes than it reads: even
    // "..." replaces a three-byte sequence.
    out.reserve (size);
    const auto* p = reinterpret_cast<const unsigned char*> (utf8);

    for (size_t i = 0; i < size && p[i] != 0;)
    {
        const size_t n = sequence_length (p + i, size - i);
        if (n == 0)
        {
            out += missing_glyph;
            ++i;
            continue;
        }
        const char32_t c = decode (p + i, n);
        i += n;

        // The order matters little between the cases, but missing_glyph must stay last, as it
        // takes what the others leave, including 0x7f and the remaining control codes. For
        // example, 0xc3 0xa9 decodes to U+00E9, passes the earlier cases and is found in the table
        // as cell 0x82.
        if (c == '\n' || (c >= 0x20 && c < 0x7f))
            out += (char) c;
        else if (c == '\t')
            out += ' ';
        else if (combining_accent (c))
            continue;
        else if (const auto* plain = plain_form (c))
            out += plain;
        else if (const auto* g = std::lower_bound (std::begin (code_page), std::end (code_page), c,
                                                   [] (const glyph_of& a, char32_t b) { return a.code_point < b; });
                 g != std::end (code_page) && g->code_point == c)
            out += (char) g->cell;
        else
            out += missing_glyph;
    }
    return out;
}
} // namespace dorvane
