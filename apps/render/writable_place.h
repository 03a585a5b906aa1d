#pragma once
// Checks that an output can be written where it is named, before any work is
// done, and names the temporary file that stands beside it while it is made.

#include <string>

namespace korva_render
{
/** True when the folder of `path` exists and a file can be made in it;
    otherwise false with a reason. */
bool check_writable_place (const std::string& path, std::string& error);

/** A hidden name in the same folder, ending in the same extension (an
    encoder picks its container by the extension). */
std::string temporary_name_beside (const std::string& path);
} // namespace korva_render
