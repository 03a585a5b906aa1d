/*
 * Collects menu entries through CLAP's builder interface into a JUCE menu, and offers the
 * plug-in's parameter reset through that same interface. A parameter_menu first lets the host pop
 * up its own menu; failing that, it runs the host's populate and then the plug-in's on one
 * popup_builder. Choosing an entry leads back to the perform of the side that listed it. The
 * native route needs attach to have been called, since the click position is relative to the
 * editor it stores.
 */
#include "clap_context_menu.h"

#include <functional>
#include <vector>

namespace korva::clap
{
namespace
{
juce::String text_of (const char* utf8)
{
    return utf8 != nullptr ? juce::String::fromUTF8 (utf8) : juce::String();
}

/** Builds a JUCE menu from the items a menu's owner lists into it. Each
    entry, when chosen, calls the `choose` that was set when it was listed. */
class popup_builder
{
public:
    popup_builder()
    {
        // The callbacks receive only the builder struct, so `ctx` leads them back to this object.
        // A copied or moved popup_builder would still point at the old one.
        clap.ctx = this;
        clap.add_item = [] (const context_menu_builder* b, uint32_t kind, const void* data) {
            return static_cast<popup_builder*> (b->ctx)->add (kind, data);
        };
        // This matches what add() handles as long as the title kind has the highest number among
        // them.
        clap.supports = [] (const context_menu_builder*, uint32_t kind) { return kind <= context_menu_item_title; };
        // The root level exists from the start and is not closed by an end-of-submenu item, so
        // `levels` is not empty while items are added.
        levels.emplace_back();
    }

    /** The menu so far, with any submenu left open closed. */
    juce::PopupMenu take()
    {
        // Innermost first: with A open in the root and B open in A, B goes into A and then A into
        // the root.
        while (levels.size() > 1)
            close_submenu();
        return std::move (levels.front().menu);
    }

    // A submenu still open counts as content, even with no items in it yet.
    bool empty() const { return levels.size() == 1 && levels.front().menu.getNumItems() == 0; }
    void add_separator() { levels.back().menu.addSeparator(); }

    context_menu_builder clap {};
    std::function<void (clap_id)> choose;

private:
    // A menu still being filled. The label and enabled state apply when it is added to the level
    // below, so the root's go unused.
    struct level
    {
        juce::PopupMenu menu;
        juce::String label;
        bool enabled = true;
    };

    std::function<void()> action_for (clap_id id) const
    {
        // Captures a copy of `choose` and not `this`: the action runs after the builder is gone,
        // and a `choose` set later must not change items already listed.
        return [choose = choose, id] {
            if (choose)
                choose (id);
        };
    }

    bool add (uint32_t kind, const void* data)
    {
        auto& menu = levels.back().menu;
        switch (kind)
        {
            case context_menu_item_entry:
            {
                const auto* e = static_cast<const context_menu_entry*> (data);
                if (e == nullptr)
                    return false;
                menu.addItem (text_of (e->label), e->is_enabled, false, action_for (e->action_id));
                return true;
            }
            case context_menu_item_check_entry:
            {
                const auto* e = static_cast<const context_menu_check_entry*> (data);
                if (e == nullptr)
                    return false;
                menu.addItem (text_of (e->label), e->is_enabled, e->is_checked, action_for (e->action_id));
                return true;
            }
            case context_menu_item_separator:
                menu.addSeparator();
                return true;
            case context_menu_item_begin_submenu:
            {
                const auto* s = static_cast<const context_menu_submenu*> (data);
                if (s == nullptr)
                    return false;
                // Items now go to the new level until it is closed. `menu` must not be used after
                // this, as push_back may move the levels in memory.
                levels.push_back ({ {}, text_of (s->label), s->is_enabled });
                return true;
            }
            case context_menu_item_end_submenu:
                // An end without an open submenu is refused, which keeps the root in place.
                if (levels.size() < 2)
                    return false;
                close_submenu();
                return true;
            case context_menu_item_title:
            {
                const auto* t = static_cast<const context_menu_title*> (data);
                if (t == nullptr)
                    return false;
                menu.addSectionHeader (text_of (t->title));
                return true;
            }
            default:
                return false;
        }
    }

    void close_submenu()
    {
        // Moved out before the pop destroys it; after the pop, the back of `levels` is the parent.
        auto inner = std::move (levels.back());
        levels.pop_back();
        levels.back().menu.addSubMenu (inner.label, inner.menu, inner.enabled);
    }

    std::vector<level> levels;
};
} // namespace

/** The menu of one parameter: the host's, shown by the host where it can,
    else the host's entries and the plug-in's in a menu of JUCE's. */
class context_menus::parameter_menu : public juce::HostProvidedContextMenu
{
public:
    parameter_menu (const context_menus& owner_, clap_id id) : owner (owner_), target { context_menu_target_param, id } {}

    juce::PopupMenu getEquivalentPopupMenu() const override
    {
        // A menu may stay open after the plug-in has gone; its entries then do nothing.
        std::weak_ptr<const context_menus*> alive = owner.alive;
        // The actions keep their own copy because this parameter_menu may be gone before an entry
        // is chosen.
        const auto target_copy = target;
        popup_builder builder;

        const auto* h = owner.host_menu;
        builder.choose = [alive, target_copy, host = owner.host, h] (clap_id action) {
            if (! alive.expired() && h->perform != nullptr)
                h->perform (host, &target_copy, action);
        };
        // The builder lives on this stack frame, so the host can add items only during this call.
        if (h->populate != nullptr)
            h->populate (owner.host, &target, &builder.clap);

        // Separates the two groups, and is left out when the host listed nothing.
        if (! builder.empty())
            builder.add_separator();
        // Set only after the host has listed its items. The two sides number their actions
        // independently, so the host may use 1 as well, and the `choose` in force at listing tells
        // them apart.
        builder.choose = [alive, target_copy] (clap_id action) {
            if (auto self = alive.lock())
                (*self)->perform (&target_copy, action);
        };
        owner.populate (&target, &builder.clap);
        return builder.take();
    }

    void showNativeMenu (juce::Point<int> position) const override
    {
        auto* editor = owner.editor.getComponent();
        if (editor == nullptr)
            return;

        const auto* h = owner.host_menu;
        if (h->can_popup != nullptr && h->popup != nullptr && h->can_popup (owner.host))
        {
            // The editor is embedded: the host takes the point relative to
            // the plug-in's window (the component that holds the editor), in
            // physical pixels.
            auto* window = editor->getTopLevelComponent();
            // For an unscaled editor at the window's origin and a platform scale of 1.5, the point
            // (100, 40) reaches the host as (150, 60).
            auto at = window->getLocalPoint (editor, position.toFloat());
            if (auto* peer = window->getPeer())
                at *= (float) peer->getPlatformScaleFactor();
            // If the host declines after all, the JUCE menu below is shown instead.
            if (h->popup (owner.host, &target, 0, juce::roundToInt (at.x), juce::roundToInt (at.y)))
                return;
        }

        const auto screen = editor->localPointToGlobal (position);
        getEquivalentPopupMenu().showMenuAsync (
            juce::PopupMenu::Options().withTargetScreenArea ({ screen.x, screen.y, 1, 1 }));
    }

private:
    const context_menus& owner;
    const context_menu_target target;
};

context_menus::context_menus (const parameters& params_, const clap_host* host_) : params (params_), host (host_)
{
    // The first id that yields a table wins, so the order of the list is the order of preference.
    for (const auto* id : ext_context_menu_ids)
        if ((host_menu = static_cast<const host_context_menu*> (host->get_extension (host, id))) != nullptr)
            break;
}

void context_menus::attach (juce::AudioProcessorEditor& e)
{
    if (host_menu == nullptr)
        return;
    // The SafePointer turns null when the editor is deleted, which showNativeMenu checks for.
    editor = &e;
    e.setHostContext (this);
}

bool context_menus::populate (const context_menu_target* target, const context_menu_builder* builder) const
{
    if (builder == nullptr || builder->add_item == nullptr)
        return false;
    // The plug-in as a whole has no entries of its own.
    if (target == nullptr || target->kind == context_menu_target_global)
        return true;
    if (target->kind != context_menu_target_param || params.parameter_for (target->id) == nullptr)
        return false;

    // A menu that takes no plain entries is not an error: nothing is listed and the call succeeds.
    // A builder without `supports` is assumed to take them.
    if (builder->supports != nullptr && ! builder->supports (builder, context_menu_item_entry))
        return true;
    const context_menu_entry reset { reset_label, true, reset_action };
    return builder->add_item (builder, context_menu_item_entry, &reset);
}

bool context_menus::perform (const context_menu_target* target, clap_id action_id) const
{
    if (target == nullptr || target->kind != context_menu_target_param || action_id != reset_action)
        return false;
    auto* param = params.parameter_for (target->id);
    if (param == nullptr)
        return false;

    // As one change the user made, so the host records it like any other.
    param->beginChangeGesture();
    // Both calls use JUCE's normalised 0 to 1 range, so no conversion is needed.
    param->setValueNotifyingHost (param->getDefaultValue());
    param->endChangeGesture();
    return true;
}

std::unique_ptr<juce::HostProvidedContextMenu>
    context_menus::getContextMenuForParameter (const juce::AudioProcessorParameter* param) const
{
    const auto id = params.id_of (param);
    if (host_menu == nullptr || id == CLAP_INVALID_ID)
        return nullptr;
    // The menu holds a reference to this object and must not be asked to show itself once this is
    // gone; only its entries check for that.
    return std::make_unique<parameter_menu> (*this, id);
}
} // namespace korva::clap
