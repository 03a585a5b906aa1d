// Time of one editor frame (renderOpenGL: trace, glow, composite, banner and
// log) on the OpenGL renderer at hand, at two window sizes, with a stereo
// tone flowing; and of one settings window frame (background, bars, labels,
// credits) at UI scales 1 and 2. Run on a display: `make bench` uses a
// virtual one with Mesa's software renderer.

#include "KorvaAudioProcessorEditor.h"
#include "KorvaAudioProcessorSettings.h"
#include "temp_home.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <cstdlib>

namespace
{
/** Times each frame of a renderer class, drawing included. */
template <typename renderer>
class timed : public renderer
{
public:
    using renderer::renderer;

    void renderOpenGL() override
    {
        const auto start = juce::Time::getHighResolutionTicks();
        renderer::renderOpenGL();
        juce::gl::glFinish(); // count the drawing, not just the queueing
        last_seconds.store (juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - start));
        frames.fetch_add (1);
    }

    std::atomic<double> last_seconds { 0.0 };
    std::atomic<int> frames { 0 };
};

class timed_editor : public timed<KorvaAudioProcessorEditor>
{
public:
    explicit timed_editor (KorvaAudioProcessor& p)
        : timed<KorvaAudioProcessorEditor> (p, p.param_count, p.programs[(size_t) p.current_program], p.table)
    {
    }
};

void BM_editor_frame (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI runtime;
    const temp_home home; // the user's own settings file stays untouched
    KorvaAudioProcessor processor;
    processor.prepareToPlay (48000.0, 1600);
    auto editor = std::make_unique<timed_editor> (processor);
    editor->getConstrainer()->setFixedAspectRatio (0.0);
    editor->setSize ((int) state.range (0), (int) state.range (1));
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);

    juce::AudioBuffer<float> block (2, 1600);
    juce::MidiBuffer midi;
    long long n = 0;
    auto wait_frame = [&] {
        const int target = editor->frames.load() + 1;
        while (editor->frames.load() < target)
        {
            for (int s = 0; s < 1600; ++s, ++n)
            {
                const float phase = 2.0f * 3.14159265f * 220.0f * (float) n / 48000.0f;
                block.setSample (0, s, 0.5f * std::sin (phase));
                block.setSample (1, s, 0.5f * std::cos (phase));
            }
            processor.processBlock (block, midi);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        }
    };

    for (int i = 0; i < 5; ++i)
        wait_frame(); // the first frames create the framebuffers

    for (auto _ : state)
    {
        wait_frame();
        state.SetIterationTime (editor->last_seconds.load());
    }
    editor.reset();
}

// The processor time the whole program takes with an editor open on the
// screen while a stereo tone plays in real time: frames, ticks and the
// capture together, as a share of one core (counter "cpu_share").
void BM_open_editor_cpu (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI runtime;
    const temp_home home;
    KorvaAudioProcessor processor;
    processor.prepareToPlay (48000.0, 480);
    auto editor = std::make_unique<timed_editor> (processor);
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);

    juce::AudioBuffer<float> block (2, 480);
    juce::MidiBuffer midi;
    long long n = 0;
    const auto play_for = [&] (double seconds) {
        const auto start = juce::Time::getMillisecondCounterHiRes();
        double due = start;
        while (juce::Time::getMillisecondCounterHiRes() < start + seconds * 1000.0)
        {
            for (int s = 0; s < 480; ++s, ++n)
            {
                const float phase = 2.0f * 3.14159265f * 220.0f * (float) n / 48000.0f;
                block.setSample (0, s, 0.5f * std::sin (phase));
                block.setSample (1, s, 0.5f * std::cos (phase));
            }
            processor.processBlock (block, midi);
            due += 10.0; // 480 frames at 48 kHz
            const int wait = (int) (due - juce::Time::getMillisecondCounterHiRes());
            juce::MessageManager::getInstance()->runDispatchLoopUntil (std::max (1, wait));
        }
    };
    play_for (1.0); // the first frames create the framebuffers

    const int frames_before = editor->frames.load();
    const auto cpu_before = std::clock();
    for (auto _ : state)
        play_for (3.0);
    const double cpu_seconds = (double) (std::clock() - cpu_before) / CLOCKS_PER_SEC;
    state.counters["cpu_share"] = cpu_seconds / (3.0 * (double) state.iterations());
    state.counters["fps"] = (editor->frames.load() - frames_before) / (3.0 * (double) state.iterations());
    editor.reset();
}

void BM_settings_frame (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI runtime;
    const temp_home home;
    juce::StringPairArray settings;
    settings.set ("UIScale", juce::String (state.range (0)));
    home.write_settings (settings);
    KorvaAudioProcessor processor;
    auto editor = std::make_unique<timed_editor> (processor); // the window's knobs; not on screen
    auto window = std::make_unique<timed<KorvaAudioProcessorSettings>> (processor, editor->knob_count,
                                                                         editor->knobs.data());

    auto wait_frame = [&] {
        const int target = window->frames.load() + 1;
        while (window->frames.load() < target)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    };
    for (int i = 0; i < 5; ++i)
        wait_frame();

    for (auto _ : state)
    {
        wait_frame();
        state.SetIterationTime (window->last_seconds.load());
    }
    state.counters["width"] = window->getWidth();
    state.counters["height"] = window->getHeight();
    window.reset();
    editor.reset();
}
} // namespace

BENCHMARK (BM_editor_frame)->Args ({ 533, 421 })->Args ({ 1066, 821 })->UseManualTime()->Iterations (60)->Unit (benchmark::kMillisecond);

BENCHMARK (BM_open_editor_cpu)->Iterations (2)->Unit (benchmark::kSecond);

BENCHMARK (BM_settings_frame)->Arg (1)->Arg (2)->UseManualTime()->Iterations (60)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    ::unsetenv ("XDG_CONFIG_HOME");
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
