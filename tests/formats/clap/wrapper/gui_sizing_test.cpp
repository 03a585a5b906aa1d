// The wrapper's editor window on stand-in editors shaped like Korva's: a 4:3
// display with a 21-pixel banner strip, resizable with a fixed aspect ratio
// within 200 × 150 … 20000 × 20000 through its constrainer; and one of a
// fixed size. Sizes are what a host sees (physical pixels). Needs a display.

#include "clap_gui.h"
#include "quiet_processor.h"

#include <gtest/gtest.h>

namespace
{
using korva::clap::editor_window;

// The size is set last, when limits and ratio are in place, and it satisfies both. JUCE expects an
// editor to have its size by the end of its constructor.
class scope_like_editor : public juce::AudioProcessorEditor
{
public:
    explicit scope_like_editor (juce::AudioProcessor& p) : AudioProcessorEditor (p)
    {
        // The host may resize the editor; the second argument leaves out JUCE's own corner
        // resizer.
        setResizable (true, false);
        setResizeLimits (200, 150, 20000, 20000);
        getConstrainer()->setFixedAspectRatio (533.0 / 421.0);
        setSize (533, 421);
    }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkcyan); }
};

class fixed_editor : public juce::AudioProcessorEditor
{
public:
    explicit fixed_editor (juce::AudioProcessor& p) : AudioProcessorEditor (p) { setSize (300, 200); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::grey); }
};

class editor_maker : public quiet_processor<juce::AudioProcessor>
{
public:
    explicit editor_maker (bool resizable_) : resizable (resizable_) {}
    bool hasEditor() const override { return true; }
    // The caller takes ownership of the new editor, as JUCE's createEditor requires.
    juce::AudioProcessorEditor* createEditor() override
    {
        if (resizable)
            return new scope_like_editor (*this);
        return new fixed_editor (*this);
    }

private:
    bool resizable;
};

// A host that agrees to each resize request and notes it, but does not call set_size in return.
// Its own address goes into host_data, so the object must not be copied or moved once it has been
// handed out.
struct resize_recorder
{
    resize_recorder()
    {
        host.host_data = this;
        gui.request_resize = [] (const clap_host* h, uint32_t w, uint32_t height) {
            static_cast<resize_recorder*> (h->host_data)->requests.emplace_back (w, height);
            return true;
        };
    }
    clap_host host {};
    clap_host_gui gui {};
    std::vector<std::pair<uint32_t, uint32_t>> requests;
};

using size = std::pair<uint32_t, uint32_t>;

class WrapperGuiSizing : public testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on an
    // existing window at scale 1, where physical pixels equal editor pixels.
    void SetUp() override
    {
        ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "run under tests/support/with-xvfb";
        ASSERT_TRUE (window.create (CLAP_WINDOW_API_X11, false));
        ASSERT_TRUE (window.set_scale (1.0));
    }

    size current() const
    {
        uint32_t w = 0, h = 0;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE (window.get_size (&w, &h));
        return { w, h };
    }

    size adjusted (uint32_t w, uint32_t h) const
    {
        EXPECT_TRUE (window.adjust_size (&w, &h));
        return { w, h };
    }

    editor_maker processor { true };
    resize_recorder recorder;
    // Declared last because it is built from the processor and the recorder; it is therefore
    // destroyed before them.
    editor_window window { processor, &recorder.host, &recorder.gui, true };
};

TEST_F (WrapperGuiSizing, HintsFollowTheEditorsConstrainer)
{
    EXPECT_EQ (current(), size (533, 421));
    EXPECT_TRUE (window.can_resize());
    clap_gui_resize_hints hints {};
    ASSERT_TRUE (window.get_resize_hints (&hints));
    EXPECT_TRUE (hints.can_resize_horizontally);
    EXPECT_TRUE (hints.can_resize_vertically);
    EXPECT_TRUE (hints.preserve_aspect_ratio);
    // 421 is prime and does not divide 533, so the ratio cannot be reduced further.
    EXPECT_EQ (hints.aspect_ratio_width, 533u);
    EXPECT_EQ (hints.aspect_ratio_height, 421u);
}

struct adjust_case
{
    double scale;
    size asked, expected;
};

TEST_F (WrapperGuiSizing, AdjustedSizesKeepTheAspectWithinTheAskedSizeAndTheLimits)
{
    // The height is the width times 421/533, rounded: 1000 gives 789.87, so 790. For 2000 x 500
    // the height decides, as 500 times 533/421 is 633. For 100 x 100 the smallest width of 200
    // gives 158, already above the minimum height of 150. At scale 2 the limits double, so that
    // smallest size becomes 400 x 316.
    const adjust_case cases[] = {
        { 1.0, { 1000, 1000 }, { 1000, 790 } },   // limited by the width
        { 1.0, { 2000, 500 }, { 633, 500 } },     // limited by the height
        { 1.0, { 1066, 842 }, { 1066, 842 } },    // already right
        { 1.0, { 100, 100 }, { 200, 158 } },      // below the smallest size
        { 1.0, { 30000, 30000 }, { 20000, 15797 } }, // above the largest
        { 2.0, { 1000, 1000 }, { 1000, 790 } },
        { 2.0, { 300, 300 }, { 400, 316 } },      // the smallest size, in physical pixels
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE (window.set_scale (c.scale));
        EXPECT_EQ (adjusted (c.asked.first, c.asked.second), c.expected)
            << c.asked.first << " x " << c.asked.second << " at scale " << c.scale;
    }
}

TEST_F (WrapperGuiSizing, SetSizeResizesTheEditorAndTheEditorsOwnResizeIsAskedFor)
{
    // 800 x 800 becomes 800 x 632, a size the constrainer accepts, so set_size can take it
    // exactly.
    const auto wanted = adjusted (800, 800);
    EXPECT_TRUE (window.set_size (wanted.first, wanted.second));
    EXPECT_EQ (current(), wanted);
    auto* editor = processor.getActiveEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), (int) wanted.first);
    EXPECT_TRUE (recorder.requests.empty()) << "the host's own resize is not asked back";

    // At scale 2 the editor's pixels count twice towards the host.
    ASSERT_TRUE (window.set_scale (2.0));
    // Drops any request that the change of scale may have caused, so that only the editor's own
    // resize is counted.
    recorder.requests.clear();
    editor->setSize (400, 316);
    EXPECT_EQ (recorder.requests, (std::vector<size> { { 800, 632 } }));
    EXPECT_EQ (current(), size (800, 632));

    // A size the constrainer does not allow is not taken as asked: the
    // editor takes the nearest size it allows.
    EXPECT_FALSE (window.set_size (1000, 100));
    // The request was 500 x 50 in editor pixels, below the minimum height. The size taken is
    // checked by ratio and lower bound rather than by exact numbers, with a tolerance for rounding
    // to whole pixels.
    const auto taken = current();
    EXPECT_NEAR ((double) taken.first / taken.second, 533.0 / 421.0, 0.01);
    EXPECT_GE (taken.second, 300u) << "at least 150 editor pixels at scale 2";
}

TEST (WrapperGuiFixedSize, AFixedEditorCannotBeResized)
{
    ASSERT_NE (std::getenv ("DISPLAY"), nullptr);
    // Built by hand because the fixture's processor makes the resizable editor.
    editor_maker processor { false };
    resize_recorder recorder;
    editor_window window { processor, &recorder.host, &recorder.gui, true };
    ASSERT_TRUE (window.create (CLAP_WINDOW_API_X11, false));

    EXPECT_FALSE (window.can_resize());
    clap_gui_resize_hints hints {};
    EXPECT_FALSE (window.get_resize_hints (&hints));
    uint32_t w = 500, h = 500;
    EXPECT_FALSE (window.adjust_size (&w, &h));
    // Asking for the size it already has succeeds; any other is refused and, as the last check
    // shows, leaves the window at 300 x 200.
    EXPECT_TRUE (window.set_size (300, 200));
    EXPECT_FALSE (window.set_size (310, 200));
    uint32_t now_w = 0, now_h = 0;
    window.get_size (&now_w, &now_h);
    EXPECT_EQ (size (now_w, now_h), size (300, 200));
}

TEST (WrapperGuiRatio, AspectRatiosBecomeSmallWholeNumbers)
{
    // Ratios need not come back exactly: 355/113 differs from pi by less than 0.000001. Zero,
    // negative and NaN ratios have no meaningful fraction and fall back to 1:1.
    const std::pair<double, size> cases[] = {
        { 4.0 / 3.0, { 4, 3 } },     { 16.0 / 9.0, { 16, 9 } }, { 533.0 / 421.0, { 533, 421 } },
        { 0.75, { 3, 4 } },          { 1.0, { 1, 1 } },         { 3.14159265358979, { 355, 113 } },
        { 0.0, { 1, 1 } },           { -2.0, { 1, 1 } },        { std::nan (""), { 1, 1 } },
    };
    for (const auto& [ratio, expected] : cases)
        EXPECT_EQ (editor_window::whole_ratio (ratio), expected) << ratio;
}
} // namespace
