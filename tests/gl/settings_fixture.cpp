/*
 * Builds the processor, editor and settings window on demand, feeds the window hand-made mouse
 * events and takes everything down again. The window is reached either through the editor's own
 * toggle or as a probe put in its place. The mouse helpers share the position and time of the last
 * press, from which each event is made, so a drag or release belongs after a press.
 */
#include "settings_fixture.h"
#include "frame_support.h"

void settings_fixture::SetUp()
{
    // The real pointer stays out of the way of the windows, so that only the
    // events the test makes reach them.
    juce::Desktop::setMousePosition ({ 1270, 1010 });
}

void settings_fixture::TearDown()
{
    close_all();
}

// After close_all the next call makes a new processor, which is how a test imitates a restart.
KorvaAudioProcessor& settings_fixture::processor()
{
    if (dsp == nullptr)
        dsp = std::make_unique<KorvaAudioProcessor>();
    return *dsp;
}

KorvaAudioProcessorEditor& settings_fixture::open_editor()
{
    editor.reset (dynamic_cast<KorvaAudioProcessorEditor*> (processor().createEditorIfNeeded()));
    return *editor;
}

KorvaAudioProcessorSettings& settings_fixture::open_settings (bool wait_for_frame)
{
    open_editor().toggle_settings_window();
    window = processor().settings_window;
    if (wait_for_frame)
    {
        EXPECT_TRUE (run_until ([this] { return window->render_scale > 0.0f; })) << "no frame was drawn";
    }
    return *window;
}

settings_probe& settings_fixture::open_probe()
{
    auto& p = processor();
    open_editor();
    // The probe works on the editor's own knob array, so the editor has to be open first and
    // outlive it.
    probe = new settings_probe (p, editor->knob_count, editor->knobs.data());
    p.settings_window = probe;
    window = probe;
    next_frame();
    return *probe;
}

void settings_fixture::close_editor()
{
    if (editor == nullptr)
        return;
    // The processor must forget the editor before it is deleted, or it would go on holding a dead
    // pointer as its active editor.
    dsp->editorBeingDeleted (editor.get());
    editor.reset();
}

void settings_fixture::close_all()
{
    close_editor();
    // The safe pointer is null if the window went with the editor, and deleting null does nothing.
    delete window.getComponent();
    probe = nullptr;
    // The condition is never true, so this simply runs the message loop for 0.05 seconds while the
    // processor still exists.
    run_until ([] { return false; }, 0.05);
    dsp.reset();
}

bool settings_fixture::run_until (const std::function<bool()>& done, double seconds)
{
    return run_message_loop_until (done, seconds);
}

juce::Image settings_fixture::next_frame (int count)
{
    // Needs open_probe first. The target counts from now, so frames drawn earlier do not satisfy
    // the wait.
    const int target = probe->frame_count() + count;
    EXPECT_TRUE (run_until ([&] { return probe->frame_count() >= target; })) << "frames did not come";
    return probe->last_frame();
}

void settings_fixture::save (const juce::Image& image, const juce::String& name)
{
    auto file = juce::File::getCurrentWorkingDirectory().getChildFile ("settings-" + name + ".png");
    // A juce::FileOutputStream appends to an existing file, so an old picture has to go first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

juce::MouseEvent settings_fixture::event (juce::Point<float> position, juce::ModifierKeys mods, int clicks) const
{
    auto* w = window.getComponent();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                             w, w, juce::Time::getCurrentTime(), down_position, down_time, clicks,
                             position != down_position);
}

void settings_fixture::move (juce::Point<float> position)
{
    // Makes the position equal to the press position, so the event is not marked as dragged.
    down_position = position;
    window->mouseMove (event (position));
}

void settings_fixture::press (juce::Point<float> position, juce::ModifierKeys mods)
{
    down_position = position;
    down_time = juce::Time::getCurrentTime();
    window->mouseDown (event (position, mods.withFlags (juce::ModifierKeys::leftButtonModifier)));
}

void settings_fixture::drag (juce::Point<float> position, juce::ModifierKeys mods)
{
    window->mouseDrag (event (position, mods.withFlags (juce::ModifierKeys::leftButtonModifier)));
}

void settings_fixture::release (juce::Point<float> position, juce::ModifierKeys mods)
{
    window->mouseUp (event (position, mods));
}

void settings_fixture::click (juce::Point<float> position)
{
    move (position);
    press (position);
    release (position);
}

// Does not use press, which would add the left button to the modifiers; move has already set the
// press position.
void settings_fixture::right_click (juce::Point<float> position)
{
    const juce::ModifierKeys right { juce::ModifierKeys::rightButtonModifier };
    move (position);
    down_time = juce::Time::getCurrentTime();
    window->mouseDown (event (position, right));
    window->mouseUp (event (position, right));
}
