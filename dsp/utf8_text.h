#pragma once
// Bytes from outside (a host's saved state) turned into well-formed UTF-8
// before any string class walks them: text that claims more bytes than it
// has would otherwise be read past its end. And UTF-8 turned into the
// one-byte character set of the built-in bitmap font.

#include <cstddef>
#include <string>

namespace dorvane
{
/** The bytes up to the first zero byte (or `size`), with every byte that is
    not part of a well-formed UTF-8 sequence replaced by U+FFFD. */
std::string well_formed_utf8 (const char* data, size_t size);

/** What the bitmap font draws for a character it has no glyph of. */
constexpr char missing_glyph = '?';

/** The UTF-8 text up to its first zero byte (or `size`) as code page 437
    bytes, the order of the font's cells: one byte per character. Characters
    the code page has become its byte (also the symbols it keeps in the
    control range, except the one at the newline's place); newline stays a
    newline and a tab becomes a space. Combining accents are left out, so a
    decomposed letter shows as its base letter; a few typographic marks
    become their plain ASCII forms ("..." for an ellipsis). Every other
    character, other control codes and malformed bytes become missing_glyph.
    The result never holds a zero byte. */
std::string code_page_437 (const char* utf8, size_t size);
} // namespace dorvane
