/*
 * Embeds the processor's JUCE editor in a window the host supplies, converting between the host's
 * physical pixels and JUCE's logical ones. A holder component owns the editor and follows its
 * scaled size, and editor_window answers the host's size questions from the holder. Host sizes
 * pass through to_logical and the editor's constrainer, while resizes the editor makes itself go
 * out through request_resize. Nearly everything needs a successful create first; set_scale may
 * come earlier, and its value is kept for the next editor.
 */
#include "clap_gui.h"
#include "freed_memory.h"

#include <cmath>
#include <functional>
#include <tuple>

namespace korva::clap
{
// The editor's parent component. `fitting` and `host_resizing` mark size changes begun here or by
// the host, so that the listener reports only those the editor makes by itself.
class editor_window::holder : public juce::Component, private juce::ComponentListener
{
public:
    holder (juce::AudioProcessor& processor_, std::function<void()> on_editor_resized_)
        : processor (processor_), on_editor_resized (std::move (on_editor_resized_))
    {
        setOpaque (true);
        editor.reset (processor.createEditorIfNeeded());
        // The holder then stays without an editor, and create() discards it before any method that
        // needs one is called.
        if (editor == nullptr)
            return;
        addAndMakeVisible (*editor);
        editor->addComponentListener (this);
        fit();
    }

    ~holder() override
    {
        if (editor == nullptr)
            return;
        // The listener goes first, so nothing is reported during teardown. The processor keeps a
        // pointer to its active editor and has to be told before the editor is deleted.
        editor->removeComponentListener (this);
        processor.editorBeingDeleted (editor.get());
        editor = nullptr;
    }

    juce::AudioProcessorEditor* get_editor() const { return editor.get(); }

    /** A size of this component as the editor's own (untransformed) size. */
    juce::Rectangle<int> editor_size_for (int width, int height) const
    {
        // Converting through the component undoes the editor's scale transform: at a factor of
        // 1.5, a holder of 900 x 600 gives an editor size of 600 x 400.
        return editor->getLocalArea (this, juce::Rectangle<float> ((float) width, (float) height))
            .toNearestInt()
            .withPosition (0, 0);
    }

    /** The editor's own size as a size of this component. */
    juce::Rectangle<int> holder_size_for (juce::Rectangle<int> editor_bounds) const
    {
        return getLocalArea (editor.get(), editor_bounds.toFloat().withPosition (0, 0)).toNearestInt().withPosition (0, 0);
    }

    /** Takes the editor's size. */
    void fit()
    {
        const juce::ScopedValueSetter<bool> scope (fitting, true);
        editor->setTopLeftPosition (0, 0);
        const auto area = holder_size_for (editor->getLocalBounds());
        setSize (std::max (1, area.getWidth()), std::max (1, area.getHeight()));
    }

    /** The host resizes: the editor takes the size as its constrainer allows. */
    void resize_editor (int width, int height)
    {
        // Stays set through fit() as well, so a size the host asked for is not sent back to it as
        // a new request.
        const juce::ScopedValueSetter<bool> scope (host_resizing, true);
        editor->setBoundsConstrained (editor_size_for (width, height));
        // The constrainer may have settled on another size, so the holder follows the editor and
        // not the host's numbers.
        fit();
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

private:
    void componentMovedOrResized (juce::Component&, bool, bool was_resized) override
    {
        if (! was_resized || host_resizing || fitting)
            return;
        fit();
        on_editor_resized();
    }

    juce::AudioProcessor& processor;
    std::function<void()> on_editor_resized;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    bool host_resizing = false;
    bool fitting = false;
};

editor_window::editor_window (juce::AudioProcessor& processor_, const clap_host* host_, const clap_host_gui* host_gui_,
                              bool embeddable_)
    : processor (processor_), host (host_), host_gui (host_gui_), embeddable (embeddable_)
{
}

editor_window::~editor_window()
{
    destroy();
}

bool editor_window::create (const char* api, bool is_floating)
{
    // A second create without a destroy fails and leaves the open editor alone.
    if (window != nullptr || ! embeddable || ! supports (api, is_floating))
        return false;

    // Capturing `this` is sound because this object owns the holder and destroys it first.
    window = std::make_unique<holder> (processor, [this] { editor_resized_itself(); });
    if (window->get_editor() == nullptr)
    {
        window = nullptr;
        return false;
    }
    platform = make_platform_part();
    // The host may have given its scale before this, and host_scale also outlives destroy(), so a
    // new editor starts at the last scale given.
    apply_scale();
    return true;
}

void editor_window::destroy()
{
    if (window == nullptr)
        return;
    // The window goes first, so the platform part still exists while the editor is torn down.
    // Memory is given back once both are gone.
    window = nullptr;
    platform = nullptr;
    give_back_freed_memory();
}

double editor_window::platform_scale() const
{
    if (window != nullptr)
        if (auto* peer = window->getPeer())
            return peer->getPlatformScaleFactor();

    // Without a peer, the primary display stands in until set_parent applies the scale again. The
    // display's scale includes JUCE's global factor, which is divided out: 3.0 with a global
    // factor of 2 gives 1.5.
    auto& desktop = juce::Desktop::getInstance();
    if (auto* display = desktop.getDisplays().getPrimaryDisplay())
        return display->scale / desktop.getGlobalScaleFactor();
    return 1.0;
}

int editor_window::to_physical (int logical) const
{
    return juce::roundToInt (logical * platform_scale());
}

int editor_window::to_logical (uint32_t physical) const
{
    // At least 1, so a host size of 0 does not become an empty component. Rounding can shift a
    // size: at scale 1.5, 901 becomes 601, which to_physical turns into 902.
    return std::max (1, juce::roundToInt (physical / platform_scale()));
}

void editor_window::apply_scale()
{
    // set_scale refuses values of zero or less, so one here means that the host has given no
    // scale.
    if (window == nullptr || host_scale <= 0.0)
        return;
    // JUCE already applies the platform's scale, so the editor gets only the remainder: a host
    // scale of 3 on a platform scale of 1.5 gives a factor of 2.
    window->get_editor()->setScaleFactor ((float) (host_scale / platform_scale()));
    window->fit();
}

bool editor_window::set_scale (double scale)
{
    if (! std::isfinite (scale) || scale <= 0.0)
        return false;
    host_scale = scale;
    apply_scale();
    return true;
}

bool editor_window::get_size (uint32_t* width, uint32_t* height) const
{
    if (window == nullptr || width == nullptr || height == nullptr)
        return false;
    *width = (uint32_t) to_physical (window->getWidth());
    *height = (uint32_t) to_physical (window->getHeight());
    return true;
}

bool editor_window::can_resize() const
{
    return window != nullptr && window->get_editor()->isResizable();
}

std::pair<uint32_t, uint32_t> editor_window::whole_ratio (double ratio)
{
    if (! std::isfinite (ratio) || ratio <= 0.0)
        return { 1, 1 };

    // Convergents of the continued fraction of the ratio, until one is
    // within a millionth of it or the terms grow too large for a host.
    uint64_t w_before = 1, h_before = 0;
    // For 2.25 this starts at 2/1; the rest of 0.25 gives x = 4, and the next convergent is (4 * 2
    // + 1) / (4 * 1 + 0) = 9/4, an exact match.
    uint64_t w = (uint64_t) std::floor (ratio), h = 1;
    std::pair<uint32_t, uint32_t> best { (uint32_t) std::max<uint64_t> (w, 1), 1 };
    double x = ratio;
    for (int i = 0; i < 32; ++i)
    {
        // A ratio below 1 starts with w at 0, which is no usable width, so `best` waits a step:
        // 0.5 goes from 0/1 to 1/2.
        if (w > 0)
        {
            best = { (uint32_t) w, (uint32_t) h };
            if (std::abs ((double) w / (double) h - ratio) <= ratio * 1e-6)
                break;
        }
        const double rest = x - std::floor (x);
        // x is as good as whole and the fraction ends here. This also keeps the division below
        // from growing past 1e12.
        if (rest < 1e-12)
            break;
        x = 1.0 / rest;
        const auto a = (uint64_t) std::floor (x);
        const auto w_next = a * w + w_before, h_next = a * h + h_before;
        if (w_next > 100000 || h_next > 100000)
            break;
        w_before = w;
        h_before = h;
        w = w_next;
        h = h_next;
    }
    return best;
}

bool editor_window::get_resize_hints (clap_gui_resize_hints* hints) const
{
    if (hints == nullptr || ! can_resize())
        return false;

    *hints = {};
    hints->can_resize_horizontally = true;
    hints->can_resize_vertically = true;
    if (auto* constrainer = window->get_editor()->getConstrainer())
    {
        hints->can_resize_horizontally = constrainer->getMinimumWidth() != constrainer->getMaximumWidth();
        hints->can_resize_vertically = constrainer->getMinimumHeight() != constrainer->getMaximumHeight();
        const double aspect = constrainer->getFixedAspectRatio();
        // With one side fixed there is no ratio to keep while resizing, so it is given only when
        // both can change.
        if (aspect > 0.0 && hints->can_resize_horizontally && hints->can_resize_vertically)
        {
            hints->preserve_aspect_ratio = true;
            std::tie (hints->aspect_ratio_width, hints->aspect_ratio_height) = whole_ratio (aspect);
        }
    }
    return true;
}

bool editor_window::adjust_size (uint32_t* width, uint32_t* height) const
{
    if (width == nullptr || height == nullptr || ! can_resize())
        return false;

    auto* editor = window->get_editor();
    // The constrainer's limits are in the editor's own units, so the host's size is converted to
    // those first.
    const auto wanted = window->editor_size_for (to_logical (*width), to_logical (*height));
    auto adjusted = wanted;

    if (auto* constrainer = editor->getConstrainer())
    {
        // Let the constrainer fit the size twice: once keeping the width,
        // once keeping the height. The larger of the two that fits inside
        // the size asked for wins; if neither fits, the smaller one.
        const auto current = editor->getLocalBounds();
        auto keep_height = wanted, keep_width = wanted;
        // The flags name the edge being dragged: the bottom edge makes the width follow the
        // height, the right edge the reverse. With an aspect ratio of 2 and no other limits in
        // play, 800 x 300 gives 600 x 300 and 800 x 400; only the first fits, so it wins.
        constrainer->checkBounds (keep_height, current, {}, false, false, true, false);
        constrainer->checkBounds (keep_width, current, {}, false, false, false, true);

        auto fits = [&] (const juce::Rectangle<int>& r) {
            return r.getWidth() <= wanted.getWidth() && r.getHeight() <= wanted.getHeight();
        };
        auto area = [] (const juce::Rectangle<int>& r) { return (int64_t) r.getWidth() * r.getHeight(); };

        if (fits (keep_height) != fits (keep_width))
            adjusted = fits (keep_height) ? keep_height : keep_width;
        else if (fits (keep_height))
            adjusted = area (keep_height) >= area (keep_width) ? keep_height : keep_width;
        else
            adjusted = area (keep_height) <= area (keep_width) ? keep_height : keep_width;
    }

    // Back through the holder, so that the editor's scale is part of the size the host gets.
    const auto holder_size = window->holder_size_for (adjusted);
    *width = (uint32_t) to_physical (holder_size.getWidth());
    *height = (uint32_t) to_physical (holder_size.getHeight());
    return true;
}

bool editor_window::set_size (uint32_t width, uint32_t height)
{
    if (window == nullptr)
        return false;

    // An editor that is not resizable keeps its size, and the comparison below tells the host
    // whether that is the one it wanted.
    if (can_resize())
        window->resize_editor (to_logical (width), to_logical (height));

    uint32_t now_width = 0, now_height = 0;
    get_size (&now_width, &now_height);
    // True only for an exact match, as the constrainer or rounding may have led to another size.
    return now_width == width && now_height == height;
}

bool editor_window::set_parent (const clap_window* parent)
{
    void* native = parent != nullptr ? native_parent (*parent) : nullptr;
    if (window == nullptr || native == nullptr)
        return false;

    // Taken before the window has a peer, to tell afterwards whether the real display scale
    // changed the size the host was given.
    uint32_t width = 0, height = 0;
    get_size (&width, &height);

    window->addToDesktop (0, native);

    // The window's display may scale differently from the one assumed so far.
    apply_scale();
    uint32_t now_width = 0, now_height = 0;
    get_size (&now_width, &now_height);
    if ((now_width != width || now_height != height) && host_gui != nullptr && host_gui->request_resize != nullptr)
        host_gui->request_resize (host, now_width, now_height);
    // addToDesktop returns nothing, so the peer is the sign that the window was made.
    return window->getPeer() != nullptr;
}

bool editor_window::show()
{
    if (window == nullptr)
        return false;
    window->setVisible (true);
    return true;
}

bool editor_window::hide()
{
    if (window == nullptr)
        return false;
    window->setVisible (false);
    return true;
}

void editor_window::editor_resized_itself()
{
    // The holder has already fitted itself to the editor by now, so get_size gives the new size.
    uint32_t width = 0, height = 0;
    if (get_size (&width, &height) && host_gui != nullptr && host_gui->request_resize != nullptr)
        host_gui->request_resize (host, width, height);
}
} // namespace korva::clap
