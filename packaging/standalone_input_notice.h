#pragma once
// Tells the user, in the message log over the scope, when the standalone
// program has no audio input open: without one the tube stays empty and
// nothing else would say why.

#include "dorvane_dsp.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace korva
{
class standalone_input_notice : private juce::ChangeListener
{
public:
    standalone_input_notice (juce::AudioDeviceManager& devices_, std::function<juce::AudioProcessor*()> processor_)
        : devices (devices_), processor (std::move (processor_))
    {
        devices.addChangeListener (this);
        check();
    }

    ~standalone_input_notice() override { devices.removeChangeListener (this); }

    static constexpr const char* message =
        "No audio input open: see Options > Audio/MIDI Settings";

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { check(); }

    /** Logs once each time the input goes from open (or the start) to closed. */
    void check()
    {
        auto* device = devices.getCurrentAudioDevice();
        const bool open = device != nullptr && device->getActiveInputChannels().countNumberOfSetBits() > 0;
        if (! open && input_open)
            if (auto* dsp = dynamic_cast<dorvane_dsp*> (processor()))
                dsp->log_message (message);
        input_open = open;
    }

    juce::AudioDeviceManager& devices;
    std::function<juce::AudioProcessor*()> processor;
    bool input_open = true;
};
} // namespace korva
