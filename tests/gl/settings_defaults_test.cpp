// "Save as default": released on its row it stores every knob, hidden ones
// too, in the per-user settings file and in the processor's descriptors;
// later double-clicks and new processors start from the stored values.
// Dragged off before the release it stores nothing.

#include "settings_fixture.h"

#include "korva_parameters.h"

namespace
{
constexpr int hue_row = 6, save_row = 9;

class SaveAsDefault : public settings_fixture
{
protected:
    juce::PropertiesFile& settings_file() { return *processor().user_props.getUserSettings(); }

    /** Values that differ from every built-in default; "timexy" is hidden. */
    void set_distinct_values()
    {
        const float values[] = { 0.0f, 0.3f, 0.7f, 0.25f, 1.0f, 0.0f, 0.0f, 0.1f, 0.35f, 0.8f };
        for (int i = 0; i < korva::param_total; ++i)
            set_value (korva::parameters[i].id, values[i]);
    }
};

TEST_F (SaveAsDefault, ReleasedOnItsRowStoresEveryKnob)
{
    set_distinct_values();
    open_settings();
    ASSERT_FALSE (k (korva::p_timexy).visible);
    const auto names = undo_names();

    move (row (save_row));
    press (row (save_row));
    EXPECT_FALSE (settings_file().containsKey ("scale")) << "the press alone saves nothing";
    release (row (save_row));

    // On disk at once, with no wait for the file's save delay.
    const auto on_disk = juce::parseXML (home.settings_file());
    ASSERT_NE (on_disk, nullptr) << "not written at the click";
    for (int i = 0; i < korva::param_total; ++i)
    {
        auto* entry = on_disk->getChildByAttribute ("name", korva::parameters[i].id);
        ASSERT_NE (entry, nullptr) << korva::parameters[i].id;
        EXPECT_NEAR (entry->getDoubleAttribute ("val"), k (i).value, 1e-6) << korva::parameters[i].id;
    }

    for (int i = 0; i < korva::param_total; ++i)
    {
        const juce::String id = korva::parameters[i].id;
        SCOPED_TRACE (id.toStdString());
        const float value = k (i).value;
        EXPECT_TRUE (settings_file().containsKey (id));
        EXPECT_NEAR (settings_file().getDoubleValue (id), value, 1e-6);
        EXPECT_EQ (k (i).default_value, value);
        EXPECT_EQ (processor().table.specs[(size_t) i].default_value, value);
    }
    EXPECT_EQ (undo_names(), names) << "saving is not an undo step";
    EXPECT_EQ (k (korva::p_scale).value, 0.25f) << "and changes no parameter";

    // A double-click resets to the saved value, not to the built-in one.
    set_value ("hue", 0.9f);
    move (row (hue_row));
    window->mouseDoubleClick (event (row (hue_row), {}, 2));
    EXPECT_FLOAT_EQ (k (korva::p_hue).value, 0.1f);

    // The file reaches the disk when the processor goes; a new processor
    // starts from it, and so does the next editor's reset.
    set_value ("hue", 0.9f);
    close_all();
    auto xml = juce::parseXML (home.settings_file());
    ASSERT_NE (xml, nullptr);
    for (int i = 0; i < korva::param_total; ++i)
        EXPECT_NE (xml->getChildByAttribute ("name", korva::parameters[i].id), nullptr) << korva::parameters[i].id;

    auto& fresh = processor();
    EXPECT_FLOAT_EQ (fresh.live.values[korva::p_timexy], 0.7f);
    EXPECT_FLOAT_EQ (fresh.live.values[korva::p_hue], 0.1f);
    EXPECT_FLOAT_EQ (fresh.programs[7].values[korva::p_value], 0.8f);
    EXPECT_FLOAT_EQ (fresh.table.specs[korva::p_saturation].default_value, 0.35f);
    open_settings();
    EXPECT_FLOAT_EQ (k (korva::p_scale).default_value, 0.25f);
}

TEST_F (SaveAsDefault, StoresRealUnitsOfTheKnobsRange)
{
    // Korva's own ranges are all 0 to 1; a knob with another range stores
    // minimum + value x (maximum - minimum), and keeps the normalised default.
    set_value ("hue", 0.25f);
    open_settings();
    auto& hue = editor->knobs[korva::p_hue];
    hue.min = -20.0f;
    hue.max = 20.0f;

    click (row (save_row));
    EXPECT_NEAR (settings_file().getDoubleValue ("hue"), -10.0, 1e-5);
    EXPECT_FLOAT_EQ (processor().table.specs[korva::p_hue].default_value, -10.0f);
    EXPECT_FLOAT_EQ (hue.default_value, 0.25f);
}

TEST_F (SaveAsDefault, DraggedOffBeforeTheReleaseStoresNothing)
{
    set_distinct_values();
    auto& w = open_settings();
    const float factory_hue = k (korva::p_hue).default_value;

    move (row (save_row));
    press (row (save_row));
    EXPECT_EQ (w.hover_item, KorvaAudioProcessorSettings::item_save_default);
    drag (row (2));
    EXPECT_EQ (w.hover_item, KorvaAudioProcessorSettings::item_none);
    release (row (2));
    for (int i = 0; i < korva::param_total; ++i)
        EXPECT_FALSE (settings_file().containsKey (korva::parameters[i].id)) << korva::parameters[i].id;
    EXPECT_EQ (k (korva::p_hue).default_value, factory_hue);

    // Dragged off and back on again, the release saves.
    move (row (save_row));
    press (row (save_row));
    drag (row (2));
    drag (row (save_row, 20.0f));
    EXPECT_EQ (w.hover_item, KorvaAudioProcessorSettings::item_save_default);
    release (row (save_row, 20.0f));
    EXPECT_NEAR (settings_file().getDoubleValue ("hue"), 0.1, 1e-6);
}
} // namespace
