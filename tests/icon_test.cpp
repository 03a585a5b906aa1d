// The application icon: the PNG files in assets/icons are exactly what the
// generator draws, and they show a teal pictogram on a transparent ground.

#include "korva_icon.h"

#include <gtest/gtest.h>

namespace
{
// The path starts at KORVA_SOURCE_DIR, so the result does not depend on the folder the test runs
// from. A missing or unreadable file gives an invalid image rather than an error, so callers check
// isValid() before they look at pixels.
juce::Image committed_icon (int size)
{
    const auto file = juce::File (KORVA_SOURCE_DIR).getChildFile ("assets/icons").getChildFile (korva::icon_file_name (size));
    return juce::ImageFileFormat::loadFrom (file);
}

TEST (Icon, CommittedFilesAreWhatTheGeneratorDraws)
{
    for (int size : korva::icon_sizes)
    {
        SCOPED_TRACE (size);
        const auto stored = committed_icon (size);
        ASSERT_TRUE (stored.isValid()) << "run: cmake --build build --target icons";
        ASSERT_EQ (stored.getWidth(), size);
        ASSERT_EQ (stored.getHeight(), size);
        // Through PNG and back, as the committed file went: the colours of
        // partly transparent pixels are stored unpremultiplied.
        juce::MemoryOutputStream png_bytes;
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (korva::draw_icon (size), png_bytes));
        const auto drawn = juce::ImageFileFormat::loadFrom (png_bytes.getData(), png_bytes.getDataSize());
        // Each comparison adds 0 or 1, so a changed icon reports one count of differing pixels
        // instead of a failure for each. The match is exact, with no tolerance.
        int different = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                different += stored.getPixelAt (x, y).getARGB() != drawn.getPixelAt (x, y).getARGB();
        EXPECT_EQ (different, 0);
    }
}

TEST (Icon, IsATealPictogramOnATransparentGround)
{
    for (int size : korva::icon_sizes)
    {
        SCOPED_TRACE (size);
        const auto icon = committed_icon (size);
        ASSERT_TRUE (icon.isValid());
        // The first pair is spelled out because the list's type is deduced from it; bare braces
        // give none.
        for (auto [x, y] : { std::pair { 0, 0 }, { size - 1, 0 }, { 0, size - 1 }, { size - 1, size - 1 } })
            EXPECT_EQ (icon.getPixelAt (x, y).getAlpha(), 0) << "corner " << x << "," << y;

        int opaque = 0;
        double hue_sum = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (const auto c = icon.getPixelAt (x, y); c.getAlpha() == 255)
                {
                    ++opaque;
                    hue_sum += c.getHue();
                }
        // Integer bounds: a size of 16 would need more than 256 / 6 = 42 opaque pixels and fewer
        // than 768 / 4 = 192.
        EXPECT_GT (opaque, size * size / 6) << "the pictogram fills a good part of the icon";
        EXPECT_LT (opaque, size * size * 3 / 4) << "and leaves the ground free around it";
        // JUCE gives hue as 0 to 1, hence the 360. The max avoids dividing by zero, since the
        // checks above do not stop the test.
        const double hue = hue_sum / std::max (1, opaque) * 360.0;
        EXPECT_GT (hue, 160.0) << "teal";
        EXPECT_LT (hue, 185.0) << "teal";
    }
}
} // namespace
