#pragma once
// The standalone program's audio path when it can play files: it runs the
// processor on the device's blocks itself, in place of JUCE's holder, and
// while a file is set it gives the processor the file's sound instead of
// the input and sends that sound to the outputs too. With no file the
// processor gets the input and its own output goes out, as before.
//
// Threads:
// - the device calls the callback overrides; the audio thread's part,
//   process(), never allocates, locks or waits (the device manager's own
//   callback lock is held around it by JUCE);
// - set_processor() and set_player() come from the message thread and swap
//   under that same lock, so the audio thread never sees a half-made change;
//   the player they replace is handed back, to be deleted outside it.

#include "KorvaAudioProcessor.h"
#include "file_player.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

namespace korva
{
class standalone_file_feed : public juce::AudioIODeviceCallback
{
public:
    /** Channels of a file that the processor and the outputs take: all
        that the processor's capture takes whatever its buses. */
    static constexpr int max_channels = KorvaAudioProcessor::max_block_channels;

    explicit standalone_file_feed (const juce::CriticalSection& audio_lock);
    ~standalone_file_feed() override;

    /** Message thread. The processor is prepared at once when the device runs. */
    void set_processor (juce::AudioProcessor* processor);
    /** Message thread. nullptr goes back to the input. */
    std::unique_ptr<playback::file_player> set_player (std::unique_ptr<playback::file_player> player);
    playback::file_player* player() const { return current_player.get(); }
    /** The running device's sample rate, 0 while none runs. */
    double device_rate() const { return rate.load(); }

    /** Sizes the buffers and prepares the processor; not on the audio thread. */
    void prepare (double sample_rate, int max_block);
    /** One device block: inputs in, outputs filled. Audio thread. */
    void process (const float* const* inputs, int input_count, float* const* outputs, int output_count, int frames);

    void audioDeviceAboutToStart (juce::AudioIODevice* device) override;
    void audioDeviceIOCallbackWithContext (const float* const* inputs, int input_count, float* const* outputs,
                                           int output_count, int frames,
                                           const juce::AudioIODeviceCallbackContext&) override;
    void audioDeviceStopped() override;

private:
    void process_piece (const float* const* inputs, int input_count, float* const* outputs, int output_count,
                        int offset, int frames);

    const juce::CriticalSection& lock;
    juce::AudioProcessor* processor = nullptr;
    std::unique_ptr<playback::file_player> current_player;
    std::atomic<double> rate { 0.0 };
    int block = 0;
    juce::AudioBuffer<float> file_block, processor_block, view;
    juce::MidiBuffer no_midi;
};
} // namespace korva
