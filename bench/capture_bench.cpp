// Cost of the capture on the audio thread: processBlock on 2 channels × 512
// samples at 48 kHz in each mode, against a plain copy of the same buffer,
// and the floors that any capture keeping its arithmetic must stay above.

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

// Floors: the parts of the capture that no faster form can drop while it keeps
// the slot arithmetic and asks the RMS condition at every sample. Each runs
// the same copy as BM_copy_only, so its time above the copy is that part's
// least cost.

/** Asking the processor's RMS condition once for every sample of the block, in
    time mode, where it reads both "xy" and "time"; nothing else. */
void BM_floor_condition_asked (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI runtime;
    KorvaAudioProcessor p;
    p.tree_state.getParameter ("xy")->setValueNotifyingHost (0.0f);
    p.tree_state.getParameter ("time")->setValueNotifyingHost (1.0f);

    const auto source = test_signal();
    juce::AudioBuffer<float> buffer (2, block);
    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        int squared = 0;
        for (int s = 0; s < block; ++s)
            squared += p.rms_condition() ? 1 : 0;
        benchmark::DoNotOptimize (squared);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    report_per_frame (state);
}

/** The sums of RMS slots of 240 samples (time 1 at 48 kHz) and nothing else:
    each slot's sum is a chain of roundings in the order of its samples, so
    the longest part of a slot in the block sets the time however many slots
    and channels run side by side. */
void BM_floor_rms_sums (benchmark::State& state)
{
    using namespace capture_detail;
    constexpr int limit = 240;
    const auto source = test_signal();
    juce::AudioBuffer<float> buffer (2, block);
    int fill = 0;
    float open[2] = {};
    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        int from[lanes] = {}, to[lanes] = {};
        int parts = 0;
        for (int s = 0; s < block; ++parts)
        {
            const int end = std::min (block, s + limit - fill);
            from[parts] = s;
            to[parts] = end;
            fill = (fill + end - s) % limit;
            s = end;
        }
        float sums[2][lanes] = { { open[0] }, { open[1] } };
        const float* const x[2] = { buffer.getReadPointer (0), buffer.getReadPointer (1) };
        add_side_by_side<2, squares> (sums, x, nullptr, from, to);
        for (int c = 0; c < 2; ++c)
            open[c] = fill == 0 ? 0.0f : sums[c][parts - 1];
        benchmark::DoNotOptimize (sums);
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
BENCHMARK (BM_floor_condition_asked);
BENCHMARK (BM_floor_rms_sums);


