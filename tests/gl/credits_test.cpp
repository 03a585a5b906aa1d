// The credits panel: the shine that sweeps once when the pointer arrives,
// and the link to the maker's web page, opened only by a press and a release
// both on the panel. The link opener is replaced, so no browser starts.

#include "settings_fixture.h"

#include "korva_identity.h"
#include "web_link.h"

namespace
{
const juce::Point<float> on_panel { 100.0f, 270.0f };
const juce::Point<float> below_rows { 100.0f, 242.0f }; // between "Save as default" and the panel
const juce::Point<float> scale_row { 100.0f, 60.0f };

class CreditsPanel : public settings_fixture
{
protected:
    void SetUp() override
    {
        settings_fixture::SetUp();
        saved_opener = korva::link_opener;
        korva::link_opener = [this] (const juce::URL& url) { opened.add (url.toString (false)); };
    }

    void TearDown() override
    {
        settings_fixture::TearDown();
        korva::link_opener = saved_opener;
    }

    void tick (int count)
    {
        for (int i = 0; i < count; ++i)
            window->timerCallback();
    }

    std::function<void (const juce::URL&)> saved_opener;
    juce::StringArray opened;
};

TEST_F (CreditsPanel, EnteringStartsOneShineThatRunsItsCourse)
{
    auto& w = open_settings();
    EXPECT_EQ (w.shine_progress, -1.0f);

    move (below_rows);
    move (on_panel);
    EXPECT_EQ (w.shine_progress, 0.65f);
    tick (3);
    const float running = w.shine_progress;
    EXPECT_NEAR (running, 0.65f - 3 * 0.0815f, 1e-5f);

    // Off and on again, or moving about on it: not restarted.
    move (on_panel + juce::Point<float> (30, 5));
    move (below_rows);
    move (on_panel);
    EXPECT_EQ (w.shine_progress, running);

    // It ends after 21 ticks in all, and the next entry starts a new one.
    tick (17);
    EXPECT_GT (w.shine_progress, -1.0f);
    tick (1);
    EXPECT_LE (w.shine_progress, -1.0f);
    const float idle = w.shine_progress;
    tick (5);
    EXPECT_EQ (w.shine_progress, idle) << "idle stays put";
    move (on_panel);
    EXPECT_EQ (w.shine_progress, idle) << "already on the panel";
    move (below_rows);
    move (on_panel);
    EXPECT_EQ (w.shine_progress, 0.65f);
}

TEST_F (CreditsPanel, PressAndReleaseOnThePanelOpenTheWebPageOnce)
{
    auto& w = open_settings();

    click (on_panel);
    ASSERT_EQ (opened.size(), 1);
    EXPECT_EQ (opened[0], juce::String (korva::identity::web_page) + "/");
    EXPECT_FALSE (juce::String (korva::identity::web_page).endsWith ("/")) << "the constant itself has no slash";

    // Pressed on the panel, released off it: nothing. Dragged back on: opens.
    move (on_panel);
    press (on_panel);
    drag (below_rows);
    EXPECT_EQ (w.hover_item, KorvaAudioProcessorSettings::item_none);
    release (below_rows);
    EXPECT_EQ (opened.size(), 1);

    move (on_panel);
    press (on_panel);
    drag (below_rows);
    drag (on_panel);
    EXPECT_EQ (w.hover_item, KorvaAudioProcessorSettings::item_credits);
    release (on_panel);
    EXPECT_EQ (opened.size(), 2);
}

TEST_F (CreditsPanel, PressesBegunElsewhereDoNotOpenThePage)
{
    auto& w = open_settings();

    // From empty space onto the panel: no link, but the shine starts.
    move (below_rows);
    press (below_rows);
    drag (on_panel);
    release (on_panel);
    EXPECT_TRUE (opened.isEmpty());
    EXPECT_EQ (w.hover_item, KorvaAudioProcessorSettings::item_credits);
    EXPECT_EQ (w.shine_progress, 0.65f);

    // From a knob row onto the panel: a knob gesture, no link.
    move (scale_row);
    press (scale_row);
    drag (on_panel);
    release (on_panel);
    EXPECT_TRUE (opened.isEmpty());
}
} // namespace
