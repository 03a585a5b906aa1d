// The settings window's gestures, with mouse events made by hand: dragging
// at the normal and the fine rate, the slack past the ends, toggles, the
// wheel, double-click reset, undo names, and where things are hit.

#include "settings_fixture.h"

#include "korva_parameters.h"

namespace
{
using korva::p_hold;
using korva::p_hue;
using korva::p_scale;
using korva::p_sync;
using korva::p_time;
using korva::p_timexy;
using korva::p_value;
using korva::p_xy;

// Rows of the window with "xy" off: "timexy" is hidden, the rows below it
// move up.
constexpr int time_row = 1, scale_row = 2, hold_row = 3, hue_row = 6, save_row = 9;

const juce::ModifierKeys shift { juce::ModifierKeys::shiftModifier };
const juce::ModifierKeys alt { juce::ModifierKeys::altModifier };

class SettingsGestures : public settings_fixture
{
protected:
    /** Drags from the press point to press + travel in steps of one unit. */
    void drag_by (juce::Point<float> from, juce::Point<float> travel, juce::ModifierKeys mods = {})
    {
        const int steps = (int) std::max (std::abs (travel.x), std::abs (travel.y));
        for (int i = 1; i <= steps; ++i)
            drag (from + travel * ((float) i / (float) steps), mods);
    }

    /** Presses a row, drags by the travel and releases there. */
    void drag_row (juce::Point<float> at, juce::Point<float> travel, juce::ModifierKeys mods = {})
    {
        move (at);
        press (at, mods);
        drag_by (at, travel, mods);
        release (at + travel, mods);
    }
};

struct drag_case
{
    const char* name;
    float start;           // normalised "scale" before the press
    float dx, dy;          // travel, window units (y downwards)
    juce::ModifierKeys mods;
    float expected;
};

void PrintTo (const drag_case& c, std::ostream* os) { *os << c.name; }

const drag_case drag_cases[] = {
    { "up_200_reaches_1", 0.0f, 0, -200, {}, 1.0f },
    { "right_200_reaches_1", 0.0f, 200, 0, {}, 1.0f },
    { "up_100_is_half", 0.0f, 0, -100, {}, 0.5f },
    { "down_200_reaches_0", 1.0f, 0, 200, {}, 0.0f },
    { "left_60_from_half", 0.5f, -60, 0, {}, 0.2f },
    { "up_and_right_add", 0.0f, 50, -50, {}, 0.5f },
    { "up_and_left_cancel", 0.4f, -70, -70, {}, 0.4f },
    { "shift_up_2000_reaches_1", 0.0f, 0, -2000, shift, 1.0f },
    { "shift_up_200_is_a_tenth", 0.0f, 0, -200, shift, 0.1f },
    { "alt_right_1000_is_half", 0.0f, 1000, 0, alt, 0.5f },
    { "shift_down_400_from_1", 1.0f, 0, 400, shift, 0.8f },
};

class SettingsDragRates : public SettingsGestures, public testing::WithParamInterface<drag_case> {};

TEST_P (SettingsDragRates, TravelSetsTheValue)
{
    const auto& c = GetParam();
    set_value ("scale", c.start);
    open_settings();
    gesture_counter gestures;
    param ("scale").addListener (&gestures);

    const auto at = row (scale_row);
    move (at);
    press (at, c.mods);
    drag_by (at, { c.dx, c.dy }, c.mods);
    EXPECT_NEAR (k (p_scale).value, c.expected, 1e-4f);
    EXPECT_NEAR (param ("scale").getValue(), c.expected, 1e-4f);
    EXPECT_EQ (gestures.begun, 1);
    EXPECT_EQ (gestures.ended, 0) << "the gesture lasts until the release";

    release (at + juce::Point<float> (c.dx, c.dy), c.mods);
    EXPECT_EQ (gestures.ended, 1);
    EXPECT_NEAR (k (p_scale).value, c.expected, 1e-4f) << "the release changes nothing";
    param ("scale").removeListener (&gestures);
}

INSTANTIATE_TEST_SUITE_P (Cases, SettingsDragRates, testing::ValuesIn (drag_cases),
                          [] (const auto& test_case) { return std::string (test_case.param.name); });

TEST_F (SettingsGestures, ShiftMidDragChangesTheRateWithoutAJump)
{
    open_settings();
    const auto at = row (scale_row);
    move (at);
    press (at);
    drag_by (at, { 0, -100 });
    ASSERT_NEAR (k (p_scale).value, 0.5f, 1e-4f);

    // Shift pressed with the pointer still: nothing moves; then the fine rate.
    drag (at + juce::Point<float> (0, -100), shift);
    EXPECT_NEAR (k (p_scale).value, 0.5f, 1e-4f);
    drag (at + juce::Point<float> (0, -200), shift);
    EXPECT_NEAR (k (p_scale).value, 0.55f, 1e-4f);

    // Shift released: nothing moves; then the normal rate again.
    drag (at + juce::Point<float> (0, -200));
    EXPECT_NEAR (k (p_scale).value, 0.55f, 1e-4f);
    drag (at + juce::Point<float> (0, -220));
    EXPECT_NEAR (k (p_scale).value, 0.65f, 1e-4f);

    // Alt works like Shift.
    drag (at + juce::Point<float> (0, -220), alt);
    drag (at + juce::Point<float> (0, -420), alt);
    EXPECT_NEAR (k (p_scale).value, 0.75f, 1e-4f);
    release (at + juce::Point<float> (0, -420), alt);
}

TEST_F (SettingsGestures, SlackHoldsTheEndForTheOvershootOnTheWayBack)
{
    struct end_case { const char* name; float start; float direction; float end; };
    // direction: -1 drags up (towards 1), +1 drags down (towards 0).
    for (const auto& c : { end_case { "top", 0.0f, -1.0f, 1.0f }, end_case { "bottom", 1.0f, 1.0f, 0.0f } })
    {
        SCOPED_TRACE (c.name);
        set_value ("scale", c.start);
        if (window == nullptr)
            open_settings();

        const auto at = row (scale_row);
        move (at);
        press (at);
        // 200 units reach the end, 50 more go past it.
        drag_by (at, { 0, 250 * c.direction });
        EXPECT_EQ (k (p_scale).value, c.end);

        // Back: the overshoot of 0.1 holds the end for 20 units, then every
        // unit moves the knob by 0.005.
        for (int back = 1; back <= 30; ++back)
        {
            drag (at + juce::Point<float> (0, (250.0f - (float) back) * c.direction));
            const float expected = back <= 20 ? c.end : c.end + c.direction * 0.005f * (float) (back - 20);
            EXPECT_NEAR (k (p_scale).value, expected, 1e-4f) << back << " units back";
        }
        release (at + juce::Point<float> (0, 220 * c.direction));
    }
}

TEST_F (SettingsGestures, ReleasePutsThePointerBackWhereThePressBegan)
{
    auto& w = open_settings();
    const auto at = row (scale_row, 60.0f);
    move (at);
    press (at);
    drag_by (at, { 0, -80 });
    release (at + juce::Point<float> (0, -80));
    EXPECT_EQ (w.press_screen_position, w.localPointToGlobal (at).roundToInt());
    EXPECT_EQ (juce::Desktop::getMousePosition(), w.press_screen_position);
}

TEST_F (SettingsGestures, ToggleFlipsAtOnceAndFollowsThePointerOnAndOffItsRow)
{
    open_settings();
    gesture_counter gestures;
    param ("hold").addListener (&gestures);
    const auto names_before = undo_names();

    const auto at = row (hold_row);
    move (at);
    press (at);
    EXPECT_EQ (k (p_hold).value, 1.0f) << "flips on the press";
    drag (row (hue_row));
    EXPECT_EQ (k (p_hold).value, 0.0f) << "dragged off: back as it was";
    EXPECT_EQ (window->hover_item, KorvaAudioProcessorSettings::item_none);
    drag (at + juce::Point<float> (40, 3));
    EXPECT_EQ (k (p_hold).value, 1.0f) << "dragged back: flipped again";
    EXPECT_EQ (window->hover_item, p_hold);
    release (at + juce::Point<float> (40, 3));
    EXPECT_EQ (k (p_hold).value, 1.0f);
    EXPECT_EQ (gestures.begun, 1);
    EXPECT_EQ (gestures.ended, 1);
    EXPECT_EQ (undo_names()[0], "Increased Hold");

    // Pressed again, dragged off and released there: restored, gesture
    // ended, no undo step named.
    const auto names_after_first = undo_names();
    move (at);
    press (at);
    EXPECT_EQ (k (p_hold).value, 0.0f);
    drag (row (save_row));
    release (row (save_row));
    EXPECT_EQ (k (p_hold).value, 1.0f);
    EXPECT_EQ (gestures.begun, 2);
    EXPECT_EQ (gestures.ended, 2);
    EXPECT_EQ (undo_names(), names_after_first);
    EXPECT_NE (names_after_first, names_before);
    param ("hold").removeListener (&gestures);
}

TEST_F (SettingsGestures, WheelAndDoubleClickChangeOnlyContinuousKnobs)
{
    struct wheel_case { const char* name; int row; int index; juce::ModifierKeys mods; float delta, start, expected; };
    const wheel_case cases[] = {
        { "up", scale_row, p_scale, {}, 0.5f, 0.2f, 0.3f },
        { "down", scale_row, p_scale, {}, -1.0f, 0.5f, 0.3f },
        { "fine_with_shift", scale_row, p_scale, shift, 1.0f, 0.5f, 0.53f },
        { "fine_with_alt", scale_row, p_scale, alt, -2.0f, 0.5f, 0.44f },
        { "clamped_at_1", scale_row, p_scale, {}, 3.0f, 0.9f, 1.0f },
        { "toggle_ignores_it", hold_row, p_hold, {}, 3.0f, 0.0f, 0.0f },
    };
    open_settings();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        set_value (korva::parameters[c.index].id, c.start);
        move (row (c.row));
        juce::MouseWheelDetails wheel {};
        wheel.deltaX = 5.0f; // horizontal movement is ignored
        wheel.deltaY = c.delta;
        window->mouseWheelMove (event (row (c.row), c.mods), wheel);
        EXPECT_NEAR (k (c.index).value, c.expected, 1e-5f);
    }

    // Double-click: the continuous knob goes to its default with a named
    // step; the toggle stays.
    const auto names = undo_names();
    set_value ("hold", 1.0f);
    move (row (hold_row));
    window->mouseDoubleClick (event (row (hold_row), {}, 2));
    EXPECT_EQ (k (p_hold).value, 1.0f);
    EXPECT_EQ (undo_names(), names);

    set_value ("hue", 0.1f);
    move (row (hue_row));
    window->mouseDoubleClick (event (row (hue_row), {}, 2));
    EXPECT_FLOAT_EQ (k (p_hue).value, k (p_hue).default_value);
    EXPECT_FLOAT_EQ (k (p_hue).value, 0.54f);
    EXPECT_EQ (undo_names()[0], "Reset Hue");
}

TEST_F (SettingsGestures, EachGestureIsOneUndoStepNamedAfterItsDirection)
{
    open_settings();
    auto& undo = processor().undo_manager;

    drag_row (row (scale_row), { 0, -100 });
    EXPECT_EQ (undo_names()[0], "Increased Scale");
    drag_row (row (time_row), { -30, 0 });
    EXPECT_EQ (undo_names()[0], "Decreased Time");

    // A press that ends where it began changes nothing and names nothing new.
    const auto names = undo_names();
    drag_row (row (scale_row), { 0, 0 });
    EXPECT_EQ (undo_names(), names);

    // Fine dragging re-bases the start value; the name still compares with
    // the value at the press: from 0.5 up to 1, then down to 0.6 is an increase.
    const auto at = row (scale_row);
    move (at);
    press (at);
    drag (at + juce::Point<float> (0, -100));
    ASSERT_NEAR (k (p_scale).value, 1.0f, 1e-4f);
    drag (at + juce::Point<float> (0, -100), shift);
    drag (at + juce::Point<float> (0, 700), shift);
    ASSERT_NEAR (k (p_scale).value, 0.6f, 1e-4f);
    release (at + juce::Point<float> (0, 700), shift);
    EXPECT_EQ (undo_names()[0], "Increased Scale");

    // Undoing steps back through the gestures, each as a whole.
    ASSERT_TRUE (undo.undo());
    EXPECT_NEAR (k (p_scale).value, 0.5f, 1e-4f);
    ASSERT_TRUE (undo.undo());
    EXPECT_NEAR (k (p_time).value, 0.4f, 1e-4f);
    ASSERT_TRUE (undo.undo());
    EXPECT_NEAR (k (p_scale).value, 0.0f, 1e-4f);
}

TEST_F (SettingsGestures, EachActionTakesTheRowUnderThePointerWithoutAMoveBeforeIt)
{
    // The window opens under a still pointer, so its first event may be a
    // press with no move before it; and an action may come where the last
    // move was not. Each action here lands on a row other than the last one
    // acted on, and none is preceded by a move.
    auto& w = open_settings();
    ASSERT_EQ (w.hover_item, KorvaAudioProcessorSettings::item_none);
    gesture_counter gestures;
    param ("scale").addListener (&gestures);

    // A press on a continuous row begins its gesture, and a drag moves it.
    const auto at = row (scale_row);
    press (at);
    EXPECT_EQ (gestures.begun, 1);
    drag_by (at, { 0, -100 });
    release (at + juce::Point<float> (0, -100));
    EXPECT_NEAR (k (p_scale).value, 0.5f, 1e-4f);
    EXPECT_EQ (gestures.ended, 1);
    EXPECT_EQ (undo_names()[0], "Increased Scale");

    // A press on a toggle row flips that toggle.
    press (row (hold_row));
    EXPECT_EQ (k (p_hold).value, 1.0f);
    release (row (hold_row));
    EXPECT_EQ (gestures.begun, 1) << "the row acted on before is left alone";

    // The wheel nudges the knob under it.
    set_value ("hue", 0.2f);
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = 0.5f;
    window->mouseWheelMove (event (row (hue_row)), wheel);
    EXPECT_NEAR (k (p_hue).value, 0.3f, 1e-5f);
    EXPECT_EQ (k (p_hold).value, 1.0f);

    // A double-click resets the knob under it.
    set_value ("time", 0.9f);
    window->mouseDoubleClick (event (row (time_row), {}, 2));
    EXPECT_FLOAT_EQ (k (p_time).value, k (p_time).default_value);
    EXPECT_NEAR (k (p_hue).value, 0.3f, 1e-5f);

    // Pressing and releasing "Save as default" saves.
    ASSERT_NE (k (p_scale).default_value, 0.5f);
    press (row (save_row));
    release (row (save_row));
    EXPECT_NEAR (k (p_scale).default_value, 0.5f, 1e-4f);
    param ("scale").removeListener (&gestures);
}

TEST_F (SettingsGestures, PressesBeforeTheFirstFrameAreIgnored)
{
    auto& w = open_settings (false);
    ASSERT_LT (w.render_scale, 0.0f);
    gesture_counter gestures;
    param ("scale").addListener (&gestures);
    const auto names = undo_names();

    const auto at = row (scale_row);
    move (at);
    EXPECT_EQ (w.hover_item, p_scale) << "moves are not gated";
    press (at);
    EXPECT_EQ (w.pressed_item, KorvaAudioProcessorSettings::item_none);
    drag_by (at, { 0, -100 });
    release (at + juce::Point<float> (0, -100));
    EXPECT_EQ (k (p_scale).value, 0.0f);
    EXPECT_EQ (gestures.begun, 0);
    EXPECT_EQ (gestures.ended, 0);
    EXPECT_EQ (undo_names(), names);
    param ("scale").removeListener (&gestures);
}

TEST_F (SettingsGestures, HitItemSkipsHiddenKnobsAndFindsSaveAndCredits)
{
    using S = KorvaAudioProcessorSettings;
    struct hit_case { float x, y; int expected; };
    auto& w = open_settings();
    ASSERT_EQ (w.getWidth(), 200);
    ASSERT_EQ (w.getHeight(), 294);

    // "xy" off: nine visible knobs, "timexy" (2) hidden.
    const hit_case time_mode[] = {
        { 100, 0, p_xy }, { 199, 21.9f, p_xy }, { 5, 22, p_time }, { 100, 45.9f, p_time },
        { 100, 46, p_scale }, { 100, 70, p_hold }, { 100, 213.9f, p_value },
        { 100, 214, S::item_save_default }, { 0, 237.9f, S::item_save_default },
        { 100, 238, S::item_none }, { 100, 245.9f, S::item_none },
        { 26, 246, S::item_credits }, { 173, 290, S::item_credits }, { 100, 270, S::item_credits },
        { 25.9f, 270, S::item_none }, { 173.1f, 270, S::item_none }, { 100, 290.1f, S::item_none },
    };
    for (const auto& c : time_mode)
        EXPECT_EQ (w.hit_item ({ c.x, c.y }), c.expected) << "at " << c.x << ", " << c.y;

    // "xy" on: "time" and "sync" hidden, "timexy" shown; eight rows.
    set_value ("xy", 1.0f);
    const hit_case xy_mode[] = {
        { 100, 10, p_xy }, { 100, 30, p_timexy }, { 100, 50, p_scale }, { 100, 100, korva::p_grid },
        { 100, 180, p_value }, { 100, 189.9f, p_value }, { 100, 190, S::item_save_default },
        { 100, 213.9f, S::item_save_default }, { 100, 214, S::item_none }, { 100, 250, S::item_credits },
    };
    for (const auto& c : xy_mode)
        EXPECT_EQ (w.hit_item ({ c.x, c.y }), c.expected) << "xy mode, at " << c.x << ", " << c.y;
    EXPECT_FALSE (k (p_sync).visible);
}
/** A host that offers a menu for every parameter and records where each
    was to be shown. */
struct recording_host_context : juce::AudioProcessorEditorHostContext
{
    struct shown
    {
        const juce::AudioProcessorParameter* param;
        juce::Point<int> at;
    };

    std::unique_ptr<juce::HostProvidedContextMenu>
        getContextMenuForParameter (const juce::AudioProcessorParameter* param) const override
    {
        struct menu : juce::HostProvidedContextMenu
        {
            menu (std::vector<shown>& log_, const juce::AudioProcessorParameter* param_) : log (log_), param (param_) {}
            juce::PopupMenu getEquivalentPopupMenu() const override { return {}; }
            void showNativeMenu (juce::Point<int> at) const override { log.push_back ({ param, at }); }
            std::vector<shown>& log;
            const juce::AudioProcessorParameter* param;
        };
        return std::make_unique<menu> (log, param);
    }

    mutable std::vector<shown> log;
};

TEST_F (SettingsGestures, ARightClickShowsTheHostsMenuForTheRowAndChangesNothing)
{
    struct right_case { const char* name; int row; int index; }; // index -1: no parameter's row
    const right_case cases[] = {
        { "continuous", scale_row, p_scale },
        { "toggle", hold_row, p_hold },
        { "save_as_default", save_row, -1 },
    };
    const juce::ModifierKeys right { juce::ModifierKeys::rightButtonModifier };
    auto& w = open_settings();
    set_value ("scale", 0.3f);
    const auto defaults_before = k (p_scale).default_value;
    gesture_counter gestures;
    param ("scale").addListener (&gestures);
    param ("hold").addListener (&gestures);

    // With a host that offers menus, and without (the standalone program).
    for (const bool host_offers_menus : { true, false })
    {
        SCOPED_TRACE (host_offers_menus ? "host menus" : "no host menus");
        recording_host_context host;
        editor->setHostContext (host_offers_menus ? &host : nullptr);
        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.name);
            host.log.clear();
            const auto at = row (c.row, 60.0f);
            right_click (at);
            window->mouseDoubleClick (event (at, right, 2));

            EXPECT_NEAR (k (p_scale).value, 0.3f, 1e-6f);
            EXPECT_EQ (k (p_hold).value, 0.0f) << "the toggle does not flip";
            EXPECT_EQ (gestures.begun, 0);
            EXPECT_EQ (w.pressed_item, KorvaAudioProcessorSettings::item_none);
            EXPECT_EQ (k (p_scale).default_value, defaults_before) << "nothing saved as default";

            if (! host_offers_menus || c.index < 0)
            {
                EXPECT_TRUE (host.log.empty());
                continue;
            }
            ASSERT_EQ (host.log.size(), 1u) << "one menu, once, for the right click (not its double-click)";
            EXPECT_EQ (host.log[0].param, &param (korva::parameters[c.index].id));
            // Relative to the editor, as the host places its menus.
            EXPECT_EQ (host.log[0].at, w.localPointToGlobal (at).roundToInt() - editor->getScreenPosition());
        }
        editor->setHostContext (nullptr);
    }
    param ("scale").removeListener (&gestures);
    param ("hold").removeListener (&gestures);
}
} // namespace
