// Runs the processor as a JACK client, as the standalone program does, and
// waits for a tone connected to its first input to appear in the capture
// store. Exit code 0 when it does.

#include "KorvaAudioProcessor.h"
#include "support/test_time.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_utils/juce_audio_utils.h>

#include <cstdio>

int main()
{
    juce::ScopedJuceInitialiser_GUI runtime;

    juce::AudioDeviceManager devices;
    devices.setCurrentAudioDeviceType ("JACK", true);
    const auto error = devices.initialise (2, 2, nullptr, false);
    auto* device = devices.getCurrentAudioDevice();
    if (error.isNotEmpty() || device == nullptr)
    {
        std::printf ("no JACK device: %s\n", error.toRawUTF8());
        return 1;
    }

    KorvaAudioProcessor processor;
    juce::AudioProcessorPlayer player;
    player.setProcessor (&processor);
    devices.addAudioCallback (&player);
    std::printf ("running as JACK client, %d Hz\n", (int) device->getCurrentSampleRate());
    std::fflush (stdout);

    // Tell the harness the ports exist, then wait for the tone (the harness
    // connects it once it sees the ports).
    float loudest = 0.0f;
    korva_test::wait_until ([&] { return loudest >= 0.05f; },
                            [&] {
                                juce::MessageManager::getInstance()->runDispatchLoopUntil (33);
                                processor.blocks_unread = 0; // stands in for the editor's heartbeat

                                capture_store::reader_scope view (processor.store);
                                if (! view.usable())
                                    return;
                                for (int s = 0; s < view.length; ++s)
                                    loudest = std::max (loudest, std::abs (view.sample (0, s)));
                            },
                            30.0);

    devices.removeAudioCallback (&player);
    player.setProcessor (nullptr);
    std::printf ("loudest slot on channel 0: %f\n", loudest);
    return loudest >= 0.05f ? 0 : 1;
}
