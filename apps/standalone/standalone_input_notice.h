#pragma once
// Tells the user, under the message log over the scope, when the standalone
// program has no audio input open: without one the tube stays empty and
// nothing else would say why. The notice stays while no input is open and
// goes as soon as one opens.

#include "dorvane_dsp.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace korva
{
/** The notice itself, told whether an input is open. */
class input_notice
{
public:
    explicit input_notice (std::function<juce::AudioProcessor*()> processor_) : processor (std::move (processor_)) {}

    static constexpr const char* message =
        "No audio input open: see Options > Audio/MIDI Settings";
    static constexpr const char* key = "input";

    void input_is_open (bool open)
    {
        if (auto* dsp = dynamic_cast<dorvane_dsp*> (processor()))
        {
            if (open)
                dsp->withdraw_notice (key);
            else
                dsp->show_notice (key, message, true);
        }
    }

private:
    std::function<juce::AudioProcessor*()> processor;
};

/** Follows the device manager's input for the notice. */
class standalone_input_notice : private juce::ChangeListener
{
public:
    standalone_input_notice (juce::AudioDeviceManager& devices_, std::function<juce::AudioProcessor*()> processor_)
        : devices (devices_), notice (std::move (processor_))
    {
        devices.addChangeListener (this);
        check();
    }

    ~standalone_input_notice() override { devices.removeChangeListener (this); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { check(); }

    void check()
    {
        auto* device = devices.getCurrentAudioDevice();
        notice.input_is_open (device != nullptr && device->getActiveInputChannels().countNumberOfSetBits() > 0);
    }

    juce::AudioDeviceManager& devices;
    input_notice notice;
};
} // namespace korva
