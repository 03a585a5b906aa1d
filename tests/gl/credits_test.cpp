// The credits panel: the shine that sweeps once when the pointer arrives,
// and the link to the maker's web page, opened only by a press and a release
// both on the panel. The link opener is replaced, so no browser starts,
// except where the real one runs with stand-in openers on the PATH.

#include "settings_fixture.h"

#include "korva_identity.h"
#include "web_link.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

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
        korva::link_opener = [this] (const juce::URL& url, korva::link_failure) {
            opened.add (url.toString (false));
            return std::unique_ptr<korva::link_launch>();
        };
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

    decltype (korva::link_opener) saved_opener;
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

/** Children of this process that have ended and not been waited for. */
int zombie_children()
{
    int zombies = 0;
    const auto self = std::to_string (getpid());
    for (const auto& entry : std::filesystem::directory_iterator ("/proc"))
    {
        if (! std::isdigit ((unsigned char) entry.path().filename().string()[0]))
            continue;
        std::ifstream in (entry.path() / "stat");
        std::string stat;
        if (! std::getline (in, stat))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        std::istringstream rest (stat.substr (stat.rfind (')') + 1));
        std::string state, parent;
        rest >> state >> parent;
        if (state == "Z" && parent == self)
            ++zombies;
    }
    return zombies;
}

struct opener_case
{
    const char* name;
    std::vector<std::pair<const char*, int>> openers; // name on the PATH, its exit code
    bool opens;
};

void PrintTo (const opener_case& c, std::ostream* os) { *os << c.name; }

const opener_case opener_cases[] = {
    { "nothing_on_the_path", {}, false },
    { "xdg_open_finds_no_browser", { { "xdg-open", 3 } }, false },
    { "xdg_open_opens_it", { { "xdg-open", 0 } }, true },
    { "a_browser_after_xdg_open_failed", { { "xdg-open", 3 }, { "x-www-browser", 0 } }, true },
};

/** The real opener, with a PATH that holds only the stand-in openers of a
    case; each notes the address it was given in a file. */
class CreditsLinkOpeners : public settings_fixture, public testing::WithParamInterface<opener_case>
{
protected:
    void SetUp() override
    {
        settings_fixture::SetUp();
        saved_path = std::getenv ("PATH");
        ASSERT_TRUE (bin.createDirectory());
        setenv ("PATH", bin.getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override
    {
        settings_fixture::TearDown();
        setenv ("PATH", saved_path.c_str(), 1);
        bin.deleteRecursively();
        asked.deleteFile();
    }

    void add_opener (const juce::String& name, int exit_code)
    {
        const auto script = bin.getChildFile (name);
        script.replaceWithText ("#!/bin/sh\necho \"" + name + " $1\" >> '" + asked.getFullPathName() + "'\nexit "
                                + juce::String (exit_code) + "\n",
                                false, false, "\n");
        script.setExecutePermission (true);
    }

    /** Lines over the window naming the address: in the log, or among the notices. */
    int lines_naming (const juce::String& address)
    {
        int count = 0;
        for (const auto& line : juce::StringArray::fromLines (processor().get_log_text()))
            count += line.contains (address) ? 1 : 0;
        for (const auto& notice : processor().notice_texts())
            count += notice.contains (address) ? 1 : 0;
        return count;
    }

    juce::String said() { return processor().get_log_text() + "\n" + processor().notice_texts().joinIntoString ("\n"); }

    std::string saved_path;
    juce::File bin = juce::File::createTempFile ("openers");
    juce::File asked = bin.getSiblingFile (bin.getFileName() + "-asked");
};

TEST_P (CreditsLinkOpeners, TheOpenerIsWaitedForAndAFailureIsLogged)
{
    const auto& c = GetParam();
    for (const auto& [name, code] : c.openers)
        add_opener (name, code);
    const auto address = korva::web_page_url().toString (false);
    open_settings();

    click (on_panel);
    // Every stand-in is asked in turn until one opens the page.
    juce::StringArray expected_asks;
    for (const auto& [name, code] : c.openers)
        expected_asks.add (juce::String (name) + " " + address);
    if (! expected_asks.isEmpty())
    {
        EXPECT_TRUE (run_until ([&] { return juce::StringArray::fromLines (asked.loadFileAsString().trim()) == expected_asks; }, 10.0))
            << asked.loadFileAsString();
    }

    if (c.opens)
    {
        run_until ([] { return false; }, 0.5);
        EXPECT_EQ (lines_naming (address), 0) << said();
    }
    else
    {
        EXPECT_TRUE (run_until ([&] { return lines_naming (address) > 0; }, 10.0)) << "nothing said the page did not open";
        run_until ([] { return false; }, 0.5);
        EXPECT_EQ (lines_naming (address), 1) << said();
    }

    EXPECT_TRUE (run_until ([] { return zombie_children() == 0; }, 3.0)) << zombie_children() << " ended children not waited for";
}

INSTANTIATE_TEST_SUITE_P (Cases, CreditsLinkOpeners, testing::ValuesIn (opener_cases),
                          [] (const auto& test_case) { return std::string (test_case.param.name); });
} // namespace
