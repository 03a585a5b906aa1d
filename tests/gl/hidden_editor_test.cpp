// An editor that cannot be seen draws nothing and takes its settings window
// away with it: its window unmapped (what a window manager does on
// minimise), the host's window that holds it unmapped (a host closing its
// plug-in window), hidden by the host through JUCE, shrunk to no area, or
// covered entirely by another window. Seen again, it draws at once and the
// settings window comes back where it was. The editor lives in a plain X
// window of the test's own, as in a host.

#include "frame_support.h"
#include "probe_editor.h"
#include "settings_fixture.h"
#include "support/test_time.h"
#include "temp_home.h"
#include "window_relations.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <memory>

namespace
{
/** The editor reading back its frames and counting its ticks. */
class counting_editor : public probe_editor
{
public:
    using probe_editor::probe_editor;
    void timerCallback() override
    {
        probe_editor::timerCallback();
        ++ticks;
    }
    int ticks = 0;
};

class HiddenEditor : public testing::Test
{
public: // the cases below act on the fixture

    void SetUp() override
    {
        juce::Desktop::setMousePosition ({ 1270, 1010 });
        display = XOpenDisplay (nullptr);
        ASSERT_NE (display, nullptr);
        processor = std::make_unique<KorvaAudioProcessor>();
        editor = std::make_unique<counting_editor> (*processor);
        editor_size = editor->getLocalBounds();

        // The host's window, and the editor inside it.
        host = XCreateSimpleWindow (display, DefaultRootWindow (display), 100, 100,
                                    (unsigned) editor->getWidth(), (unsigned) editor->getHeight(), 0, 0, 0);
        XMapWindow (display, host);
        XSync (display, False);
        editor->addToDesktop (0, (void*) host);
        editor->setVisible (true);

        // The settings window as the editor opens it, reading back its frames.
        window = new settings_probe (*processor, editor->knob_count, editor->knobs.data());
        processor->settings_window = window;
        processor->remember_settings_open (true);
        ASSERT_TRUE (run ([this] { return editor->frame_count() > 0 && window->frame_count() > 0; }))
            << "the editor and its settings window drew no frame";
    }

    void TearDown() override
    {
        editor.reset(); // takes the settings window along
        processor.reset();
        if (cover != 0)
            XDestroyWindow (display, cover);
        XDestroyWindow (display, host);
        XCloseDisplay (display);
    }

    bool run (const std::function<bool()>& done) { return run_message_loop_until (done, 30.0); }

    ::Window editor_window() const { return (::Window) editor->getPeer()->getNativeHandle(); }

    /** A window of another program over the host's window and beyond it. */
    void cover_editor()
    {
        cover = XCreateSimpleWindow (display, DefaultRootWindow (display), 80, 80, (unsigned) editor->getWidth() + 40,
                                     (unsigned) editor->getHeight() + 40, 0, 0, 0);
        XMapRaised (display, cover);
        XSync (display, False);
    }

    void x_sync() { XSync (display, False); }

    temp_home home;
    juce::Rectangle<int> editor_size;
    ::Display* display = nullptr;
    ::Window host = 0, cover = 0;
    std::unique_ptr<KorvaAudioProcessor> processor;
    std::unique_ptr<counting_editor> editor;
    juce::Component::SafePointer<settings_probe> window;
};

struct way_case
{
    const char* name;
    std::function<void (HiddenEditor&)> hide, show;
    window_sight expected;
};

class EachWayOfNotBeingSeen : public HiddenEditor, public testing::WithParamInterface<way_case>
{
};

std::ostream& operator<< (std::ostream& out, const way_case& c) { return out << c.name; }

TEST_P (EachWayOfNotBeingSeen, StopsFramesAndHidesTheSettingsWindowUntilSeenAgain)
{
    const auto& way = GetParam();
    window->setTopLeftPosition (700, 300);
    ASSERT_TRUE (run ([this] { return window->getPosition() == juce::Point<int> (700, 300); }));
    const auto settings_bounds = window->getBounds();

    way.hide (*this);
    ASSERT_TRUE (run ([&] { return editor->last_seen() == way.expected; }))
        << "the editor never found itself " << (int) way.expected;
    ASSERT_TRUE (run ([&] { return ! window->isVisible(); })) << "the settings window stayed";
    EXPECT_FALSE (window->isTimerRunning()) << "a hidden settings window still ticks";

    // A frame asked for just before the change may still come; after that,
    // ticks pass without one (or the tick stopped, for JUCE's own hiding).
    const int ticks = editor->ticks;
    ASSERT_TRUE (run ([&] { return editor->ticks >= ticks + 2 || ! editor->isTimerRunning(); }));
    const int frames = editor->frame_count();
    const int later = editor->ticks;
    ASSERT_TRUE (run ([&] { return editor->ticks >= later + 8 || ! editor->isTimerRunning(); }));
    EXPECT_EQ (editor->frame_count(), frames) << "frames drawn while not seen";

    EXPECT_EQ (processor->settings_window, window.getComponent()) << "hidden, not closed";
    EXPECT_TRUE (processor->settings_open.load()) << "still open for a session saved meanwhile";

    way.show (*this);
    ASSERT_TRUE (run ([&] { return editor->frame_count() > frames; })) << "no frame once seen again";
    ASSERT_TRUE (run ([&] { return window->isVisible(); })) << "the settings window did not come back";
    EXPECT_TRUE (window->isTimerRunning());
    EXPECT_EQ (window->getBounds(), settings_bounds) << "not where it was";
    const int settings_frames_before = window->frame_count();
    ASSERT_TRUE (run ([&] { return window->frame_count() > settings_frames_before; }))
        << "the settings window does not draw again";
}

INSTANTIATE_TEST_SUITE_P (
    Ways, EachWayOfNotBeingSeen,
    testing::Values (
        way_case { "EditorWindowUnmapped",
                   [] (HiddenEditor& f) { XUnmapWindow (f.display, f.editor_window()); f.x_sync(); },
                   [] (HiddenEditor& f) { XMapWindow (f.display, f.editor_window()); f.x_sync(); },
                   window_sight::hidden },
        way_case { "HostWindowUnmapped",
                   [] (HiddenEditor& f) { XUnmapWindow (f.display, f.host); f.x_sync(); },
                   [] (HiddenEditor& f) { XMapWindow (f.display, f.host); f.x_sync(); },
                   window_sight::hidden },
        way_case { "HiddenByTheHost",
                   [] (HiddenEditor& f) { f.editor->setVisible (false); },
                   [] (HiddenEditor& f) { f.editor->setVisible (true); },
                   window_sight::hidden },
        way_case { "ZeroSize",
                   [] (HiddenEditor& f) { f.editor->setSize (0, 0); },
                   [] (HiddenEditor& f) { f.editor->setBounds (f.editor_size); },
                   window_sight::hidden },
        way_case { "CoveredByAnotherWindow",
                   [] (HiddenEditor& f) { f.cover_editor(); },
                   [] (HiddenEditor& f) { XUnmapWindow (f.display, f.cover); f.x_sync(); },
                   window_sight::covered }),
    [] (const testing::TestParamInfo<way_case>& row) { return std::string (row.param.name); });

TEST_F (HiddenEditor, ASettingsWindowThatCoversTheEditorStaysOpen)
{
    // Over the whole editor, the settings window is what covers it: the
    // editor stops drawing but leaves the window where the user put it.
    editor->setSize (200, 171);
    XResizeWindow (display, host, 200, 171);
    x_sync();
    const auto area = korva::screen_area (*editor);
    window->setTopLeftPosition (area.getPosition());
    ASSERT_TRUE (run ([this] { return editor->last_seen() == window_sight::covered; }));
    const int ticks = editor->ticks;
    ASSERT_TRUE (run ([&] { return editor->ticks >= ticks + 8; }));
    EXPECT_TRUE (window->isVisible());
    EXPECT_EQ (editor->last_seen(), window_sight::covered);
}

TEST_F (HiddenEditor, ASettingsWindowLeftOpenComesWithTheEditorOnlyOnceItIsSeen)
{
    editor->toggle_settings_window(); // closed
    ASSERT_EQ (processor->settings_window, nullptr);
    ASSERT_EQ (window, nullptr);
    XUnmapWindow (display, host);
    x_sync();
    ASSERT_TRUE (run ([this] { return editor->last_seen() == window_sight::hidden; }));

    // What a new editor of a session saved with the window open does, here
    // with its host's window closed: nothing until the editor is seen, and
    // the window is still remembered as open meanwhile.
    processor->remember_settings_open (true);
    editor->restore_settings_window = true;
    const int ticks = editor->ticks;
    ASSERT_TRUE (run ([&] { return editor->ticks >= ticks + 4; }));
    EXPECT_EQ (processor->settings_window, nullptr);
    EXPECT_TRUE (processor->settings_open.load());

    XMapWindow (display, host);
    x_sync();
    ASSERT_TRUE (run ([this] { return processor->settings_window != nullptr; }));
    EXPECT_TRUE (processor->settings_window->isVisible());
}
} // namespace
