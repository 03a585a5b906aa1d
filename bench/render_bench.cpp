// korva-render's frame loop off-screen, on the OpenGL at hand (Mesa's
// software renderer here), with no display:
// - render_frames: frames a second of the whole loop (feeding the processor,
//   one tick, the picture drawn through EGL and read back) at two sizes, the
//   frames going nowhere;
// - render_ratios: at three sizes and two rates, the wall time of a render
//   to a video against ffmpeg encoding the same raw frames alone, fed from
//   memory with the renderer's own arguments, and of a render to PNG frames
//   against the drawing alone. On a machine shared with other work only the
//   ratios of one run mean much; each is measured back to back.
//   Beside the ratios, the processor time each part takes (this process's
//   threads and the encoder's, once it has ended): `*_cores` is how many
//   cores were busy on average, and `video_cpu_floor` the least a video's
//   ratio can be where the drawing and the encoder share the same cores
//   (as on a machine whose OpenGL is Mesa's software renderer): the two
//   parts' processor time over the encoder's alone. `video_over_parts` is
//   the video's time over drawing and encoding one after the other.
// - render_video_on_own_cores: the video against ffmpeg alone with the
//   drawing kept to one core and ffmpeg to another, the way the two share
//   nothing where a graphics card draws.

#include "png_frames.h"
#include "render_job.h"
#include "video_output.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>
#include <sndfile.h>
#include <sched.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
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

/** Keeps every frame, to be fed to ffmpeg afterwards. */
class keep_frames : public korva_render::frame_sink
{
public:
    std::vector<std::vector<std::uint8_t>> frames;
    bool open (int, int, int, std::string&) override { return true; }
    bool write (const std::vector<std::uint8_t>& rgba, std::string&) override
    {
        frames.push_back (rgba);
        return true;
    }
    bool finish (std::string&) override { return true; }
    void abandon() override {}
};

/** `seconds` of a stereo circle at 48 kHz, written once. */
std::string circle_file (int seconds = 2)
{
    const auto file = (std::filesystem::temp_directory_path() / ("korva-render-bench-" + std::to_string (seconds) + "s.wav")).string();
    if (std::filesystem::exists (file))
        return file;
    SF_INFO info {};
    info.samplerate = 48000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* out = sf_open (file.c_str(), SFM_WRITE, &info);
    const int length = 48000 * seconds;
    std::vector<float> frames (2 * (size_t) length);
    for (int n = 0; n < length; ++n)
    {
        const double phase = 2.0 * M_PI * 200.0 * n / 48000.0;
        frames[(size_t) (2 * n)] = (float) (0.5 * std::sin (phase));
        frames[(size_t) (2 * n + 1)] = (float) (0.5 * std::cos (phase));
    }
    sf_writef_float (out, frames.data(), length);
    sf_close (out);
    return file;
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

/** Processor seconds used so far by this process's threads and by the
    children it has waited for. */
double processor_seconds()
{
    rusage self {}, children {};
    getrusage (RUSAGE_SELF, &self);
    getrusage (RUSAGE_CHILDREN, &children);
    auto seconds = [] (const timeval& t) { return (double) t.tv_sec + (double) t.tv_usec / 1e6; };
    return seconds (self.ru_utime) + seconds (self.ru_stime) + seconds (children.ru_utime) + seconds (children.ru_stime);
}

struct spent
{
    double wall = 0, processor = 0;
    double cores() const { return wall > 0 ? processor / wall : 0; }
};

/** The wall time and processor time of a call, in seconds. */
template <typename Call>
spent seconds_of (Call&& call)
{
    const auto start = std::chrono::steady_clock::now();
    const auto processor_start = processor_seconds();
    call();
    return { std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count(),
             processor_seconds() - processor_start };
}

/** A video's options beside `options`, into `folder`. */
korva_render::render_options video_options_of (korva_render::render_options options, const std::filesystem::path& folder)
{
    options.output = (folder / "v.mp4").string();
    options.kind = korva_render::output_kind::video;
    return options;
}

/** The frames of `options` drawn and kept in memory, then ffmpeg alone with
    the arguments of `video_options`, fed them through its pipe as fast as
    it takes them: its time. */
spent encoder_alone (benchmark::State& state, const korva_render::render_options& options,
                     const korva_render::render_options& video_options, bool& failed)
{
    keep_frames kept;
    std::atomic<bool> stop { false };
    korva_render::run_render (options, kept, stop, {});
    std::filesystem::remove (video_options.output);
    return seconds_of ([&] {
        korva_render::video_output encoder (video_options);
        std::string error;
        bool ok = encoder.open (options.width, options.height, options.fps.rounded(), error);
        for (size_t i = 0; ok && i < kept.frames.size(); ++i)
            ok = encoder.write (kept.frames[i], error);
        ok = ok && encoder.finish (error);
        if (! ok && ! failed)
        {
            failed = true;
            state.SkipWithError (error.c_str());
        }
    });
}

void render_ratios (benchmark::State& state)
{
    korva_render::render_options options;
    options.input = circle_file();
    options.width = (int) state.range (0);
    options.height = (int) state.range (1);
    options.fps = korva_render::frame_rate { (int) state.range (2), 1 };
    options.sets = { { "xy", "On" } };
    options.overwrite = true;
    std::atomic<bool> stop { false };
    const auto folder = std::filesystem::temp_directory_path() / ("korva-render-bench-" + std::to_string (getpid()));
    std::filesystem::create_directories (folder);

    bool failed = false;
    auto render = [&] (korva_render::frame_sink& sink, korva_render::render_options o) {
        const auto result = korva_render::run_render (o, sink, stop, {});
        if (result.exit_code != 0 && ! failed)
        {
            failed = true;
            state.SkipWithError (result.message.c_str());
        }
    };

    spent drawing, png, rendered_video, ffmpeg_alone;
    for (auto _ : state)
    {
        discard_frames nowhere;
        drawing = seconds_of ([&] { render (nowhere, options); });

        auto png_options = options;
        png_options.output = (folder / "f%04d.png").string();
        korva_render::png_frames files (png_options.output);
        png = seconds_of ([&] { render (files, png_options); });

        const auto video_options = video_options_of (options, folder);
        {
            korva_render::video_output encoder (video_options);
            rendered_video = seconds_of ([&] { render (encoder, video_options); });
        }

        ffmpeg_alone = encoder_alone (state, options, video_options, failed);
    }
    std::filesystem::remove_all (folder);

    state.counters["drawing_s"] = drawing.wall;
    state.counters["png_s"] = png.wall;
    state.counters["png_over_drawing"] = png.wall / drawing.wall;
    state.counters["video_s"] = rendered_video.wall;
    state.counters["ffmpeg_alone_s"] = ffmpeg_alone.wall;
    state.counters["video_over_ffmpeg"] = rendered_video.wall / ffmpeg_alone.wall;
    state.counters["video_over_parts"] = rendered_video.wall / (drawing.wall + ffmpeg_alone.wall);
    state.counters["drawing_cores"] = drawing.cores();
    state.counters["png_cores"] = png.cores();
    state.counters["ffmpeg_cores"] = ffmpeg_alone.cores();
    state.counters["video_cores"] = rendered_video.cores();
    state.counters["video_cpu_floor"] = (drawing.processor + ffmpeg_alone.processor) / ffmpeg_alone.processor;
}
BENCHMARK (render_ratios)
    ->ArgNames ({ "width", "height", "fps" })
    ->Args ({ 640, 480, 30 })->Args ({ 640, 480, 60 })
    ->Args ({ 1280, 960, 30 })->Args ({ 1280, 960, 60 })
    ->Args ({ 1920, 1080, 30 })->Args ({ 1920, 1080, 60 })
    ->Unit (benchmark::kSecond)->Iterations (1)->UseRealTime();

/** Sets the processors every thread of this process may run on; threads
    made later take their maker's. */
void run_this_process_on (const cpu_set_t& cpus)
{
    for (const auto& task : std::filesystem::directory_iterator ("/proc/self/task"))
        sched_setaffinity ((pid_t) std::stoi (task.path().filename().string()), sizeof cpus, &cpus);
}

/** A video's time against ffmpeg alone where the drawing does not share the
    encoder's cores, as on a machine whose OpenGL has a graphics card of its
    own: the drawing on the first core (all of this process, Mesa's threads
    with it), ffmpeg on the second, alone and in the render, through a
    small script that starts it there. */
void render_video_on_own_cores (benchmark::State& state)
{
    cpu_set_t all {};
    sched_getaffinity (0, sizeof all, &all);
    if (CPU_COUNT (&all) < 2)
    {
        state.SkipWithError ("needs two cores");
        return;
    }
    size_t first = 0;
    while (! CPU_ISSET (first, &all))
        ++first;
    size_t second = first + 1;
    while (! CPU_ISSET (second, &all))
        ++second;

    const auto folder = std::filesystem::temp_directory_path() / ("korva-render-bench-cores-" + std::to_string (getpid()));
    std::filesystem::create_directories (folder);
    const auto encoder_script = folder / "ffmpeg-on-its-core";
    {
        std::FILE* script = std::fopen (encoder_script.c_str(), "w");
        std::fprintf (script, "#!/bin/sh\nexec taskset -c %zu ffmpeg \"$@\"\n", second);
        std::fclose (script);
        std::filesystem::permissions (encoder_script, std::filesystem::perms::owner_all);
    }

    // Eight seconds: the encoder holds back its first frames until it has
    // seen the next 40 (x264's look-ahead at "medium"), which the drawing
    // on one core makes it wait for at the start; in two seconds that wait
    // would be most of the render.
    korva_render::render_options options;
    options.input = circle_file (8);
    options.width = (int) state.range (0);
    options.height = (int) state.range (1);
    options.fps = korva_render::frame_rate { (int) state.range (2), 1 };
    options.sets = { { "xy", "On" } };
    options.overwrite = true;
    options.ffmpeg = encoder_script.string();
    auto video_options = video_options_of (options, folder);

    cpu_set_t drawing_core {};
    CPU_SET (first, &drawing_core);
    run_this_process_on (drawing_core);
    bool failed = false;
    spent rendered_video, ffmpeg_alone;
    for (auto _ : state)
    {
        std::atomic<bool> stop { false };
        korva_render::video_output encoder (video_options);
        rendered_video = seconds_of ([&] {
            const auto result = korva_render::run_render (video_options, encoder, stop, {});
            if (result.exit_code != 0 && ! failed)
            {
                failed = true;
                state.SkipWithError (result.message.c_str());
            }
        });
        ffmpeg_alone = encoder_alone (state, options, video_options, failed);
    }
    run_this_process_on (all);
    std::filesystem::remove_all (folder);

    state.counters["video_s"] = rendered_video.wall;
    state.counters["ffmpeg_alone_s"] = ffmpeg_alone.wall;
    state.counters["video_over_ffmpeg"] = rendered_video.wall / ffmpeg_alone.wall;
}
BENCHMARK (render_video_on_own_cores)
    ->ArgNames ({ "width", "height", "fps" })
    ->Args ({ 640, 480, 30 })->Args ({ 1280, 960, 30 })->Args ({ 1920, 1080, 30 })
    ->Unit (benchmark::kSecond)->Iterations (1)->UseRealTime();
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce_running;
    // A dying encoder is seen as a failed write, as in korva-render.
    std::signal (SIGPIPE, SIG_IGN);
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
