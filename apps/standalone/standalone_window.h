#pragma once
// JUCE's standalone window with Korva's additions: the Options menu gets the
// audio file items ahead of JUCE's own, a file dropped on the window plays,
// and space pauses and resumes. Where the build plays no files it is JUCE's
// window unchanged. Message thread only.

#include "standalone_playback.h"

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

    std::unique_ptr<standalone_playback> files;
};
} // namespace korva
