// The settings window's life with its editor: a left click opens and
// closes it, the editor places it at its next tick, remembers that it is
// open and reopens it with the next editor (also after a reloaded state),
// and deletes it before going itself; the close button deletes it; moves
// are remembered once the window has settled.

#include "settings_fixture.h"

namespace
{
class SettingsWindow : public settings_fixture
{
protected:
    juce::MouseEvent editor_click (juce::ModifierKeys buttons) const
    {
        const juce::Point<float> at { 100.0f, 100.0f };
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, buttons,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                 editor.get(), editor.get(), now, at, now, 1, false);
    }
};

TEST_F (SettingsWindow, LeftClickOnTheEditorOpensAndClosesIt)
{
    auto& e = open_editor();
    auto& p = processor();
    const juce::ModifierKeys left { juce::ModifierKeys::leftButtonModifier };
    const juce::ModifierKeys right { juce::ModifierKeys::rightButtonModifier };

    e.mouseDown (editor_click (left));
    window = p.settings_window;
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), "Korva Settings");
    EXPECT_EQ (window->getWidth(), 200);
    EXPECT_EQ (window->getHeight(), 294);
    EXPECT_TRUE (window->isVisible());
    EXPECT_TRUE (window->isAlwaysOnTop());

    // A right click alone is not for the settings window (and does nothing
    // in a plug-in); left and right together count as a left click.
    e.mouseDown (editor_click (right));
    EXPECT_EQ (p.settings_window, window.getComponent());
    e.mouseDown (editor_click (left.withFlags (juce::ModifierKeys::rightButtonModifier)));
    EXPECT_EQ (p.settings_window, nullptr);
    EXPECT_EQ (window, nullptr) << "deleted";
}

TEST_F (SettingsWindow, PlacedAtTheNextTickCentredOnTheEditorOrWhereItWas)
{
    auto& e = open_editor();
    auto& p = processor();
    e.timerCallback(); // the editor takes its size
    e.setTopLeftPosition (40, 40);

    e.toggle_settings_window();
    window = p.settings_window;
    e.timerCallback();
    const auto centre = e.getScreenBounds().getCentre();
    EXPECT_NEAR (window->getBounds().getCentreX(), centre.x, 1);
    EXPECT_NEAR (window->getBounds().getCentreY(), centre.y, 1);
    EXPECT_EQ (window->getWidth(), 200);
    EXPECT_EQ (window->getHeight(), 294);

    e.toggle_settings_window();
    p.settings_x = 300;
    p.settings_y = 210;
    e.toggle_settings_window();
    window = p.settings_window;
    e.timerCallback();
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (300, 210, 200, 294));

    // Placed once: a later tick leaves a window the user moved alone.
    window->setTopLeftPosition (500, 400);
    e.timerCallback();
    EXPECT_EQ (window->getPosition(), juce::Point<int> (500, 400));
}

TEST_F (SettingsWindow, ComesBackWithTheNextEditorAndWithAReloadedState)
{
    auto& p = processor();
    auto& w = open_settings();
    window = &w;
    editor->timerCallback();
    EXPECT_TRUE (p.settings_open.load());

    close_editor();
    EXPECT_EQ (window, nullptr) << "deleted before the editor went";
    EXPECT_EQ (p.settings_window, nullptr);
    EXPECT_TRUE (p.settings_open.load()) << "still remembered as open";

    open_editor().timerCallback();
    EXPECT_NE (p.settings_window, nullptr) << "reopened at the first tick";
    juce::MemoryBlock state;
    p.getStateInformation (state);
    close_editor();

    // Another instance given the state opens its window with its editor.
    KorvaAudioProcessor other;
    other.setStateInformation (state.getData(), (int) state.getSize());
    ASSERT_TRUE (other.settings_open.load());
    std::unique_ptr<KorvaAudioProcessorEditor> other_editor (
        dynamic_cast<KorvaAudioProcessorEditor*> (other.createEditorIfNeeded()));
    other_editor->timerCallback();
    EXPECT_NE (other.settings_window, nullptr);
    other.editorBeingDeleted (other_editor.get());
    other_editor.reset();
    EXPECT_EQ (other.settings_window, nullptr);
}

TEST_F (SettingsWindow, CloseButtonDeletesItAndTheEditorForgetsIt)
{
    auto& p = processor();
    open_settings();
    editor->timerCallback();
    ASSERT_TRUE (p.settings_open.load());

    window->closeButtonPressed();
    EXPECT_EQ (window, nullptr);
    EXPECT_EQ (p.settings_window, nullptr);
    editor->timerCallback();
    EXPECT_FALSE (p.settings_open.load());
    close_editor();
    open_editor().timerCallback();
    EXPECT_EQ (p.settings_window, nullptr) << "closed windows stay closed";
}

TEST_F (SettingsWindow, AWindowClosedJustBeforeTheEditorStaysClosed)
{
    // Closed by a click on the scope or by its close button, and the editor
    // closed before it ticks again: the next editor opens without it.
    for (const bool by_close_button : { false, true })
    {
        SCOPED_TRACE (by_close_button ? "close button" : "click on the scope");
        auto& p = processor();
        open_settings();
        editor->timerCallback();
        ASSERT_TRUE (p.settings_open.load());

        if (by_close_button)
            window->closeButtonPressed();
        else
            editor->toggle_settings_window();
        ASSERT_EQ (p.settings_window, nullptr);
        close_editor();
        open_editor().timerCallback();
        EXPECT_EQ (p.settings_window, nullptr);
        EXPECT_FALSE (p.settings_open.load());
        close_editor();
    }
}

TEST_F (SettingsWindow, MovesAreRememberedOnlyOnceTheWindowHasSettled)
{
    auto& p = processor();
    auto& w = open_settings();
    ASSERT_FALSE (w.track_position) << "the first frame came within a second";
    w.setTopLeftPosition (120, 130);
    EXPECT_EQ (p.settings_x.load(), -999);
    EXPECT_EQ (p.settings_y.load(), -999);

    for (int tick = 0; tick < 31 && ! w.track_position; ++tick)
        w.timerCallback();
    ASSERT_TRUE (w.track_position);
    w.setTopLeftPosition (140, 150);
    EXPECT_EQ (p.settings_x.load(), 140);
    EXPECT_EQ (p.settings_y.load(), 150);
}

TEST_F (SettingsWindow, ClosingInTheMiddleOfADragEndsTheGesture)
{
    open_settings();
    gesture_counter gestures;
    param ("scale").addListener (&gestures);

    const auto at = row (2);
    move (at);
    press (at);
    drag (at + juce::Point<float> (0, -40));
    ASSERT_EQ (gestures.begun, 1);
    close_editor();
    EXPECT_EQ (window, nullptr);
    EXPECT_EQ (gestures.ended, 1) << "the host is not left inside a gesture";
    EXPECT_NEAR (param ("scale").getValue(), 0.2f, 1e-4f);
    param ("scale").removeListener (&gestures);
}

TEST_F (SettingsWindow, FirstClickOnANewEditorCountsWhenTheLastWentAwayUnderAPress)
{
    // A host that closes the editor between a press on it and the release
    // (a busy host reads the release only after the window has gone) loses
    // the release with the window. The next editor's first click must still
    // open the settings window, not pass for the end of a drag.
    auto button_through_the_window = [] (juce::Component& c, bool down) {
        auto* peer = c.getPeer();
        ASSERT_NE (peer, nullptr);
        const auto mods = down ? juce::ModifierKeys::currentModifiers.withFlags (juce::ModifierKeys::leftButtonModifier)
                               : juce::ModifierKeys::currentModifiers.withoutMouseButtons();
        juce::ModifierKeys::currentModifiers = mods;
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, { 60.0f, 60.0f }, mods,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
    };
    auto open_on_screen = [this] () -> KorvaAudioProcessorEditor& {
        auto& e = open_editor();
        e.setTopLeftPosition (40, 40);
        e.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        e.setVisible (true);
        return e;
    };

    button_through_the_window (open_on_screen(), true);
    ASSERT_NE (processor().settings_window, nullptr) << "a press on the editor opens the settings window";
    close_editor();

    auto& again = open_on_screen();
    button_through_the_window (again, true);
    EXPECT_NE (processor().settings_window, nullptr) << "the first press on the next editor was not taken as a press";
    button_through_the_window (again, false);
    close_editor();
}

TEST_F (SettingsWindow, OpensAndClosesOverAnEditorThatIsDrawing)
{
    auto& e = open_editor();
    e.setTopLeftPosition (40, 40);
    e.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    e.setVisible (true);
    ASSERT_TRUE (run_until ([&] { return e.render_scale > 0.0f; })) << "the editor drew no frame";

    // Both windows draw on the one render thread; each opening makes a new
    // context while the editor's draws there, which crashes Mesa's software
    // renderer if the window is on the desktop before its context is attached.
    for (int round = 0; round < 6; ++round)
    {
        e.toggle_settings_window();
        window = processor().settings_window;
        ASSERT_NE (window, nullptr);
        ASSERT_TRUE (run_until ([this] { return window->render_scale > 0.0f; })) << "round " << round;
        run_until ([] { return false; }, 0.2);
        e.toggle_settings_window();
        EXPECT_EQ (window, nullptr);
        run_until ([] { return false; }, 0.1);
    }
}
} // namespace
