/*
 * Keeps the notices in one vector in the order they were shown, so the front is the oldest.
 * Showing, withdrawing and drawing all edit that vector, and drawing also runs the clock of the
 * passing notices.
 */
#include "notice_board.h"

#include <algorithm>

namespace dorvane
{
void notice_board::show (const juce::String& key, const juce::String& text, bool lasting)
{
    // Removing the same key first means that a replacement on a full board pushes out no other
    // notice.
    withdraw (key);
    if ((int) notices.size() >= most)
        notices.erase (notices.begin());
    notices.push_back ({ key, text, lasting, -1.0 });
}

void notice_board::withdraw (const juce::String& key)
{
    notices.erase (std::remove_if (notices.begin(), notices.end(), [&] (const notice& n) { return n.key == key; }),
                   notices.end());
}

std::vector<notice_board::shown> notice_board::at (double now)
{
    std::vector<shown> out;
    for (auto n = notices.begin(); n != notices.end();)
    {
        float opacity = 1.0f;
        if (! n->lasting)
        {
            if (n->first_drawn < 0.0)
                n->first_drawn = now;
            const double age = now - n->first_drawn;
            if (age >= full_seconds + fade_seconds)
            {
                // The erase returns the following notice, so the loop must not step again.
                n = notices.erase (n);
                continue;
            }
            // At age 7 this gives 1 - (7 - 6) / 2 = 0.5.
            if (age > full_seconds)
                opacity = (float) (1.0 - (age - full_seconds) / fade_seconds);
        }
        out.push_back ({ n->text, opacity });
        ++n;
    }
    return out;
}

juce::StringArray notice_board::texts() const
{
    juce::StringArray out;
    for (auto& n : notices)
        out.add (n.text);
    return out;
}
} // namespace dorvane
