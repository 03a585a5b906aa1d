// Time of one editor frame (renderOpenGL: trace, glow, composite, banner and
// log) on the OpenGL renderer at hand, at two window sizes, with a stereo
// tone flowing; and of one settings window frame (background, bars, labels,
// credits) at UI scales 1 and 2. Run on a display: `make bench` uses a
// virtual one with Mesa's software renderer. Also what the whole program
// costs with one editor open, two, and one with its settings window.

#include "KorvaAudioProcessorEditor.h"
#include "KorvaAudioProcessorSettings.h"
#include "temp_home.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <vector>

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

/** An editor that counts its ticks. */
class ticking_editor : public timed_editor
{
public:
    using timed_editor::timed_editor;

    void timerCallback() override
    {
        ++ticks;
        timed_editor::timerCallback();
    }

    int ticks = 0;
};

/** A processor playing a stereo tone with its editor on the screen. */
struct playing_scope
{
    explicit playing_scope (int x)
    {
        processor.prepareToPlay (48000.0, 480);
        editor = std::make_unique<ticking_editor> (processor);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setTopLeftPosition (x, 0);
        editor->setVisible (true);
    }

    ~playing_scope() { editor.reset(); }

    void play_block()
    {
        for (int s = 0; s < 480; ++s, ++n)
        {
            const float phase = 2.0f * 3.14159265f * 220.0f * (float) n / 48000.0f;
            block.setSample (0, s, 0.5f * std::sin (phase));
            block.setSample (1, s, 0.5f * std::cos (phase));
        }
        processor.processBlock (block, midi);
    }

    KorvaAudioProcessor processor;
    std::unique_ptr<ticking_editor> editor;
    juce::AudioBuffer<float> block { 2, 480 };
    juce::MidiBuffer midi;
    long long n = 0;
};

/** Plays every scope in real time until the first editor has ticked `ticks`
    more times; returns the processor time the whole program took, in
    milliseconds a tick. */
double cpu_ms_per_tick (std::vector<std::unique_ptr<playing_scope>>& scopes, int ticks)
{
    const int end = scopes.front()->editor->ticks + ticks;
    const auto cpu_before = std::clock();
    double due = juce::Time::getMillisecondCounterHiRes();
    while (scopes.front()->editor->ticks < end)
    {
        for (auto& scope : scopes)
            scope->play_block();
        due += 10.0; // 480 frames at 48 kHz
        const int wait = (int) (due - juce::Time::getMillisecondCounterHiRes());
        juce::MessageManager::getInstance()->runDispatchLoopUntil (std::max (1, wait));
    }
    return 1000.0 * (double) (std::clock() - cpu_before) / CLOCKS_PER_SEC / ticks;
}

// What the whole program costs while one editor ticks, against two editors
// (two processors, each playing) and against one editor with its settings
// window open, over the same number of ticks, in processor time. All the
// windows of a process share one drawing budget, so the ratios stay near 1
// on a software renderer, where the budget decides. Counters: milliseconds
// of processor time a tick for each set of windows, and the ratios to one
// editor; each set is measured twice, taking turns.
void BM_windows_share_one_budget (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI runtime;
    const temp_home home;
    constexpr int settle_ticks = 30, measured_ticks = 120;

    double one = 0.0, two = 0.0, with_settings = 0.0;
    for (auto _ : state)
    {
        for (int round = 0; round < 2; ++round)
        {
            std::vector<std::unique_ptr<playing_scope>> scopes;
            scopes.push_back (std::make_unique<playing_scope> (0));
            cpu_ms_per_tick (scopes, settle_ticks);
            one += cpu_ms_per_tick (scopes, measured_ticks);

            scopes.push_back (std::make_unique<playing_scope> (600));
            cpu_ms_per_tick (scopes, settle_ticks);
            two += cpu_ms_per_tick (scopes, measured_ticks);

            scopes.pop_back();
            scopes.front()->editor->toggle_settings_window();
            cpu_ms_per_tick (scopes, settle_ticks);
            with_settings += cpu_ms_per_tick (scopes, measured_ticks);
            scopes.front()->editor->toggle_settings_window();
        }
    }
    const double rounds = 2.0 * (double) state.iterations();
    state.counters["one_editor_ms"] = one / rounds;
    state.counters["two_editors_ms"] = two / rounds;
    state.counters["editor_settings_ms"] = with_settings / rounds;
    state.counters["two_to_one"] = two / one;
    state.counters["settings_to_one"] = with_settings / one;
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

BENCHMARK (BM_windows_share_one_budget)->Iterations (1)->Unit (benchmark::kSecond);

BENCHMARK (BM_settings_frame)->Arg (1)->Arg (2)->UseManualTime()->Iterations (60)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    ::unsetenv ("XDG_CONFIG_HOME");
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
