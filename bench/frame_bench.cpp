// Time of one editor frame (renderOpenGL: trace, glow, composite, banner and
// log) on the OpenGL renderer at hand, at two window sizes, with a stereo
// tone flowing. Run on a display: `make bench` uses a virtual one with Mesa's
// software renderer.

#include "KorvaAudioProcessorEditor.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
class timed_editor : public KorvaAudioProcessorEditor
{
public:
    explicit timed_editor (KorvaAudioProcessor& p)
        : KorvaAudioProcessorEditor (p, p.param_count, p.programs[(size_t) p.current_program], p.table)
    {
    }

    void renderOpenGL() override
    {
        const auto start = juce::Time::getHighResolutionTicks();
        KorvaAudioProcessorEditor::renderOpenGL();
        juce::gl::glFinish(); // count the drawing, not just the queueing
        last_seconds.store (juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - start));
        frames.fetch_add (1);
    }

    std::atomic<double> last_seconds { 0.0 };
    std::atomic<int> frames { 0 };
};

void BM_editor_frame (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI runtime;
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
} // namespace

BENCHMARK (BM_editor_frame)->Args ({ 533, 421 })->Args ({ 1066, 821 })->UseManualTime()->Iterations (60)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
