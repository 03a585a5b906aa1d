// The UI scale from the settings file and the component size it gives: good
// values scale the window, anything unusable counts as missing, so the default
// applies and is written back; the drawing area follows set_display_size at
// the next tick.

#include "gl_fixture.h"

namespace
{
struct sizing_case
{
    const char* name;
    const char* stored;  // "UIScale" in the file; nullptr for no file entry
    int display_width, display_height;
    bool banner;
    int width, height;   // component size
    double scale_after;  // ui_scale_factor and the file's value afterwards
};

void PrintTo (const sizing_case& c, std::ostream* os) { *os << c.name; }

// A settings window with 10 rows is 200 x (24 x 10 + 54) UI units.
const sizing_case sizing_cases[] = {
    { "first_run", nullptr, 200, 294, false, 200, 294, 1.0 },
    { "scale_1_5", "1.5", 200, 294, false, 300, 441, 1.5 },
    { "scale_1_25_floors", "1.25", 200, 294, false, 250, 367, 1.25 },
    { "banner_adds_strip", "1", 533, 400, true, 533, 421, 1.0 },
    { "banner_scaled", "2", 533, 400, true, 1066, 842, 2.0 },
    { "smallest", "0.25", 200, 294, false, 50, 73, 0.25 },
    { "largest", "8", 200, 294, false, 1600, 2352, 8.0 },
    // Unusable values are treated as missing.
    { "word", "abc", 200, 294, false, 200, 294, 1.0 },
    { "zero", "0", 200, 294, false, 200, 294, 1.0 },
    { "negative", "-1.5", 200, 294, false, 200, 294, 1.0 },
    { "not_a_number", "nan", 200, 294, false, 200, 294, 1.0 },
    { "infinite", "inf", 200, 294, false, 200, 294, 1.0 },
    { "too_small", "0.1", 200, 294, false, 200, 294, 1.0 },
    { "too_large", "9", 200, 294, false, 200, 294, 1.0 },
    { "huge", "1e300", 200, 294, false, 200, 294, 1.0 },
};

class UiScaleSizing : public gl_fixture, public testing::WithParamInterface<sizing_case> {};

TEST_P (UiScaleSizing, ComponentSizeFollowsTheStoredScale)
{
    const auto& c = GetParam();
    if (c.stored != nullptr)
    {
        juce::StringPairArray values;
        values.set ("UIScale", c.stored);
        store_settings (values);
    }

    const gl_test_options options {
        .display_width = c.display_width,
        .display_height = c.display_height,
        .banner = c.banner
    };
    auto& w = make_window (options);

    EXPECT_EQ (w.getWidth(), c.width);
    EXPECT_EQ (w.getHeight(), c.height);
    EXPECT_EQ (w.ui_scale, (float) c.scale_after);
    EXPECT_EQ (processor().ui_scale_factor, c.scale_after);
    EXPECT_EQ (processor().user_props.getUserSettings()->getDoubleValue ("UIScale"), c.scale_after);
    if (c.banner)
        EXPECT_FLOAT_EQ (w.banner_share, std::floor (21.0f * w.ui_scale) / (float) c.height);
    else
        EXPECT_EQ (w.banner_share, 0.0f);

    // Closing the processor saves the file with the scale in force.
    close_window();
    dsp.reset();
    auto xml = juce::parseXML (home.settings_file());
    ASSERT_NE (xml, nullptr);
    auto* value = xml->getChildByAttribute ("name", "UIScale");
    ASSERT_NE (value, nullptr);
    EXPECT_EQ (value->getDoubleAttribute ("val"), c.scale_after);
}

INSTANTIATE_TEST_SUITE_P (Cases, UiScaleSizing, testing::ValuesIn (sizing_cases),
                          [] (const auto& test) { return std::string (test.param.name); });

TEST_F (gl_fixture, SetDisplaySizeWaitsForTheTickUnlessTheSizeIsCurrent)
{
    // A window that sizes itself later, like an editor with a stored size.
    const gl_test_options options { .display_width = 0, .display_height = 0, .banner = true, .ticking = false };
    auto& w = make_window (options);
    EXPECT_EQ (w.getBounds(), juce::Rectangle<int> (0, 0, 10, 10)) << "a zero display size must not be applied";
    EXPECT_EQ (w.banner_share, 0.0f);

    w.set_display_size (533, 400);
    EXPECT_EQ (w.getWidth(), 10);
    EXPECT_TRUE (w.layout_pending);
    w.timer_tick();
    EXPECT_FALSE (w.layout_pending);
    EXPECT_EQ (w.getWidth(), 533);
    EXPECT_EQ (w.getHeight(), 421);
    EXPECT_FLOAT_EQ (w.banner_share, 21.0f / 421.0f);

    // Resized by someone else: the current display size is applied at once.
    w.setSize (300, 300);
    w.set_display_size (533, 400);
    EXPECT_EQ (w.getWidth(), 533);
    EXPECT_EQ (w.getHeight(), 421);
    EXPECT_FALSE (w.layout_pending);
}

TEST_F (gl_fixture, LogicalTextRendererLaysOutInUiUnitsAtTheScaledDpi)
{
    juce::StringPairArray values;
    values.set ("UIScale", "1.5");
    store_settings (values);

    const gl_test_options options { .display_width = 200, .display_height = 294, .labels = true };
    auto& w = open_window (options);
    ASSERT_TRUE (run_until ([&] { return ! w.layout_pending && w.labels.width == 200; }))
        << "the layout pass did not reach the labels";

    EXPECT_EQ (w.getWidth(), 300);
    EXPECT_EQ (w.getHeight(), 441);
    EXPECT_EQ (w.labels.width, 200);
    EXPECT_EQ (w.labels.height, 294);
    EXPECT_FLOAT_EQ (w.labels.dpi, 1.5f * w.render_scale);
    EXPECT_EQ (w.render_scale, (float) w.context.getRenderingScale());
    // The built-in font lays out in component units and keeps plain sampling.
    EXPECT_EQ (w.text.width, 300);
    EXPECT_EQ (w.text.height, 441);
    EXPECT_EQ (w.text.dpi, 0.0f);
}
} // namespace
