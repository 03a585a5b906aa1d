#include "KorvaAudioProcessorEditor.h"
#include "KorvaAudioProcessorSettings.h"
#include "parameter_text.h"
#include "scope_front_end.h"
#include "window_relations.h"
#include "waiting_input.h"

using namespace korva;

KorvaAudioProcessorEditor::KorvaAudioProcessorEditor (KorvaAudioProcessor& p, int count,
                                                      preset_record running_values, param_table table)
    : juce::AudioProcessorEditor (p),
      dorvane_gui (this, &p, 0, 0, 1.0f, true),
      knob_count (std::min (count, knob_limit)),
      processor (&p)
{
    constructing = true;

    for (int k = 0; k < knob_count; ++k)
    {
        const auto& spec = table.specs[(size_t) k];
        auto& kn = knobs[(size_t) k];
        kn.id = spec.id;
        kn.name = spec.name;
        kn.min = spec.minimum;
        kn.max = spec.maximum;
        kn.value = (running_values.values[(size_t) k] - kn.min) / (kn.max - kn.min);
        kn.default_value = (spec.default_value - kn.min) / (kn.max - kn.min);
        kn.is_toggle = spec.kind == kind_toggle;
        listen (kn.id);
    }

    update_visibility();
    if (knob_count > p_scale)
    {
        knobs[p_scale].value_text = scale_text (knobs[p_scale].value);
        knobs[p_time].value_text = time_text (knobs[p_time].value);
        knobs[p_timexy].value_text = timexy_text (knobs[p_timexy].value);
    }
    update_trace_colour();

    picture = KorvaScopePicture (picture_settings());

    update_trace();
    start();

    // The display size is kept in UI units, so the editor keeps its size at
    // any UI scale; editor_height holds the display height in UI units.
    const int h = usable_display_height (processor->editor_height.load());
    const int w = (int) (h / 0.75);
    set_display_size (w, h);
    // The second call finds the display size stored and sizes the component
    // at once, so that whoever holds the editor (a host, the standalone
    // window) sees its real size from the start rather than after a tick.
    set_display_size (w, h);
    banner_share = (float) banner_height / (float) (h + banner_height);

    setResizable (true, false);
    setResizeLimits (200, 150, 20000, 20000);
    display_shape.setSizeLimits (200, 150, 20000, 20000);
    display_shape.strip_height = (int) std::floor (banner_height / default_scale * ui_scale);
    display_shape.setFixedAspectRatio (aspect_for_display_height (h));
    setConstrainer (&display_shape);

    constructing = false;
}

KorvaAudioProcessorEditor::~KorvaAudioProcessorEditor()
{
    release_a_press_that_outlives_the_window();

    // The window goes with the editor; settings_open keeps its value, so
    // the window comes back with the next editor.
    delete processor->settings_window; // clears the processor's slot
    processor->settings_window = nullptr;
    shutdown();
    setConstrainer (nullptr);
}

void KorvaAudioProcessorEditor::release_a_press_that_outlives_the_window()
{
    // A host that closes the editor between a press on it and the release
    // (a busy one reads the release only after the window has gone) loses
    // the release with the window, and the toolkit would go on thinking the
    // button held: the next editor's first click would pass for the end of
    // a drag and open nothing. A press on this window cannot outlive it, so
    // it ends here, as the release would have ended it.
    auto* peer = getPeer();
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    if (peer == nullptr || ! mouse.isDragging())
        return;
    const auto released = juce::ModifierKeys::currentModifiers.withoutMouseButtons();
    juce::ModifierKeys::currentModifiers = released;
    peer->handleMouseEvent (mouse.getType(), peer->globalToLocal (mouse.getScreenPosition()), released,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}

double KorvaAudioProcessorEditor::aspect_for_display_height (double display_height)
{
    if (display_height <= 0.0)
        return 0.0;
    return (display_height / 0.75) / (display_height + banner_height);
}

int KorvaAudioProcessorEditor::find_knob (const juce::String& id) const
{
    for (int k = 0; k < knob_count; ++k)
        if (knobs[(size_t) k].id == id)
            return k;
    return -1;
}

void KorvaAudioProcessorEditor::update_visibility()
{
    knobs[p_time].visible = knobs[p_xy].value < 0.5f;
    knobs[p_sync].visible = knobs[p_xy].value < 0.5f;
    knobs[p_timexy].visible = knobs[p_xy].value > 0.5f;
}

void KorvaAudioProcessorEditor::update_trace_colour()
{
    trace_colour = KorvaScopePicture::trace_colour_for (knobs[p_hue].value, knobs[p_saturation].value);
}

void KorvaAudioProcessorEditor::parameterChanged (const juce::String& id, float value)
{
    const int k = find_knob (id);
    if (k < 0)
        return;

    // The knobs, their texts and the trace colour are read by the timer and
    // the frames on the message thread; a change from any other thread (host
    // automation, the audio thread) is handed over through atomics and
    // applied at the next tick.
    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        pending_flags[(size_t) k].store (false);
        apply_parameter (k, value);
    }
    else
    {
        pending_values[(size_t) k].store (value);
        pending_flags[(size_t) k].store (true);
    }
}

void KorvaAudioProcessorEditor::apply_pending_parameters()
{
    for (int k = 0; k < knob_count; ++k)
        if (pending_flags[(size_t) k].exchange (false))
            apply_parameter (k, pending_values[(size_t) k].load());
}

void KorvaAudioProcessorEditor::apply_parameter (int k, float value)
{
    auto& kn = knobs[(size_t) k];
    kn.value = (value - kn.min) / (kn.max - kn.min);

    switch (k)
    {
        case p_xy: update_visibility(); break;
        case p_time: kn.value_text = time_text (kn.value); break;
        case p_timexy: kn.value_text = timexy_text (kn.value); break;
        case p_scale: kn.value_text = scale_text (kn.value); break;
        case p_hue:
        case p_saturation:
        case p_value: update_trace_colour(); break;
        default: break;
    }
}

KorvaScopePicture::settings KorvaAudioProcessorEditor::picture_settings() const
{
    return korva::picture_settings_from ([this] (korva::param_index k) { return knobs[k].value; });
}

void KorvaAudioProcessorEditor::update_trace()
{
    picture.tick (processor->store, processor->sample_rate.load(), picture_settings());
}

void KorvaAudioProcessorEditor::timerCallback()
{
    apply_pending_parameters();
    korva::acknowledge_captured_blocks (*processor);
    update_trace();
    timer_tick();

    if (place_settings_window && processor->settings_window != nullptr)
    {
        place_settings_window = false;
        place_settings();
    }

    // Reopens a window that was open with the last editor (unless one was
    // opened already, before this first tick). An editor that cannot be seen
    // yet (its host's window closed) waits until it can: the window would
    // only be hidden again at once.
    const bool waiting_to_be_seen = restore_settings_window && getPeer() != nullptr
                                 && last_seen() != window_sight::visible;
    if (! waiting_to_be_seen)
    {
        if (restore_settings_window && processor->settings_open.load() && processor->settings_window == nullptr)
            toggle_settings_window();
        restore_settings_window = false;
        processor->remember_settings_open (processor->settings_window != nullptr);
    }
    korva::pass_on_waiting_input();
}

void KorvaAudioProcessorEditor::sight_changed (window_sight now)
{
    auto* window = processor->settings_window;
    if (window == nullptr)
    {
        settings_hidden_with_editor = false;
        return;
    }

    if (now == window_sight::visible)
    {
        // Back where it was: it kept its place while hidden.
        if (settings_hidden_with_editor)
            window->setVisible (true);
        settings_hidden_with_editor = false;
        return;
    }

    // The settings window itself may be what covers the editor; hiding it
    // would uncover the editor and bring it back, over and over.
    if (now == window_sight::covered && window->getScreenBounds().contains (korva::screen_area (*this)))
        return;

    // Hidden, not closed: the processor still remembers it as open, so a
    // session saved meanwhile opens it again.
    if (window->isVisible())
    {
        window->setVisible (false);
        settings_hidden_with_editor = true;
    }
}

void KorvaAudioProcessorEditor::toggle_settings_window()
{
    // The open state is remembered at once as well as at every tick, so an
    // editor closed right after a click keeps what the click did.
    if (auto* window = processor->settings_window)
    {
        delete window; // clears the processor's slot
        processor->settings_window = nullptr;
        processor->remember_settings_open (false);
        return;
    }

    processor->settings_window = new KorvaAudioProcessorSettings (*processor, knob_count, knobs.data());
    // It belongs with the window that holds the editor (a host's window in
    // a plug-in), so that a window manager keeps it above that window.
    keep_with_owner (*processor->settings_window, *this);
    place_settings_window = true;
    processor->remember_settings_open (true);
}

void KorvaAudioProcessorEditor::place_settings()
{
    // At the remembered position, or centred on the editor's area on the
    // screen and kept on the editor's display; always at the window's own
    // size. The area comes from the platform, which knows where the editor
    // is even inside a host's windows.
    auto* window = processor->settings_window;
    const int x = processor->settings_x.load(), y = processor->settings_y.load();
    if (x == -999 || y == -999)
    {
        const auto editor_area = screen_area (*this);
        auto area = window->getBounds().withCentre (editor_area.getCentre());
        if (auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (editor_area))
            area = area.constrainedWithin (display->userArea.reduced (12));
        window->setBounds (area);
    }
    else
    {
        window->setBounds (x, y, window->getWidth(), window->getHeight());
    }
}

void KorvaAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown() || event.mods.isLeftButtonDown())
    {
        toggle_settings_window();
        return;
    }

    if (! juce::JUCEApplicationBase::isStandaloneApp())
        return;

    if (full_screen)
    {
        getConstrainer()->setFixedAspectRatio (aspect_for_display_height (processor->editor_height.load()));
        juce::Desktop::getInstance().setKioskModeComponent (nullptr);
        full_screen = false;
    }
    else
    {
        full_screen = true;
        getConstrainer()->setFixedAspectRatio (0.0);
        auto* top = getTopLevelComponent();
        juce::Desktop::getInstance().setKioskModeComponent (top);
    }
}

void KorvaAudioProcessorEditor::resized()
{
    if (constructing)
        return;

    // The display size is in UI units. A component size that the current
    // display size already gives (the framework's own layout) leaves it
    // alone; any other size is divided back by the UI scale.
    const float scale = ui_scale > 0.0f ? ui_scale : 1.0f;
    const float banner_units = banner_height / default_scale;
    const int banner_px = (int) std::floor (banner_units * scale);
    const bool own_layout = (int) ((float) display_width * scale) == getWidth()
                         && (int) std::floor (((float) display_height + banner_units) * scale) == getHeight();
    if (! own_layout)
    {
        // A host may set any size, even one with no room for the display;
        // the display keeps at least a pixel, so the picture never divides
        // by zero.
        display_width = std::max (1, juce::roundToInt ((float) getWidth() / scale));
        display_height = std::max (1, juce::roundToInt ((float) getHeight() / scale - banner_units));
    }
    banner_share = getHeight() > 0 ? (float) banner_px / (float) getHeight() : 0.0f;

    if (! full_screen)
    {
        getConstrainer()->setFixedAspectRatio (aspect_for_display_height (display_height));
        // A size given by hand comes while a mouse button is held (dragging
        // the window's edge or corner); one that the host sets as it opens
        // or lays out its window comes without.
        const bool by_hand = juce::ModifierKeys::getCurrentModifiersRealtime().isAnyMouseButtonDown();
        processor->remember_editor_height (usable_display_height (display_height), by_hand);
    }

    text.width = getWidth();
    text.height = getHeight();
    text.banner_share = banner_share;

    trace_buffer_units = { getWidth(), std::max (1, getHeight() - banner_px) };
}
