// The settings window as drawn, read back from the virtual display: bars
// filled to their values, label letters blue-violet over the filled part and
// white elsewhere, the bold label under the pointer, the pressed "Save as
// default", the credits logo and its shine, and the window at a UI scale of
// 1.5. Every frame checked is written into the build folder.

#include "settings_fixture.h"

#include "korva_images.h"
#include "korva_parameters.h"
#include "pixel_checks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace
{
// Rows with "xy" off ("timexy" hidden).
constexpr int scale_row = 2, hold_row = 3, sync_row = 4, hue_row = 6, saturation_row = 7, value_row = 8, save_row = 9;

const juce::Colour white { (juce::uint8) 255, (juce::uint8) 255, (juce::uint8) 255 };
const juce::Colour blue_violet { (juce::uint8) 99, (juce::uint8) 99, (juce::uint8) 156 };

bool whitish (juce::Colour c) { return near (c, white, 3); }

/** Differences between a label glyph cell and the glyph in ink, bold (one
    texel thicker to the right) or not; paper pixels only have to be told
    apart from the ink: white bar under blue-violet letters, the background
    under white ones. Bold samples one texel to the left in the font image,
    so a cell's first column takes the last column of the cell before it
    there, the glyph of the byte one lower. */
std::string label_glyph_mismatch (const juce::Image& frame, char ch, int left, int top, juce::Colour ink, bool bold)
{
    const int byte = (unsigned char) ch;
    std::ostringstream out;
    int wrong = 0;
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 8; ++dx)
        {
            const bool left_ink = dx > 0 ? glyph_ink (byte, dx - 1, dy) : glyph_ink (byte - 1, 7, dy);
            const bool has_ink = glyph_ink (byte, dx, dy) || (bold && left_ink);
            const auto seen = frame.getPixelAt (left + dx, top + dy);
            const bool ok = has_ink ? near (seen, ink, 3) : ! near (seen, ink, 40);
            if (! ok && wrong++ < 3)
                out << " (" << left + dx << "," << top + dy << ") " << seen.toDisplayString (false)
                    << (has_ink ? " should be ink" : " should be paper");
        }
    if (wrong == 0)
        return {};
    return "'" + std::string (1, ch) + "' at " + std::to_string (left) + "," + std::to_string (top) + ": "
           + std::to_string (wrong) + " wrong" + out.str();
}

/** Checks the characters [first, first + count) of a label drawn from x 4. */
void expect_label (const juce::Image& frame, const juce::String& label, int row, int first, int count,
                   juce::Colour ink, bool bold)
{
    for (int i = first; i < first + count; ++i)
        EXPECT_EQ (label_glyph_mismatch (frame, (char) label[i], 4 + 8 * i, 24 * row + 4, ink, bold), "")
            << "row " << row << " char " << i;
}

/** Differences between the credits panel at (left, top) and the logo mask:
    full ink white, no ink not white. */
std::string credits_mismatch (const juce::Image& frame, int left, int top)
{
    const auto logo = juce::ImageCache::getFromMemory (korva_images::credits_png, korva_images::credits_pngSize);
    int wrong = 0, inked = 0;
    for (int y = 0; y < logo.getHeight(); ++y)
        for (int x = 0; x < logo.getWidth(); ++x)
        {
            const int mask = logo.getPixelAt (x, y).getRed();
            const auto seen = frame.getPixelAt (left + x, top + y);
            if (mask == 255)
                wrong += whitish (seen) ? 0 : 1, ++inked;
            else if (mask == 0)
                wrong += near (seen, white, 40) ? 1 : 0;
        }
    if (inked < 300)
        return "the logo has only " + std::to_string (inked) + " full pixels";
    return wrong == 0 ? std::string() : std::to_string (wrong) + " pixels differ from the logo";
}

class SettingsPicture : public settings_fixture {};

TEST_F (SettingsPicture, BarsFillToTheirValuesAndLettersChangeColourWithTheFill)
{
    set_value ("scale", 0.0f);
    set_value ("hue", 0.5f);
    set_value ("saturation", 0.25f);
    set_value ("value", 1.0f);
    set_value ("hold", 0.0f);
    set_value ("sync", 1.0f);
    auto& w = open_probe();
    ASSERT_EQ (w.getWidth(), 200);
    const auto frame = next_frame (2);
    save (frame, "bars");

    // Value 0: the outline only, and white letters.
    const int scale_top = 24 * scale_row;
    EXPECT_TRUE (whitish (frame.getPixelAt (150, scale_top + 2))) << "top rim";
    EXPECT_TRUE (whitish (frame.getPixelAt (150, scale_top + 21))) << "bottom rim";
    EXPECT_FALSE (near (frame.getPixelAt (150, scale_top + 12), white, 60)) << "empty inside";
    EXPECT_FALSE (near (frame.getPixelAt (30, scale_top + 3), white, 60)) << "empty on the left too";
    expect_label (frame, " Scale: 0dB", scale_row, 1, 10, white, false);

    // Value 0.5: the left half solid (up to x 100), the right half empty.
    const int hue_top = 24 * hue_row;
    EXPECT_TRUE (whitish (frame.getPixelAt (96, hue_top + 3)));
    EXPECT_TRUE (whitish (frame.getPixelAt (90, hue_top + 12)));
    EXPECT_FALSE (near (frame.getPixelAt (104, hue_top + 3), white, 60));
    EXPECT_FALSE (near (frame.getPixelAt (150, hue_top + 12), white, 60));
    expect_label (frame, " Hue: 0.5", hue_row, 1, 8, blue_violet, false);

    // Value 0.25: the fill ends near x 51; "Satu" stands on the bar in
    // blue-violet, "ation: 0.25" beyond it in white.
    expect_label (frame, " Saturation: 0.25", saturation_row, 1, 4, blue_violet, false);
    expect_label (frame, " Saturation: 0.25", saturation_row, 6, 11, white, false);

    // Value 1: solid to the right end, blue-violet letters.
    const int value_top = 24 * value_row;
    EXPECT_TRUE (whitish (frame.getPixelAt (150, value_top + 12)));
    EXPECT_TRUE (whitish (frame.getPixelAt (190, value_top + 12)));
    expect_label (frame, " Value: 1", value_row, 1, 8, blue_violet, false);

    // Toggles: on is solid with "On", off an outline with "Off".
    EXPECT_TRUE (whitish (frame.getPixelAt (150, 24 * sync_row + 12)));
    expect_label (frame, " Sync: On", sync_row, 1, 8, blue_violet, false);
    EXPECT_FALSE (near (frame.getPixelAt (150, 24 * hold_row + 12), white, 60));
    expect_label (frame, " Hold: Off", hold_row, 1, 9, white, false);

    // Between the rows and around the bars the background tile shows.
    EXPECT_TRUE (near (frame.getPixelAt (100, 24 * save_row + 28), blue_violet, 45));
}

TEST_F (SettingsPicture, OnlyTheLabelUnderThePointerIsBold)
{
    set_value ("saturation", 0.0f);
    set_value ("value", 0.0f);
    open_probe();

    move (row (saturation_row));
    auto frame = next_frame (2);
    save (frame, "hover-saturation");
    expect_label (frame, " Saturation: 0", saturation_row, 1, 13, white, true);
    expect_label (frame, " Value: 0", value_row, 1, 8, white, false);

    move (row (value_row, 150.0f));
    frame = next_frame (2);
    save (frame, "hover-value");
    expect_label (frame, " Saturation: 0", saturation_row, 1, 13, white, false);
    expect_label (frame, " Value: 0", value_row, 1, 8, white, true);
}

TEST_F (SettingsPicture, PressedSaveAsDefaultIsSolidWithBlueVioletText)
{
    open_probe();
    const int top = 24 * save_row;
    const juce::String text = "Save as default";
    const int left = 100 - 4 * text.length();

    auto expect_text = [&] (const juce::Image& frame, juce::Colour ink, bool bold) {
        for (int i = 0; i < text.length(); ++i)
            EXPECT_EQ (label_glyph_mismatch (frame, (char) text[i], left + 8 * i, top + 4, ink, bold), "") << i;
    };

    auto frame = next_frame (2);
    save (frame, "save-idle");
    EXPECT_TRUE (whitish (frame.getPixelAt (30, top + 2)));
    EXPECT_FALSE (near (frame.getPixelAt (30, top + 12), white, 60));
    expect_text (frame, white, false);

    move (row (save_row));
    press (row (save_row));
    frame = next_frame (2);
    save (frame, "save-pressed");
    EXPECT_TRUE (whitish (frame.getPixelAt (30, top + 12)));
    EXPECT_TRUE (whitish (frame.getPixelAt (180, top + 12)));
    expect_text (frame, blue_violet, true);

    // Dragged off while pressed: an outline again, the text thin and white.
    drag (row (2));
    frame = next_frame (2);
    save (frame, "save-dragged-off");
    EXPECT_FALSE (near (frame.getPixelAt (30, top + 12), white, 60));
    expect_text (frame, white, false);
    release (row (2));
}

TEST_F (SettingsPicture, CreditsLogoSitsAtTheBottomCentreAndTheShineSweepsIt)
{
    auto& w = open_probe();
    auto frame = next_frame (2);
    save (frame, "credits");
    // 148 x 46, centred, its bottom 2 units above the window's.
    EXPECT_EQ (credits_mismatch (frame, 100 - 74, w.getHeight() - 48), "");

    // The band darkens logo pixels to 70 % grey; it moves from left to right.
    const auto logo = juce::ImageCache::getFromMemory (korva_images::credits_png, korva_images::credits_pngSize);
    // The shine steps at every tick and frames are paced by their cost, so
    // one sweep may show the band in a single frame on a slow renderer: the
    // pointer leaves the logo and comes back, starting the sweep again,
    // until frames have shown the band at places more than 40 units apart.
    std::map<float, float> band_centre_at; // by the shine's progress in the frame
    const auto band_centre = [&] (const juce::Image& image) -> std::optional<float> {
        double sum = 0;
        int grey = 0;
        for (int y = 0; y < logo.getHeight(); ++y)
            for (int x = 0; x < logo.getWidth(); ++x)
                if (logo.getPixelAt (x, y).getRed() == 255 && near (image.getPixelAt (26 + x, w.getHeight() - 48 + y),
                                                                      juce::Colour::greyLevel (0.7f), 3))
                    sum += x, ++grey;
        return grey > 20 ? std::optional<float> ((float) (sum / grey)) : std::nullopt;
    };
    const auto spread = [&] {
        float low = 1e9f, high = -1e9f;
        for (const auto& [progress, centre] : band_centre_at)
            low = std::min (low, centre), high = std::max (high, centre);
        return high - low;
    };
    const auto shine_idle = [&] { return w.shine_progress <= -1.0f; };
    run_until ([&] {
        if (shine_idle())
        {
            move ({ 100.0f, 10.0f });
            move ({ 100.0f, 270.0f });
            EXPECT_FALSE (shine_idle()) << "the pointer on the logo starts the shine";
        }
        const auto [image, progress] = probe->last_frame_and_state();
        if (const auto centre = band_centre (image); centre && progress > -1.0f && ! band_centre_at.contains (progress))
        {
            band_centre_at[progress] = *centre;
            if (band_centre_at.size() == 2)
                save (image, "credits-shine");
        }
        return band_centre_at.size() >= 2 && spread() > 40.0f;
    });
    ASSERT_GE (band_centre_at.size(), 2u) << "the band was seen in too few frames";
    EXPECT_GT (spread(), 40.0f);
    // From left to right: the further the shine has gone (the lower its
    // progress), the further right the band.
    std::vector<float> left_to_right;
    for (auto it = band_centre_at.rbegin(); it != band_centre_at.rend(); ++it)
        left_to_right.push_back (it->second);
    EXPECT_TRUE (std::is_sorted (left_to_right.begin(), left_to_right.end()));

    ASSERT_TRUE (run_until (shine_idle)) << "the sweep ends";
    frame = next_frame (2);
    EXPECT_EQ (credits_mismatch (frame, 26, w.getHeight() - 48), "") << "all white again after the sweep";
}

TEST_F (SettingsPicture, AtUiScaleOneAndAHalfRowsKeepTheirSize)
{
    juce::StringPairArray values;
    values.set ("UIScale", "1.5");
    home.write_settings (values);
    set_value ("time", 0.0f);
    auto& w = open_probe();
    ASSERT_EQ (w.getWidth(), 300);
    ASSERT_EQ (w.getHeight(), 441);
    const auto frame = next_frame (3);
    save (frame, "scale-1.5");
    ASSERT_EQ (frame.getWidth(), 300);
    ASSERT_EQ (frame.getHeight(), 441);

    // Rows 24 units apart, bars 20 high, stretched to the width.
    for (int row_index : { 0, 1, save_row })
    {
        const int top = 24 * row_index;
        EXPECT_TRUE (whitish (frame.getPixelAt (150, top + 2))) << row_index;
        EXPECT_TRUE (whitish (frame.getPixelAt (150, top + 21))) << row_index;
        EXPECT_FALSE (near (frame.getPixelAt (260, top + 12), white, 60)) << row_index;
        EXPECT_TRUE (whitish (frame.getPixelAt (297, top + 12))) << "right end, row " << row_index;
        EXPECT_FALSE (near (frame.getPixelAt (290, top + 12), white, 60)) << row_index;
    }
    // Letters keep their 8 x 16 cells.
    expect_label (frame, " Time: " + k (korva::p_time).value_text, 1, 1, 5, white, false);
    EXPECT_EQ (label_glyph_mismatch (frame, 'S', 150 - 60, 24 * save_row + 4, white, false), "");
    // The space above the panel grows; the panel keeps its size.
    EXPECT_TRUE (near (frame.getPixelAt (150, 300), blue_violet, 45));
    EXPECT_EQ (credits_mismatch (frame, 150 - 74, 441 - 48), "");
}
} // namespace
