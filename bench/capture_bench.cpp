// Cost of the capture on the audio thread: processBlock on 2 channels × 512
// samples at 48 kHz in each mode, against a plain copy of the same buffer.

#include "KorvaAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int block = 512;

juce::AudioBuffer<float> test_signal()
{
    juce::AudioBuffer<float> b (2, block);
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < block; ++s)
            b.setSample (c, s, 0.5f * std::sin (0.013f * (float) s * (float) (c + 1)));
    return b;
}

/** Seconds per sample frame, printed with an SI prefix ("1.2n" is 1.2 ns). */
void report_per_frame (benchmark::State& state)
{
    state.counters["per_frame"] = benchmark::Counter ((double) state.iterations() * block,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void run_capture (benchmark::State& state, float xy, float time)
{
    juce::ScopedJuceInitialiser_GUI runtime;
    KorvaAudioProcessor p;
    p.prepareToPlay (48000.0, block);
    auto set = [&p] (const char* id, float v) { p.tree_state.getParameter (id)->setValueNotifyingHost (v); };
    set ("xy", xy);
    set ("time", time);
    set ("timexy", 0.4f);

    const auto source = test_signal();
    juce::AudioBuffer<float> buffer (2, block);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        p.blocks_unread = 0;
        p.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    report_per_frame (state);
}

void BM_copy_only (benchmark::State& state)
{
    const auto source = test_signal();
    juce::AudioBuffer<float> buffer (2, block);
    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        benchmark::ClobberMemory();
    }
    report_per_frame (state);
}

void BM_capture_time_mean (benchmark::State& state) { run_capture (state, 0.0f, 0.4f); }
void BM_capture_time_rms (benchmark::State& state) { run_capture (state, 0.0f, 1.0f); }
void BM_capture_xy (benchmark::State& state) { run_capture (state, 1.0f, 0.4f); }
} // namespace

BENCHMARK (BM_copy_only);
BENCHMARK (BM_capture_time_mean);
BENCHMARK (BM_capture_time_rms);
BENCHMARK (BM_capture_xy);


