#pragma once
// Bytes from outside (a host's saved state) turned into well-formed UTF-8
// before any string class walks them: text that claims more bytes than it
// has would otherwise be read past its end.

#include <cstddef>
#include <string>

namespace dorvane
{
/** The bytes up to the first zero byte (or `size`), with every byte that is
    not part of a well-formed UTF-8 sequence replaced by U+FFFD. */
std::string well_formed_utf8 (const char* data, size_t size);
} // namespace dorvane
