// Frames a second of korva-render's whole frame loop (feeding the processor,
// one tick, the picture drawn off-screen through EGL and read back) at two
// output sizes, on the OpenGL at hand: Mesa's software renderer here. The
// frames go nowhere, so PNG and video encoding are not counted. No display
// is needed.

#include "render_job.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace
{
class discard_frames : public korva_render::frame_sink
{
public:
    bool open (int, int, int, std::string&) override { return true; }
    bool write (const std::vector<std::uint8_t>&, std::string&) override { return true; }
    bool finish (std::string&) override { return true; }
    void abandon() override {}
};

/** Two seconds of a stereo circle at 48 kHz, written once. */
std::string circle_file()
{
    static const std::string path = [] {
        const auto file = (std::filesystem::temp_directory_path() / "korva-render-bench.wav").string();
        SF_INFO info {};
        info.samplerate = 48000;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* out = sf_open (file.c_str(), SFM_WRITE, &info);
        std::vector<float> frames (2 * 96000);
        for (int n = 0; n < 96000; ++n)
        {
            const double phase = 2.0 * M_PI * 200.0 * n / 48000.0;
            frames[(size_t) (2 * n)] = (float) (0.5 * std::sin (phase));
            frames[(size_t) (2 * n + 1)] = (float) (0.5 * std::cos (phase));
        }
        sf_writef_float (out, frames.data(), 96000);
        sf_close (out);
        return file;
    }();
    return path;
}

void render_frames (benchmark::State& state)
{
    korva_render::render_options options;
    options.input = circle_file();
    options.width = (int) state.range (0);
    options.height = (int) state.range (1);
    options.sets = { { "xy", "On" } };
    discard_frames sink;
    std::atomic<bool> stop { false };

    int frames = 0;
    for (auto _ : state)
    {
        const auto result = korva_render::run_render (options, sink, stop, {});
        if (result.exit_code != 0)
        {
            state.SkipWithError (result.message.c_str());
            return;
        }
        frames += result.frames;
    }
    state.SetItemsProcessed (frames);
    state.counters["frames_per_second"] = benchmark::Counter ((double) frames, benchmark::Counter::kIsRate);
}
BENCHMARK (render_frames)->Args ({ 640, 480 })->Args ({ 1280, 960 })->Unit (benchmark::kMillisecond)->Iterations (3)->UseRealTime();
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce_running;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
