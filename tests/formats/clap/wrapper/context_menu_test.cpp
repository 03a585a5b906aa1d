// The wrapper's parameter menus towards the editor: a host that offers the
// context-menu extension gives each of the processor's parameters a menu;
// where the host cannot show it itself, its entries (submenus, check marks
// and titles included) and the plug-in's own come as one JUCE menu whose
// entries reach the host or the parameter when chosen.

#include "clap_context_menu.h"
#include "wrapper_fixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace korva::clap;

/** A host that offers parameter menus it cannot show itself, and records
    which of its entries were chosen. */
struct menu_host : counting_host
{
    menu_host()
    {
        // The callbacks are plain function pointers, so the lambdas capture nothing and find their
        // state through host_data. Any id but the context-menu one gets null.
        host.get_extension = [] (const clap_host* h, const char* id) -> const void* {
            auto& self = *static_cast<menu_host*> (h->host_data);
            return std::strcmp (id, "clap.context-menu.draft/0") == 0 ? &self.menu : nullptr;
        };
        // The chain of && adds the items in menu order and stops at the first one refused, which
        // makes populate return false. The last operand is different: its three calls must be
        // refused, the result goes into the flag, and the comma operator then yields true. A
        // wrongly accepted item therefore fails the flag's own check and leaves the return value
        // alone.
        menu.populate = [] (const clap_host* h, const context_menu_target* target, const context_menu_builder* b) {
            auto& self = *static_cast<menu_host*> (h->host_data);
            const context_menu_title title { "Host", true };
            const context_menu_entry automate { "Automate", true, 7 };
            // Disabled but checked, so that the two flags cannot be mixed up unnoticed; it is
            // expected back as enabled false and ticked true. The last number in each entry is the
            // action id that perform receives when the entry is chosen.
            const context_menu_check_entry learn { "Learn", false, true, 8 };
            const context_menu_submenu more { "More", true };
            const context_menu_entry deep { "Deep", true, 9 };
            return target != nullptr && target->kind == context_menu_target_param
                && b->add_item (b, context_menu_item_title, &title)
                && b->add_item (b, context_menu_item_entry, &automate)
                && b->add_item (b, context_menu_item_check_entry, &learn)
                && b->add_item (b, context_menu_item_begin_submenu, &more)
                && b->add_item (b, context_menu_item_entry, &deep)
                && b->add_item (b, context_menu_item_end_submenu, nullptr)
                && (self.refused_what_it_should = ! b->add_item (b, context_menu_item_end_submenu, nullptr) // one too many
                                                  && ! b->add_item (b, 99, nullptr)                          // unknown kind
                                                  && ! b->add_item (b, context_menu_item_entry, nullptr),    // no data
                    true);
        };
        // Stores a copy of the target, since the pointer need not outlive the call.
        menu.perform = [] (const clap_host* h, const context_menu_target* target, clap_id action) {
            static_cast<menu_host*> (h->host_data)->chosen.emplace_back (*target, action);
            return true;
        };
        // Refusing to show a popup leaves the wrapper only the way through an equivalent JUCE
        // menu, which is what these tests read.
        menu.can_popup = [] (const clap_host*) { return false; };
        menu.popup = [] (const clap_host*, const context_menu_target*, int32_t, int32_t, int32_t) { return false; };
    }

    host_context_menu menu {};
    bool refused_what_it_should = false;
    std::vector<std::pair<context_menu_target, clap_id>> chosen;
};

/** One line of a menu as a person reads it. */
struct line
{
    juce::String text;
    // The order of the fields matters: lines_of and the expected lists fill this aggregate by
    // position.
    bool enabled, ticked, separator, header, submenu;

    bool operator== (const line& o) const
    {
        return text == o.text && enabled == o.enabled && ticked == o.ticked && separator == o.separator
            && header == o.header && submenu == o.submenu;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of line.
// Only what departs from a plain enabled entry is printed, for example "Learn" disabled ticked.
void PrintTo (const line& l, std::ostream* os)
{
    *os << '"' << l.text << '"' << (l.enabled ? "" : " disabled") << (l.ticked ? " ticked" : "")
        << (l.separator ? " separator" : "") << (l.header ? " header" : "") << (l.submenu ? " submenu" : "");
}

// Walks the top level only. A submenu appears as one line with its submenu flag set, and its
// entries are left out.
std::vector<line> lines_of (const juce::PopupMenu& menu)
{
    std::vector<line> lines;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& i = it.getItem();
        lines.push_back ({ i.text, i.isEnabled, i.isTicked, i.isSeparator, i.isSectionHeader, i.subMenu != nullptr });
    }
    return lines;
}

/** The entry with this text, searched through submenus too. */
juce::PopupMenu::Item* entry (juce::PopupMenu& menu, const juce::String& text)
{
    // The second argument makes the iterator descend into submenus. The first match wins, and the
    // pointer refers into the given menu, so it is good only while that menu lives unchanged.
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        if (it.getItem().text == text)
            return &it.getItem();
    return nullptr;
}

class WrapperContextMenus : public testing::Test
{
protected:
    void SetUp() override { params.set_host (&host.host, &host.params); }

    juce::AudioProcessorParameter& param (int index) { return *processor->getParameters()[index]; }

    std::unique_ptr<juce::AudioProcessor> processor { createPluginFilter() };
    parameters params { *processor };
    menu_host host;
    // Declared after params and host, which it is built from, so it is also destroyed before them.
    // It is held by pointer so that a test can end its life early while the rest of the fixture
    // stays.
    std::unique_ptr<context_menus> menus = std::make_unique<context_menus> (params, &host.host);
};

TEST_F (WrapperContextMenus, TheHostsEntriesAndThePlugInsMakeOneMenuWhoseEntriesAct)
{
    auto& scale = param (3);
    // Moves the parameter away from its default, so that the reset further down has something to
    // change.
    scale.setValueNotifyingHost (0.75f);
    const auto menu_for_scale = menus->getContextMenuForParameter (&scale);
    ASSERT_NE (menu_for_scale, nullptr);
    auto menu = menu_for_scale->getEquivalentPopupMenu();

    // "Deep" is missing because it sits inside "More". The empty enabled line is the separator
    // between the host's entries and the plug-in's own.
    const std::vector<line> expected {
        { "Host", true, false, false, true, false },
        { "Automate", true, false, false, false, false },
        { "Learn", false, true, false, false, false },
        { "More", true, false, false, false, true },
        { "", true, false, true, false, false },
        { "Reset to default", true, false, false, false, false },
    };
    EXPECT_EQ (lines_of (menu), expected);
    EXPECT_TRUE (host.refused_what_it_should) << "an unmatched submenu end, an unknown kind or missing data";

    // The host's entries, nested or not, go back to the host with the
    // parameter they were listed for.
    const auto scale_id = params.id_of (&scale);
    for (const auto& [text, action] : { std::pair { "Automate", 7u }, std::pair { "Deep", 9u } })
    {
        SCOPED_TRACE (text);
        host.chosen.clear();
        auto* item = entry (menu, text);
        ASSERT_NE (item, nullptr);
        // Calls the entry's function directly, as choosing it would, without a menu window being
        // opened.
        item->action();
        ASSERT_EQ (host.chosen.size(), 1u);
        EXPECT_EQ (host.chosen[0].first.kind, context_menu_target_param);
        EXPECT_EQ (host.chosen[0].first.id, scale_id);
        EXPECT_EQ (host.chosen[0].second, action);
    }

    // The plug-in's own entry resets the parameter, as a gesture the host hears of.
    host.chosen.clear();
    entry (menu, "Reset to default")->action();
    EXPECT_EQ (scale.getValue(), scale.getDefaultValue());
    EXPECT_TRUE (host.chosen.empty());
    events e;
    // An empty block is enough to send the queued changes. The queue also holds the change to 0.75
    // from the start of the test, so only the last event is compared: the end of the reset's
    // gesture.
    params.around_block (&e.in, &e.out, [] {});
    ASSERT_FALSE (e.outputs.empty());
    EXPECT_EQ (e.outputs.back(), (received { (uint16_t) CLAP_EVENT_PARAM_GESTURE_END, scale_id, 0.0 }));
}

TEST_F (WrapperContextMenus, AMenuLeftOpenDoesNothingOnceThePlugInHasGone)
{
    auto& scale = param (3);
    scale.setValueNotifyingHost (0.75f);
    // The object returned for the parameter is a temporary that dies at the end of this statement.
    // The entries must therefore work without it, and after the next line without the
    // context_menus object as well.
    auto menu = menus->getContextMenuForParameter (&scale)->getEquivalentPopupMenu();
    menus = nullptr;

    entry (menu, "Automate")->action();
    entry (menu, "Reset to default")->action();
    EXPECT_TRUE (host.chosen.empty());
    EXPECT_EQ (scale.getValue(), 0.75f);
}

TEST_F (WrapperContextMenus, NoMenuForAStrangersParameterOrWhereTheHostOffersNone)
{
    // Belongs to no processor, so the wrapper's parameters do not know it.
    juce::AudioParameterFloat stranger ("stranger", "Stranger", 0.0f, 1.0f, 0.5f);
    EXPECT_EQ (menus->getContextMenuForParameter (&stranger), nullptr);
    EXPECT_EQ (menus->getContextMenuForParameter (nullptr), nullptr);

    // Without the additions of menu_host this host offers no context menus, so even a parameter of
    // the processor, which gets a menu elsewhere, gets none here.
    counting_host plain;
    context_menus without (params, &plain.host);
    EXPECT_EQ (without.host_side(), nullptr);
    EXPECT_EQ (without.getContextMenuForParameter (&param (3)), nullptr);
}
} // namespace
