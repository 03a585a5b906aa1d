/*
 * Rounds the span to whole seconds before splitting it, so that 59.6 reads as 1:00 and not 0:60,
 * and 3599.5 as 1:00:00.
 */
#include "clock_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korva_render
{
std::string clock_text (double seconds)
{
    const long whole = std::lround (std::max (0.0, seconds));
    char text[32];
    if (whole >= 3600)
        std::snprintf (text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf (text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}
} // namespace korva_render
