// The settings window's life: construction, destruction, the tick and the
// remembered position.

#include "KorvaAudioProcessorSettings.h"
#include "settings_shaders.h"
#include "waiting_input.h"

KorvaAudioProcessorSettings::KorvaAudioProcessorSettings (KorvaAudioProcessor& p, int count, knob* knob_array)
    : juce::DocumentWindow ("Korva Settings", juce::Colours::black, juce::DocumentWindow::closeButton, false),
      dorvane_gui (this, &p, window_width, display_height_for (count), 1.0f, false),
      knobs (knob_array),
      knob_count (count),
      processor (&p)
{
    // The native title bar, the fixed size and staying on top are settled
    // before the window has a native window: changing any of them later makes
    // a new one on Linux.
    setUsingNativeTitleBar (true);
    setResizable (false, false);
    setAlwaysOnTop (true);

    // The labels share the built-in font's image but bring their own shaders,
    // which colour the letters by the bar's fill and thicken them on hover.
    row_text.image_width = 128;
    row_text.image_height = 256;
    row_text.cell_width = 8;
    row_text.cell_height = 16;
    row_text.line_height = 16;
    row_text.logical = true;
    row_text.vertex_shader = korva::shaders::label_vertex;
    row_text.fragment_shader = korva::shaders::label_fragment;

    for (int k = 0; k < knob_count; ++k)
        listen (knobs[k].id);

    row_text.image = text.image;

    // The OpenGL context is attached before the window reaches the desktop.
    // Attached to a window that is already there, the context's creation,
    // while another window's context draws on the shared render thread, has
    // crashed Mesa's software renderer.
    start();
    addToDesktop();
    setVisible (true);
}

KorvaAudioProcessorSettings::~KorvaAudioProcessorSettings()
{
    if (processor->settings_window == this)
        processor->settings_window = nullptr;

    // A window closed in the middle of a drag (its editor went away) still
    // ends the host's gesture and gives the pointer back.
    if (is_knob (pressed_item))
        end_knob_gesture (nullptr);

    shutdown();
}

void KorvaAudioProcessorSettings::timerCallback()
{
    step_shine();
    scroll_phase = std::fmod (scroll_phase + 0.001f, 1.0f);
    // About a second after opening: the editor's placement is done, later
    // moves are the user's.
    if (scroll_phase > 0.03f)
        track_position = true;
    timer_tick();
    korva::pass_on_waiting_input();
}

void KorvaAudioProcessorSettings::moved()
{
    juce::DocumentWindow::moved();
    if (! track_position)
        return;
    processor->remember_settings_position (getScreenPosition());
}

void KorvaAudioProcessorSettings::closeButtonPressed()
{
    // Remembered at once: an editor closed before its next tick must not
    // bring back a window the user has just closed.
    processor->remember_settings_open (false);
    delete this;
}
