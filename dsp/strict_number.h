#pragma once
// The number conversions of the framework's text formats. They read a leading
// number and ignore what follows it, and fail with a conversion_error whose
// message says what went wrong.

#include <stdexcept>
#include <string>

namespace dorvane
{
struct conversion_error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/** Optional white space, an optional sign, decimal digits; the rest is ignored.
    Fails with "invalid stoi argument" without digits and "stoi argument out
    of range" outside the int range. */
int strict_int (const std::string& text);

/** Optional white space, then a decimal floating-point number; the rest is
    ignored. Fails with "invalid stof argument" without a number (a value that
    is not finite, such as "nan" or "inf", counts as no number) and with
    "stof argument out of range" when the number does not fit a float. */
float strict_float (const std::string& text);

/** A float in general notation with six significant digits, as written into
    the framework's text formats (0.4 as "0.4", 1 as "1"). */
std::string format_float (float value);
} // namespace dorvane
