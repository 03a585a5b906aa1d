#pragma once
// Context menus for parameters, both ways.
//
// Towards the host: the editor's windows ask JUCE's editor host context for
// a parameter's menu (a right click on its row, say); where the host offers
// the context-menu extension this asks the host to show its own menu there,
// or, when the host cannot show one, shows the host's entries together with
// the plug-in's in a menu of JUCE's at that point.
//
// Towards the host's own menus: the plug-in lists its entries for a
// parameter ("Reset to default") and carries them out when chosen.
//
// Everything here runs on the host's main thread.

#include "clap_more_extensions.h"
#include "clap_params.h"

#include <clap/host.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace korva::clap
{
class context_menus : public juce::AudioProcessorEditorHostContext
{
public:
    /** The plug-in's one entry: the parameter back at its default value. */
    static constexpr clap_id reset_action = 1;
    static constexpr const char* reset_label = "Reset to default";

    context_menus (const parameters& params, const clap_host* host);

    /** The host's side of the extension, under whichever id it offers it; null if none. */
    const host_context_menu* host_side() const { return host_menu; }

    /** Makes this the editor's host context when the host offers menus. */
    void attach (juce::AudioProcessorEditor& editor);

    // The plug-in's side of the extension.
    bool populate (const context_menu_target* target, const context_menu_builder* builder) const;
    bool perform (const context_menu_target* target, clap_id action_id) const;

    std::unique_ptr<juce::HostProvidedContextMenu>
        getContextMenuForParameter (const juce::AudioProcessorParameter* param) const override;

private:
    class parameter_menu;

    const parameters& params;
    const clap_host* host;
    const host_context_menu* host_menu = nullptr;
    juce::Component::SafePointer<juce::AudioProcessorEditor> editor;
    /** Held by this only; a menu left open watches it to know whether its
        entries may still act. */
    std::shared_ptr<const context_menus*> alive = std::make_shared<const context_menus*> (this);
};
} // namespace korva::clap
