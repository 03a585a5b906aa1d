// Cost of building the trace geometry at a tick (the editor's update_trace)
// for stereo at 48 kHz with "sync" on, in time mode at three time settings
// and in XY mode. A tick has 33 ms; this must stay far below that.

#include "trace_geometry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr int rate = 48000;

void run_update (benchmark::State& state, float xy, float time)
{
    capture_store store;
    const int slots = (rate / 30) * 2 + 800;
    store.reserve (slots, 2);
    store.lay_out (2);

    trace_geometry trace;
    trace_geometry::settings knobs;
    knobs.xy = xy;
    knobs.time = time;
    knobs.timexy = 0.4f;
    knobs.sync = 1.0f;
    damped_value scale { 0.0, 0.0, 0.08, -1.0, 30 };

    // One tick of a 440 Hz stereo tone between updates, written as the
    // capture writes it (one sample per slot: the busiest case for the copy).
    const int per_tick = rate / 30;
    std::vector<float> left ((size_t) per_tick), right ((size_t) per_tick);
    long long n = 0;
    const float* input[] = { left.data(), right.data() };
    auto write_tick = [&] {
        for (int i = 0; i < per_tick; ++i, ++n)
        {
            left[(size_t) i] = 0.5f * std::sin (2.0f * 3.14159265f * 440.0f * (float) n / rate);
            right[(size_t) i] = 0.5f * std::cos (2.0f * 3.14159265f * 440.0f * (float) n / rate);
        }
        store.write (input, per_tick, 1.0f, [] { return false; });
    };
    write_tick();
    write_tick();
    trace.update (store, rate, knobs, scale);

    for (auto _ : state)
    {
        state.PauseTiming();
        write_tick();
        state.ResumeTiming();
        trace.update (store, rate, knobs, scale);
        benchmark::DoNotOptimize (trace.render_vertices.data());
    }
}

void BM_update_trace_time_0 (benchmark::State& state) { run_update (state, 0.0f, 0.0f); }
void BM_update_trace_time_04 (benchmark::State& state) { run_update (state, 0.0f, 0.4f); }
void BM_update_trace_time_1 (benchmark::State& state) { run_update (state, 0.0f, 1.0f); }
void BM_update_trace_xy (benchmark::State& state) { run_update (state, 1.0f, 0.4f); }
} // namespace

BENCHMARK (BM_update_trace_time_0)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_update_trace_time_04)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_update_trace_time_1)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_update_trace_xy)->Unit (benchmark::kMicrosecond);
