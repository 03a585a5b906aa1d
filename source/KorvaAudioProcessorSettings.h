#pragma once
// The small settings window that the editor opens with a left click: one
// rounded bar per visible parameter that the user drags, a "Save as default"
// row and the credits panel at the bottom centre. Everything inside is drawn
// with OpenGL; the rows are the editor's knob records, borrowed, so both
// windows always show the same values. Every change goes to the host-facing
// parameter, with gestures and named undo steps.
//
// Gestures live in KorvaAudioProcessorSettings_gestures.cpp, the frame in
// KorvaAudioProcessorSettings_render.cpp, the credits panel in
// KorvaAudioProcessorSettings_credits.cpp.

#include "KorvaAudioProcessor.h"
#include "dorvane_gui.h"
#include "knob.h"
#include "web_link.h"

class KorvaAudioProcessorSettings : public juce::DocumentWindow,
                                    public dorvane_gui
{
public:
    // hover_item and pressed_item hold a knob index (0 and up) or one of these.
    static constexpr int item_none = -1;
    static constexpr int item_credits = -2;
    static constexpr int item_save_default = -3;

    static constexpr int window_width = 200;
    static constexpr int credits_width = 148;
    static constexpr int credits_height = 46;

    /** Creates the window on the desktop, listening to every knob's
        parameter; the editor places it on screen at its next tick. */
    KorvaAudioProcessorSettings (KorvaAudioProcessor& processor, int knob_count, knob* knobs);
    ~KorvaAudioProcessorSettings() override;

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics&) override {}
    void moved() override;
    void closeButtonPressed() override;

    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;
    void parameterChanged (const juce::String&, float) override {}
    void timerCallback() override;

    /** The knob index or item code at a point of the window. */
    int hit_item (juce::Point<float> position) const;
    /** Distance between rows: the label line height plus 8 (24). */
    int row_pitch() const { return row_text.line_height + 8; }
    int visible_knob_count() const;
    /** The text on a knob's bar: " name: value". */
    juce::String label (const knob& k) const;
    /** Makes the current values the defaults of every new instance. */
    void save_as_default();

    /** The display height for a window with this many knob records. */
    static int display_height_for (int knob_count) { return 24 * knob_count + 54; }
    /** The value part of a label: On/Off, the editor's text, or the value
        rounded to two decimals. */
    static juce::String value_text (const knob& k);

    bool track_position = false;
    knob* knobs;
    int knob_count;
    KorvaAudioProcessor* processor;
    juce::OpenGLTexture background_texture;
    std::shared_ptr<juce::OpenGLShaderProgram> background_program;
    int hover_item = item_none;
    int pressed_item = item_none;
    float value_at_press = 0.0f;   // re-based when the drag rate changes
    bool fine_drag = false;
    float drag_slack = 0.0f;
    juce::Point<int> press_screen_position;
    std::shared_ptr<juce::OpenGLShaderProgram> knob_program;
    text_renderer row_text;
    float shine_progress = -1.0f;
    juce::OpenGLTexture credits_texture;
    std::shared_ptr<juce::OpenGLShaderProgram> credits_program;
    float scroll_phase = 0.0f;

    /** The knob value when the current press began; it names the undo step,
        which value_at_press cannot once a rate change has re-based it. */
    float value_before_press = 0.0f;

    /** The newest attempt to open the maker's web page, while its outcome
        is awaited; deleted with the window. */
    std::unique_ptr<korva::link_launch> web_page_launch;

private:
    bool is_knob (int item) const { return item >= 0 && item < knob_count; }
    /** The item under an event's position, which becomes the hovered one
        unless a press is in progress. */
    int item_at (const juce::MouseEvent& event);
    juce::RangedAudioParameter& parameter (int k) const;
    void set_parameter (int k, float normalised) const;
    /** The parameter tree records changes in the undo history on a timer;
        this records them now, in the transaction that is open. */
    void record_undo_steps() const;

    void drag_knob (const juce::MouseEvent& event);
    void drag_toggle (const juce::MouseEvent& event);
    void end_knob_gesture (const juce::MouseEvent* event);
    /** Asks the host, through the editor's host context, to show its menu
        for the knob's parameter at a screen point; nothing for other items
        or where the host offers no menus (the standalone program). */
    void show_host_menu (int item, juce::Point<int> screen_position);

    // Credits panel (KorvaAudioProcessorSettings_credits.cpp)
    bool shine_idle() const { return shine_progress <= -1.0f; }
    void start_shine();
    void step_shine();
    void open_web_page();
    void draw_credits();

    // Frame (KorvaAudioProcessorSettings_render.cpp)
    /** Draws the bound unit quad through the program's "coords" attribute. */
    static void draw_coords_quad (GLuint program);
    void draw_background();
    void draw_bars();
    void draw_labels();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvaAudioProcessorSettings)
};
