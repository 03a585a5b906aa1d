// The editor without its picture: the knob mirror, changes from other
// threads, the heartbeat, and the size it remembers.

#include "KorvaAudioProcessorEditor.h"
#include "processor_fixture.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// The processor is declared first, so it is destroyed after the editor that was made from it,
// whatever order a test ends in.
class Editor : public testing::Test
{
protected:
    std::unique_ptr<KorvaAudioProcessor> processor = std::make_unique<KorvaAudioProcessor>();
    std::unique_ptr<KorvaAudioProcessorEditor> editor;

    // Takes ownership of the editor. Call close() before opening again: createEditorIfNeeded hands
    // back the active editor while there is one, and resetting the pointer to the object it
    // already holds would delete it.
    KorvaAudioProcessorEditor& open()
    {
        editor.reset (dynamic_cast<KorvaAudioProcessorEditor*> (processor->createEditorIfNeeded()));
        return *editor;
    }

    // The processor is told while the editor still exists, so that it drops its active editor
    // before the object goes. The null check lets TearDown run after a test has already closed.
    void close()
    {
        if (editor != nullptr)
            processor->editorBeingDeleted (editor.get());
        editor.reset();
    }

    void TearDown() override { close(); }

    const knob& k (int index) { return editor->knobs[(size_t) index]; }
};

TEST_F (Editor, KnobsMirrorTheParameters)
{
    // Set before the editor exists, so the expectations below cover what it reads on opening, not
    // how it follows later changes.
    set_param (*processor, "hue", 0.25f);
    set_param (*processor, "xy", 1.0f);
    open();

    ASSERT_EQ (editor->knob_count, 10);
    // The table's order: the same index must address the knob, its spec and its live value.
    const char* ids[] = { "xy", "time", "timexy", "scale", "hold", "sync", "grid", "hue", "saturation", "value" };
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ (k (i).id, ids[i]);
        EXPECT_EQ (k (i).name, processor->table.specs[(size_t) i].name);
        EXPECT_FLOAT_EQ (k (i).value, processor->live.values[(size_t) i]);
        EXPECT_FLOAT_EQ (k (i).default_value, processor->table.specs[(size_t) i].default_value);
        EXPECT_EQ (k (i).is_toggle, processor->table.specs[(size_t) i].kind == kind_toggle);
    }
    EXPECT_FALSE (k (korva::p_time).visible);
    EXPECT_FALSE (k (korva::p_sync).visible);
    EXPECT_TRUE (k (korva::p_timexy).visible);
    EXPECT_EQ (k (korva::p_time).value_text, "20.9ms");
    EXPECT_EQ (k (korva::p_timexy).value_text, "3.83ms");
    EXPECT_EQ (k (korva::p_scale).value_text, "0dB");
    // Only hue was changed, so the other components are those that go with the default saturation
    // and value.
    EXPECT_EQ (editor->trace_colour, juce::Colour::fromHSV (0.25f, 0.9f, 1.0f, 1.0f));
}

TEST_F (Editor, ChangesUpdateVisibilityTextsAndColour)
{
    open();
    EXPECT_TRUE (k (korva::p_time).visible);
    EXPECT_TRUE (k (korva::p_sync).visible);
    EXPECT_FALSE (k (korva::p_timexy).visible);

    set_param (*processor, "xy", 1.0f);
    // No tick comes between the change and this check: a change made on this thread has to reach
    // the knobs at once.
    EXPECT_FALSE (k (korva::p_time).visible);
    EXPECT_FALSE (k (korva::p_sync).visible);
    EXPECT_TRUE (k (korva::p_timexy).visible);

    // Each time knob has its own formula, whatever the mode.
    set_param (*processor, "time", 0.5f);
    EXPECT_EQ (k (korva::p_time).value_text, "62.9ms");
    EXPECT_EQ (k (korva::p_timexy).value_text, "3.83ms");
    set_param (*processor, "timexy", 1.0f);
    EXPECT_EQ (k (korva::p_timexy).value_text, "134ms");
    EXPECT_EQ (k (korva::p_time).value_text, "62.9ms");
    set_param (*processor, "scale", 0.3f);
    EXPECT_EQ (k (korva::p_scale).value_text, "12dB");

    // Without saturation and at full brightness the colour is white whatever the hue.
    set_param (*processor, "saturation", 0.0f);
    EXPECT_EQ (editor->trace_colour, juce::Colours::white);
    set_param (*processor, "hold", 1.0f);
    EXPECT_FLOAT_EQ (k (korva::p_hold).value, 1.0f);
}

TEST_F (Editor, ChangesFromAnotherThreadWaitForTheNextTick)
{
    open();
    std::thread automation ([this] {
        set_param (*processor, "scale", 0.5f);
        set_param (*processor, "xy", 1.0f);
    });
    // Joined before the checks, so both changes have surely been made and an old value on the knob
    // means that it was held back.
    automation.join();

    EXPECT_FLOAT_EQ (k (korva::p_scale).value, 0.0f) << "not touched off the message thread";
    EXPECT_EQ (k (korva::p_scale).value_text, "0dB");
    editor->timerCallback();
    EXPECT_FLOAT_EQ (k (korva::p_scale).value, 0.5f);
    EXPECT_EQ (k (korva::p_scale).value_text, "20dB");
    EXPECT_TRUE (k (korva::p_timexy).visible);
}

TEST_F (Editor, TickKeepsTheCaptureAlive)
{
    open();
    processor->blocks_unread = 12345;
    editor->timerCallback();
    EXPECT_EQ (processor->blocks_unread.load(), 0);
}

TEST_F (Editor, OpensAtTheRememberedSizeAndRemembersResizes)
{
    open();
    editor->timer_tick(); // applies the display size
    // The default display is 400 high: 400 / 0.75 = 533.33, truncated to 533, and the 21 of the
    // strip below it make 421.
    EXPECT_EQ (editor->getWidth(), 533);
    EXPECT_EQ (editor->getHeight(), 421);

    editor->setSize (800, 621);
    // What is remembered is the display's height without the strip: 621 - 21 = 600.
    EXPECT_EQ (processor->editor_height.load(), 600);
    close();

    open();
    editor->timer_tick();
    // A new editor on the same processor knows only the stored height, so the width is worked out
    // again: 600 / 0.75 = 800.
    EXPECT_EQ (editor->display_width, 800);
    EXPECT_EQ (editor->display_height, 600);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 621);
    // The ratio is that of the whole editor, strip included: 800 / 621 is 1.288, not 4:3.
    EXPECT_NEAR (editor->getConstrainer()->getFixedAspectRatio(), 800.0 / 621.0, 0.002);
}

TEST_F (Editor, AnyStoredOrHostSetHeightOpensAtAUsableFourToThreeSize)
{
    // Opens the editor but leaves closing it to the caller. The text in what tells which case
    // failed.
    const auto expect_usable = [this] (const char* what) {
        open();
        editor->timer_tick();
        EXPECT_GE (editor->display_height, KorvaAudioProcessorEditor::min_display_height) << what;
        EXPECT_EQ (editor->display_width, (int) (editor->display_height / 0.75)) << what;
        EXPECT_EQ (editor->getHeight(), editor->display_height + KorvaAudioProcessorEditor::banner_height) << what;
        EXPECT_GT (editor->getConstrainer()->getFixedAspectRatio(), 1.0) << what;
    };

    for (int stored : { 0, -5, 21, 1000000000 })
    {
        processor->editor_height = stored; // as a state of an older or damaged version held it
        // The temporary string lives until the end of this statement, so the raw pointer stays
        // valid for the whole call.
        expect_usable (juce::String (stored).toRawUTF8());
        close();
    }

    // A host that sets a size with no room for the display.
    for (auto size : { juce::Point<int> (10, 10), juce::Point<int> (0, 0), juce::Point<int> (300, 21) })
    {
        open();
        // No tick has run yet, so the host's size arrives before the remembered one is applied. A
        // height of 21 is all strip and leaves the display nothing.
        editor->setSize (size.x, size.y);
        EXPECT_GE (processor->editor_height.load(), KorvaAudioProcessorEditor::min_display_height);
        EXPECT_GE (editor->display_width, 1);
        EXPECT_GE (editor->display_height, 1);
        close();
        expect_usable ("after a host's tiny size");
        close();
    }
}

TEST (EditorScale, KeepsItsSizeAtAnyUiScale)
{
    temp_home home;
    juce::StringPairArray values;
    values.set ("UIScale", "1.5");
    // Written before the processor and the editor are made, so that the scale is already there
    // when they look for it.
    home.write_settings (values);

    KorvaAudioProcessor processor;
    std::unique_ptr<KorvaAudioProcessorEditor> editor (
        dynamic_cast<KorvaAudioProcessorEditor*> (processor.createEditorIfNeeded()));
    // Several rounds, because a rounding error that feeds the next layout would show only as a
    // slow drift.
    for (int tick = 0; tick < 3; ++tick)
    {
        editor->timer_tick();
        editor->layout_pending = true; // as a change of rendering scale would ask
        editor->timer_tick();
        EXPECT_EQ (editor->getWidth(), 799) << "533 x 1.5, truncated";
        EXPECT_EQ (editor->getHeight(), 631) << "(400 + 21) x 1.5, floored";
    }
    // Worked back from the window, 631 / 1.5 - 21 is 399.67; truncating that would store 399 and
    // shrink the editor.
    EXPECT_EQ (processor.editor_height.load(), 400);

    editor->setSize (1200, 931); // a display of 800 x 600 UI units
    editor->layout_pending = true;
    editor->timer_tick();
    EXPECT_EQ (processor.editor_height.load(), 600);
    EXPECT_EQ (editor->getWidth(), 1200);
    processor.editorBeingDeleted (editor.get());
}

TEST (DisplayShape, KeepsTheDisplayAtFourToThreeAboveTheStrip)
{
    display_shape_constrainer shape;
    shape.setSizeLimits (200, 150, 20000, 20000);
    // The sizes expected below do not have this ratio (800 / 621 is 1.29): a ratio above zero only
    // keeps the shape locked, and 0.0 further down frees it.
    shape.setFixedAspectRatio (1.2);
    const juce::Rectangle<int> previous { 100, 100, 533, 421 };

    struct shape_case { int w, h; bool top, left, bottom, right; int expected_w, expected_h; };
    // For a right edge 800 x 0.75 + 21 = 621; for a bottom edge (481 - 21) / 0.75 = 613.33,
    // truncated to 613. The smallest display, 200 x 150, gives 200 x 171 with the strip.
    const shape_case cases[] = {
        { 800, 700, false, false, false, true, 800, 621 },  // right edge: width wins
        { 700, 621, false, false, true, false, 800, 621 },  // bottom edge: height wins
        { 533, 421, false, false, false, false, 533, 421 }, // set by the program: unchanged
        { 653, 481, false, false, true, false, 613, 481 },
        { 50, 50, false, false, false, true, 200, 171 },    // below the limits
        { 180, 60, false, false, true, false, 200, 171 },
    };
    for (auto& c : cases)
    {
        auto bounds = previous.withSize (c.w, c.h);
        shape.checkBounds (bounds, previous, {}, c.top, c.left, c.bottom, c.right);
        EXPECT_EQ (bounds.getWidth(), c.expected_w) << c.w << " x " << c.h;
        EXPECT_EQ (bounds.getHeight(), c.expected_h) << c.w << " x " << c.h;
    }

    // The fixed corner is 633, 521, so a result of 800 x 621 has to start at -167, -100 instead of
    // 100, 100.
    auto dragged_top_left = previous.withSize (800, 621);
    shape.checkBounds (dragged_top_left, previous, {}, true, true, false, false);
    EXPECT_EQ (dragged_top_left.getBottomRight(), previous.getBottomRight()) << "the opposite corner stays";

    shape.setFixedAspectRatio (0.0); // full screen: any shape
    auto free_bounds = previous.withSize (1000, 300);
    shape.checkBounds (free_bounds, previous, {}, false, false, false, true);
    EXPECT_EQ (free_bounds.getWidth(), 1000);
    EXPECT_EQ (free_bounds.getHeight(), 300);
}

TEST (EditorRightClick, DoesNothingInAPlugIn)
{
    KorvaAudioProcessor processor;
    std::unique_ptr<KorvaAudioProcessorEditor> editor (
        dynamic_cast<KorvaAudioProcessorEditor*> (processor.createEditorIfNeeded()));
    // Compared as well as the flag, because full screen goes with a ratio of 0.0.
    const auto ratio = editor->getConstrainer()->getFixedAspectRatio();
    juce::MouseEvent right (juce::Desktop::getInstance().getMainMouseSource(), {},
                            juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            editor.get(), editor.get(), juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false);
    editor->mouseDown (right);
    EXPECT_FALSE (editor->full_screen);
    EXPECT_EQ (editor->getConstrainer()->getFixedAspectRatio(), ratio);
    processor.editorBeingDeleted (editor.get());
}
} // namespace
