#pragma once
// How long a test waits for something before it gives up. Every wait ends
// as soon as what it waits for has happened; its deadline only ends a wait
// for something that never comes, so deadlines are generous. An instrumented
// build (ThreadSanitizer) runs several times slower: CMake gives every test
// program of a build one factor, KORVA_TEST_TIME_SCALE, that stretches the
// deadlines of all its waits (tests/CMakeLists.txt). Programs built without
// it (the Windows cross-build's) use 1.

#include <chrono>

#ifndef KORVA_TEST_TIME_SCALE
#define KORVA_TEST_TIME_SCALE 1
#endif

namespace korva_test
{
inline constexpr double time_scale = KORVA_TEST_TIME_SCALE;

/** A deadline of this many seconds in the plain build, in this build. */
constexpr double scaled_seconds (double seconds) { return seconds * time_scale; }

/** The same for a duration. */
constexpr std::chrono::milliseconds scaled (std::chrono::milliseconds plain)
{
    return std::chrono::milliseconds ((long long) ((double) plain.count() * time_scale));
}

/** Checks `done` until it holds, calling `wait_a_little` in between (which
    runs the loop that makes it happen); false if `seconds` (scaled) pass
    first. `done` is checked once more at the deadline. */
template <typename condition, typename step>
bool wait_until (condition&& done, step&& wait_a_little, double seconds)
{
    const auto end = std::chrono::steady_clock::now()
                   + std::chrono::duration_cast<std::chrono::steady_clock::duration> (
                       std::chrono::duration<double> (scaled_seconds (seconds)));
    while (! done())
    {
        if (std::chrono::steady_clock::now() >= end)
            return done();
        wait_a_little();
    }
    return true;
}
} // namespace korva_test
