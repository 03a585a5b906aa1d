#pragma once
// Notices that a program shows under its message log for as long as they
// hold: one that stays until it is withdrawn (a state that lasts), or one
// that shows for a few seconds and then fades out (something that happened).
// A notice has a key; showing another one under the same key replaces it, so
// a newer word on the same matter never piles up beside an older one.
//
// The times are seconds of any steady clock, given by the caller, so the
// lifetime can be followed without waiting for it. Not thread-safe: the owner
// guards it.

#include <juce_core/juce_core.h>

#include <vector>

namespace dorvane
{
class notice_board
{
public:
    /** How long a passing notice shows at full strength, and then fades. */
    static constexpr double full_seconds = 6.0;
    static constexpr double fade_seconds = 2.0;
    /** The most notices kept; a new key beyond them drops the oldest. */
    static constexpr int most = 4;

    /** Shows `text` under `key` as the newest notice, in place of any notice
        of that key. A `lasting` one stays until withdrawn; any other one's
        time begins when it is first drawn (see `at`), so it is not missed
        while no window shows it. */
    void show (const juce::String& key, const juce::String& text, bool lasting);
    /** Takes the notice of `key` away at once, if there is one. */
    void withdraw (const juce::String& key);

    struct shown
    {
        juce::String text;
        float opacity; // 1 at full strength, towards 0 while fading
    };
    /** The notices to draw at `now`, oldest first. Starts the time of those
        drawn for the first time and forgets those that have faded out. */
    std::vector<shown> at (double now);

    /** The texts of the notices kept, oldest first, without drawing them. */
    juce::StringArray texts() const;

private:
    struct notice
    {
        juce::String key, text;
        bool lasting = false;
        double first_drawn = -1.0; // below 0: not drawn yet
    };
    std::vector<notice> notices;
};
} // namespace dorvane
