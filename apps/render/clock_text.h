#pragma once
// A span of time as a person reads it on a progress line: "1:05", or
// "1:02:05" from an hour on. korva-render's progress line and the standalone
// program's render dialog both show it.

#include <string>

namespace korva_render
{
/** Seconds, rounded to whole ones (none below 0), as M:SS or H:MM:SS. */
std::string clock_text (double seconds);
} // namespace korva_render
