#pragma once
// JUCE's standalone window with Korva's additions: the Options menu gets the
// audio file items and "Render audio file to video..." ahead of JUCE's own,
// a file dropped on the window plays, and space pauses and resumes. Where
// the build plays no files the file items are left out, and so is the
// render item where no korva-render stands beside the program. Message
// thread only.

#include "standalone_playback.h"
#include "standalone_render.h"

namespace korva
{
class standalone_window : public juce::StandaloneFilterWindow, public juce::FileDragAndDropTarget
{
public:
    standalone_window (const juce::String& title, juce::Colour background, juce::PropertySet* settings);
    ~standalone_window() override;

    /** nullptr where files cannot play. */
    standalone_playback* playback() const { return files.get(); }

    bool keyPressed (const juce::KeyPress& key) override;
    bool isInterestedInFileDrag (const juce::StringArray& names) override;
    void filesDropped (const juce::StringArray& names, int x, int y) override;

private:
    void buttonClicked (juce::Button*) override;
    void menu_result (int result);
    /** The render item's number, clear of JUCE's and the file items'. */
    static constexpr int render_menu_id = 200;

    std::unique_ptr<standalone_playback> files;
    std::unique_ptr<standalone_render> render; // made when first asked for
};
} // namespace korva
