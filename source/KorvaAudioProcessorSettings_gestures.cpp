// What the settings window does with the mouse: the hit test, dragging knobs
// at a normal and a fine rate, toggles, double-click reset, the wheel, the
// host's menu for a parameter and "Save as default". Values go to the
// host-facing parameters; the knob records follow through the editor's
// parameter listener.

#include "KorvaAudioProcessorSettings.h"

#include <cmath>

namespace
{
// A drag moves a knob by this much per unit of travel; the fine rate is
// taken while Shift or Alt is held.
constexpr float normal_rate = 0.005f;
constexpr float fine_rate = 0.0005f;
constexpr float rate_difference = normal_rate - fine_rate;
// Wheel steps per unit of the wheel's vertical delta.
constexpr float wheel_step = 0.2f;
constexpr float fine_wheel_step = 0.03f;
// A drag may push the value this far past either end before travel goes
// into the slack.
constexpr float overshoot = 0.1f;

bool wants_fine (const juce::ModifierKeys& mods)
{
    return mods.isShiftDown() || mods.isAltDown();
}
} // namespace

juce::RangedAudioParameter& KorvaAudioProcessorSettings::parameter (int k) const
{
    return *processor->tree_state.getParameter (knobs[k].id);
}

void KorvaAudioProcessorSettings::set_parameter (int k, float normalised) const
{
    parameter (k).setValueNotifyingHost (normalised);
}

void KorvaAudioProcessorSettings::record_undo_steps() const
{
    processor->tree_state.copyState();
}

int KorvaAudioProcessorSettings::visible_knob_count() const
{
    int visible = 0;
    for (int k = 0; k < knob_count; ++k)
        visible += knobs[k].visible ? 1 : 0;
    return visible;
}

int KorvaAudioProcessorSettings::hit_item (juce::Point<float> position) const
{
    const float pitch = (float) row_pitch();
    int row = 0;
    for (int k = 0; k < knob_count; ++k)
    {
        if (! knobs[k].visible)
            continue;
        ++row;
        if (position.y < pitch * (float) row - 2.0f)
            return k;
    }

    if (position.y < pitch * (float) (row + 1) - 2.0f)
        return item_save_default;

    const float w = (float) getWidth(), h = (float) getHeight();
    const float half_width = credits_width * 0.5f;
    if (position.x >= w * 0.5f - half_width && position.x <= w * 0.5f + half_width - 1.0f
        && position.y >= h - (credits_height + 2) && position.y <= h - 4.0f)
        return item_credits;

    return item_none;
}

int KorvaAudioProcessorSettings::item_at (const juce::MouseEvent& event)
{
    // The window may open under a still pointer, so a press, a double-click
    // or a wheel turn can come with no move before it: each acts on what lies
    // under its own position. Outside a press that item is also the hovered
    // one; during a press the drag decides what is hovered.
    const int item = hit_item (event.position);
    if (pressed_item == item_none)
        hover_item = item;
    return item;
}

void KorvaAudioProcessorSettings::mouseMove (const juce::MouseEvent& event)
{
    const int before = hover_item;
    hover_item = hit_item (event.position);
    if (hover_item == item_credits && before != item_credits && shine_idle())
        start_shine();
}

void KorvaAudioProcessorSettings::mouseExit (const juce::MouseEvent&)
{
    hover_item = item_none;
}

void KorvaAudioProcessorSettings::mouseDown (const juce::MouseEvent& event)
{
    // Until the first frame the user has seen nothing to press.
    if (render_scale < 0.0f)
        return;

    // A right click changes no value: on a parameter's row it brings up the
    // host's menu for that parameter, where the host offers one.
    if (event.mods.isPopupMenu())
    {
        show_host_menu (item_at (event), event.getScreenPosition());
        return;
    }

    pressed_item = item_at (event);
    if (! is_knob (pressed_item))
        return; // "Save as default" and the credits act on release

    const auto& k = knobs[pressed_item];
    value_at_press = k.value;
    value_before_press = k.value;
    drag_slack = 0.0f;
    // The rate follows the modifiers from the start of the drag, so a drag
    // begun with Shift held runs at the fine rate all the way.
    fine_drag = wants_fine (event.mods);

    processor->undo_manager.beginNewTransaction();
    parameter (pressed_item).beginChangeGesture();

    if (k.is_toggle)
    {
        set_parameter (pressed_item, 1.0f - value_at_press);
        return;
    }

    press_screen_position = event.getScreenPosition().roundToInt();
    event.source.enableUnboundedMouseMovement (true);
}

void KorvaAudioProcessorSettings::mouseDrag (const juce::MouseEvent& event)
{
    if (is_knob (pressed_item))
    {
        if (knobs[pressed_item].is_toggle)
            drag_toggle (event);
        else
            drag_knob (event);
        return;
    }

    const int hit = hit_item (event.position);
    if (pressed_item == item_credits)
    {
        const int before = hover_item;
        hover_item = hit == item_credits ? item_credits : item_none;
        if (hit == item_credits && before != item_credits && shine_idle())
            start_shine();
    }
    else if (pressed_item == item_save_default)
    {
        hover_item = hit == item_save_default ? item_save_default : item_none;
    }
}

void KorvaAudioProcessorSettings::drag_toggle (const juce::MouseEvent& event)
{
    // On the row the toggle shows the flip; off it, the value it had.
    float target = value_at_press;
    if (hit_item (event.position) == pressed_item)
    {
        hover_item = pressed_item;
        target = 1.0f - value_at_press;
    }
    else
    {
        hover_item = item_none;
    }

    if (knobs[pressed_item].value != target)
        set_parameter (pressed_item, target);
}

void KorvaAudioProcessorSettings::drag_knob (const juce::MouseEvent& event)
{
    // Up or right increases: d falls as the pointer moves up or right.
    const auto travel = event.position - event.mouseDownPosition;
    const float d = std::nearbyint (travel.y) - std::nearbyint (travel.x);

    // Switching the rate re-bases the start value so that the knob carries
    // on from where it is instead of jumping.
    const bool fine = wants_fine (event.mods);
    if (fine && ! fine_drag)
        value_at_press -= d * rate_difference;
    else if (! fine && fine_drag)
        value_at_press += d * rate_difference;
    fine_drag = fine;
    const float rate = fine_drag ? fine_rate : normal_rate;

    const float n = value_at_press - d * rate;
    set_parameter (pressed_item, n - drag_slack);
    // Travel past an end beyond the overshoot goes into the slack, so that a
    // drag back moves the knob again after at most the overshoot.
    drag_slack = std::max (std::min (drag_slack, n + overshoot), n - (1.0f + overshoot));
}

void KorvaAudioProcessorSettings::end_knob_gesture (const juce::MouseEvent* event)
{
    const int k = pressed_item;
    parameter (k).endChangeGesture();

    // A toggle released off its row has been put back: no undo step to name.
    if (hover_item != item_none)
    {
        record_undo_steps();
        const bool increased = knobs[k].value - value_before_press >= 0.0f;
        processor->undo_manager.setCurrentTransactionName ((increased ? "Increased " : "Decreased ") + knobs[k].name);
        processor->undo_manager.beginNewTransaction();
    }

    if (! knobs[k].is_toggle)
    {
        auto source = event != nullptr ? event->source : juce::Desktop::getInstance().getMainMouseSource();
        source.enableUnboundedMouseMovement (false);
        juce::Desktop::setMousePosition (press_screen_position);
    }
}

void KorvaAudioProcessorSettings::mouseUp (const juce::MouseEvent& event)
{
    if (render_scale < 0.0f)
        return;

    if (is_knob (pressed_item))
    {
        end_knob_gesture (&event);
    }
    else if (pressed_item == item_save_default && hover_item == item_save_default)
    {
        save_as_default();
    }
    else
    {
        hover_item = hit_item (event.position);
        if (hover_item == item_credits)
        {
            if (pressed_item == item_credits)
                open_web_page();
            else if (shine_idle())
                start_shine();
        }
    }

    pressed_item = item_none;
}

void KorvaAudioProcessorSettings::mouseDoubleClick (const juce::MouseEvent& event)
{
    const int item = item_at (event);
    if (! is_knob (item) || knobs[item].is_toggle || event.mods.isPopupMenu())
        return;

    const auto& k = knobs[item];
    processor->undo_manager.setCurrentTransactionName ("Reset " + k.name);
    set_parameter (item, k.default_value);
    record_undo_steps();
    processor->undo_manager.beginNewTransaction();
}

void KorvaAudioProcessorSettings::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    const int item = item_at (event);
    if (! is_knob (item) || knobs[item].is_toggle)
        return;

    const float step = wants_fine (event.mods) ? fine_wheel_step : wheel_step;
    set_parameter (item, knobs[item].value + wheel.deltaY * step);
}

void KorvaAudioProcessorSettings::show_host_menu (int item, juce::Point<int> screen_position)
{
    auto* editor = processor->getActiveEditor();
    auto* host = editor != nullptr ? editor->getHostContext() : nullptr;
    if (! is_knob (item) || host == nullptr)
        return;
    // The host places its menu relative to the editor, which this window
    // may lie anywhere beside.
    if (auto menu = host->getContextMenuForParameter (&parameter (item)))
        menu->showNativeMenu (editor->getLocalPoint (nullptr, screen_position));
}

void KorvaAudioProcessorSettings::save_as_default()
{
    // Every knob, visible or not: the file holds real values, the processor's
    // descriptors take them for the editors it creates later, and the knobs
    // for a double-click reset now.
    auto* file = processor->user_props.getUserSettings();
    for (int k = 0; k < knob_count; ++k)
    {
        auto& kn = knobs[k];
        kn.default_value = kn.value;
        const float real = kn.min + kn.value * (kn.max - kn.min);
        file->setValue (kn.id, (double) real);
        processor->table.specs[(size_t) k].default_value = real;
    }
    // On disk at the click, not after the file's save delay: a crash or a
    // kill in between would lose the defaults the user asked to keep.
    processor->user_props.saveIfNeeded();
}
