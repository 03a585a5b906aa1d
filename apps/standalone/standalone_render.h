#pragma once
// Options > "Render audio file to video...": a dialog that asks for the
// audio file (the playing one by default), the video's name, its size,
// frame rate and quality, and runs korva-render on it with a progress bar,
// the time left and Cancel, while the program goes on drawing its scope.
// Message thread only.

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace korva
{
class standalone_render
{
public:
    /** The processor whose parameter values a render takes, asked for at
        the start of each render (a reset makes a new one). */
    using processor_source = std::function<juce::AudioProcessor*()>;

    standalone_render (processor_source processor, juce::Component& centre_on);
    ~standalone_render();

    /** korva-render beside this program's executable (installed, or put
        there by the build); a file that does not exist when there is none. */
    static juce::File renderer_program();

    /** Shows the dialog, or brings it to the front. `playing` (the file
        playing, if any) is offered as the input unless the user chose
        another one or a render runs. */
    void show (const juce::File& playing);

private:
    class panel;
    class window;
    processor_source processor;
    juce::Component& centre_on;
    std::unique_ptr<window> dialog;
};
} // namespace korva
