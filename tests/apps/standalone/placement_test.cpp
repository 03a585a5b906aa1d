// Where a new main window opens beside the main windows of other instances.

#include "standalone_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace
{
using area = juce::Rectangle<int>;

struct placement_case
{
    const char* name;
    std::vector<area> others;
    juce::Point<int> expected;
};

std::ostream& operator<< (std::ostream& out, const placement_case& c) { return out << c.name; }

class NewMainWindow : public testing::TestWithParam<placement_case>
{
};

// A 600 x 500 window that wants (100, 80) on a 1280 x 1000 display whose
// usable area starts at (0, 30); steps of 32.
TEST_P (NewMainWindow, OpensBesideTheOthers)
{
    const auto& c = GetParam();
    EXPECT_EQ (korva::beside_other_windows ({ 100, 80, 600, 500 }, c.others, { 0, 30, 1280, 970 }, 32), c.expected);
}

INSTANTIATE_TEST_SUITE_P (
    Cases, NewMainWindow,
    testing::Values (
        placement_case { "NoOtherWindow", {}, { 100, 80 } },
        placement_case { "OthersElsewhere", { { 400, 300, 600, 500 }, { 0, 30, 200, 200 } }, { 100, 80 } },
        placement_case { "AnotherOneExactlyThere", { { 100, 80, 600, 500 } }, { 132, 112 } },
        // A window manager's frame may put the other one a few pixels off.
        placement_case { "AnotherOneNearlyThere", { { 97, 86, 600, 500 } }, { 132, 112 } },
        placement_case { "AnotherOneHalfAStepAway", { { 116, 80, 600, 500 } }, { 100, 80 } },
        placement_case { "ACascadeOfThree", { { 132, 112, 600, 500 }, { 100, 80, 600, 500 }, { 164, 144, 300, 300 } },
                         { 196, 176 } }),
    [] (const testing::TestParamInfo<placement_case>& row) { return std::string (row.param.name); });

TEST (NewMainWindowAtTheEdge, StartsAgainAtTheTopLeftOfTheUsableArea)
{
    // Wanted at the bottom right corner, with another window there: a step
    // further would leave the area.
    const area wanted { 680, 500, 600, 500 };
    EXPECT_EQ (korva::beside_other_windows (wanted, { wanted }, { 0, 30, 1280, 970 }, 32), juce::Point<int> (0, 30));
    // And that place taken as well: on from there.
    EXPECT_EQ (korva::beside_other_windows (wanted, { wanted, { 0, 30, 600, 500 } }, { 0, 30, 1280, 970 }, 32),
               juce::Point<int> (32, 62));
}

TEST (NewMainWindowEverywhereTaken, EndsOnAPlaceItTried)
{
    // Every place of the cascade taken: the search ends all the same, with
    // the window on the display.
    std::vector<area> others;
    for (int i = 0; i < 40; ++i)
        others.push_back ({ i * 32, 30 + i * 32, 600, 500 });
    const area usable { 0, 30, 1280, 970 };
    const auto corner = korva::beside_other_windows ({ 0, 30, 600, 500 }, others, usable, 32);
    EXPECT_TRUE (usable.contains (area (corner.x, corner.y, 600, 500))) << corner.toString();
}
} // namespace
