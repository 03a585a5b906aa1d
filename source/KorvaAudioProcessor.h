#pragma once
// The audio processor of both deliverables: ten parameters, 20 programs and the
// capture of incoming audio into the store that the editor draws.

#include "capture_store.h"
#include "dorvane_dsp.h"
#include "korva_parameters.h"
#include "relaxed.h"

#include <array>
#include <atomic>

class KorvaAudioProcessorSettings;

class KorvaAudioProcessor : public dorvane_dsp
{
public:
    static constexpr int program_count = 20;

    /** Channels of a block that the capture always takes, whatever the bus
        layout: a player that feeds a file's own channels (up to this many)
        may give the processor more channels than its buses announce. The
        store keeps room for this many (or the layout's, if more) from
        prepareToPlay on, so that a wider block never allocates on the audio
        thread. In time mode every channel is drawn; XY mode takes the first two. */
    static constexpr int max_block_channels = 8;

    KorvaAudioProcessor();
    ~KorvaAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return program_count; }
    int getCurrentProgram() override { return current_program.load(); }
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& name) override;

    void getStateInformation (juce::MemoryBlock& dest) override;
    void setStateInformation (const void* data, int size) override;

    void parameterChanged (const juce::String& id, float value) override;

    juce::String get_preset_text (int index, char separator) override;
    void set_preset_text (juce::String text, int index, char separator, bool log_errors) override;

    /** Program values are shared with the thread that applies host automation
        (the audio thread in a plug-in): every access outside construction
        goes through these, whole words without locks. */
    float program_value (int k, int i) const;
    void set_program_value (int k, int i, float value);
    /** A consistent-enough copy of a program: each value read whole. */
    preset_record program_snapshot (int k) const;

    /** What the windows leave in the processor for the state to keep (the
        editor's display height, the settings window's screen position and
        whether it is open). Each tells the host that the project changed
        when, and only when, the stored value changes; a height only when it
        was given by hand (a host sizing its window is no change of the
        project). Message thread. */
    void remember_editor_height (int height, bool by_hand);
    void remember_settings_position (juce::Point<int> position);
    void remember_settings_open (bool open);

    /** Sizes the capture store for the current channel count and sample rate. */
    void resize_capture();

    /** Slots per channel for a sample rate: (rate / 30) × 2 + 800. */
    static int capture_length_for (int rate) { return (rate / 30) * 2 + 800; }

    juce::AudioProcessorValueTreeState tree_state;
    const int format_version = 1;
    const int param_count = korva::param_total;

    /** The capture store with its handshake: capture_fresh, write_position,
        capture_length, fill_count, the slots and their RMS marks. */
    capture_store store;
    std::atomic<int> blocks_unread { 0 };
    std::atomic<int> editor_height { 400 };
    std::atomic<int> settings_x { -999 };
    std::atomic<int> settings_y { -999 };
    std::atomic<bool> settings_open { false };
    KorvaAudioProcessorSettings* settings_window = nullptr;
    preset_record live;
    param_table table;
    /** Written on the message thread, read by the parameter listener on
        whichever thread automates a parameter. */
    std::atomic<int> current_program { 0 };
    int channel_count = 0;
    std::atomic<int> sample_rate { 44100 };
    int block_size = 0;
    std::array<preset_record, program_count> programs;

    /** The standalone program silences what it captured, so that listening
        to an input never feeds back to the output. */
    bool silence_output;

    /** The RMS condition of the running values; the capture asks it at every
        sample, since another thread may change "xy" or "time" mid-block. */
    bool rms_condition() const
    {
        return dorvane::load_relaxed (live.values[korva::p_xy]) < 0.5f
            && dorvane::load_relaxed (live.values[korva::p_time]) > 0.73f;
    }

private:
    /** Tells the host that the state changed outside the parameters. */
    void window_state_changed();
    /** Sends every value of a program to the host-facing parameters. */
    void send_program_to_host (int index);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvaAudioProcessor)
};
