/*
 * Runs a standalone JUCE window whose space key, file drops and menu act on one playback object
 * and a render dialog built on first use. The playback pointer may be null, so each path that uses
 * it tests it first. Menu choices come back asynchronously to menu_result, which wraps a reset in
 * playback's two processor-change calls.
 */
#include "standalone_window.h"

namespace korva
{
// The first false leaves ownership of settings with the caller, so they must outlive the window.
standalone_window::standalone_window (const juce::String& title, juce::Colour background, juce::PropertySet* settings)
    : juce::StandaloneFilterWindow (title, background, settings, false, juce::String(), nullptr,
                                    juce::Array<juce::StandalonePluginHolder::PluginInOuts>(), false)
{
    files = standalone_playback::create (*getPluginHolder());
}

standalone_window::~standalone_window()
{
    // Both go before the base class destroys the plugin holder that playback was created from.
    render = nullptr;
    files = nullptr;
}

bool standalone_window::keyPressed (const juce::KeyPress& key)
{
    if (files != nullptr && key == juce::KeyPress::spaceKey)
    {
        files->toggle_pause();
        return true;
    }
    return juce::StandaloneFilterWindow::keyPressed (key);
}

bool standalone_window::isInterestedInFileDrag (const juce::StringArray& names)
{
    return files != nullptr && names.size() > 0;
}

void standalone_window::filesDropped (const juce::StringArray& names, int, int)
{
    // When several files are dropped, only the first is opened.
    if (files != nullptr && names.size() > 0)
        files->open (juce::File (names[0]));
}

// JUCE's menu, its items numbered as JUCE numbers them, after the file items.
void standalone_window::buttonClicked (juce::Button*)
{
    juce::PopupMenu m;
    if (files != nullptr)
    {
        files->add_menu_items (m);
        m.addSeparator();
    }
    if (standalone_render::renderer_program().existsAsFile())
    {
        juce::PopupMenu::Item item ("Render audio file to video...");
        item.itemID = render_menu_id;
        item.action = [this] {
            // The processor is looked up on each call, so a dialog kept across a reset gets the
            // new one.
            if (render == nullptr)
                render = std::make_unique<standalone_render> ([this] { return getAudioProcessor(); }, *this);
            render->show (files != nullptr ? files->current_file() : juce::File());
        };
        m.addItem (std::move (item));
        m.addSeparator();
    }
    m.addItem (1, TRANS ("Audio/MIDI Settings..."));
    m.addSeparator();
    m.addItem (2, TRANS ("Save current state..."));
    m.addItem (3, TRANS ("Load a saved state..."));
    m.addSeparator();
    m.addItem (4, TRANS ("Reset to default state"));

    // The menu answers later, when the window may be gone; the pointer is then null. Result 0
    // means nothing was chosen.
    juce::Component::SafePointer<standalone_window> self (this);
    m.showMenuAsync (juce::PopupMenu::Options(), [self] (int result) {
        if (self != nullptr && result != 0)
            self->menu_result (result);
    });
}

void standalone_window::menu_result (int result)
{
    // Resetting makes a new processor: the file path lets go of the old one first.
    if (result == 4 && files != nullptr)
    {
        files->before_processor_change();
        resetToDefaultState();
        files->after_processor_change();
        // Returning here keeps JUCE's handler from resetting a second time; without playback, 4
        // falls through to it.
        return;
    }
    if (result < standalone_playback::first_menu_id)
        handleMenuResult (result); // the file items run their own actions
}
} // namespace korva
