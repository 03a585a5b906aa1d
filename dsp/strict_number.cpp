/*
 * Converts numbers to and from text independently of the locale. Both readers skip leading space
 * and take the sign themselves; strict_int then gathers digits by hand, while strict_float leaves
 * them to std::from_chars.
 */
#include "strict_number.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace dorvane
{
namespace
{
    bool is_space (char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    const char* skip_space (const char* p, const char* end)
    {
        while (p != end && is_space (*p))
            ++p;
        return p;
    }
} // namespace

int strict_int (const std::string& text)
{
    const char* p = skip_space (text.data(), text.data() + text.size());
    const char* end = text.data() + text.size();

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';

    if (p == end || *p < '0' || *p > '9')
        throw conversion_error ("invalid stoi argument");

    long long value = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + (*p - '0');
        // Checking after each digit keeps the long long from overflowing on a long run of digits.
        // One past INT_MAX passes here because "-2147483648" needs it; without the minus sign the
        // check after the loop refuses it.
        if (value > (long long) INT_MAX + 1)
            throw conversion_error ("stoi argument out of range");
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        throw conversion_error ("stoi argument out of range");
    return (int) value;
}

float strict_float (const std::string& text)
{
    const char* end = text.data() + text.size();
    const char* p = skip_space (text.data(), end);

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    // std::from_chars accepts a minus sign of its own, so without this "+-1" or "--1" would be
    // read as a number.
    if (p != end && (*p == '+' || *p == '-'))
        throw conversion_error ("invalid stof argument");

    float value = 0.0f;
    const auto [stop, error] = std::from_chars (p, end, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        throw conversion_error ("stof argument out of range");
    if (error != std::errc() || stop == p || ! std::isfinite (value))
        throw conversion_error ("invalid stof argument");
    return negative ? -value : value;
}

std::string format_float (float value)
{
    char buffer[32];
    // Six digits with sign, point and exponent, as in "-3.40282e+38", take 12 characters, so the
    // buffer cannot run out and the result's error needs no check.
    const auto result = std::to_chars (buffer, buffer + sizeof (buffer), (double) value, std::chars_format::general, 6);
    return std::string (buffer, result.ptr);
}
} // namespace dorvane
