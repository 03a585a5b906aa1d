// Host automation against program operations, for ThreadSanitizer. One
// thread runs audio blocks whose parameter events the CLAP wrapper applies as
// it does inside process (the parameter's new value, then its listeners, the
// processor among them); meanwhile the message thread switches programs,
// saves and loads the state and writes and reads program text. Both sides
// reach the programs and the current program; any access that one side makes
// unsynchronised with the other ends the program with a report.

#include "KorvaAudioProcessor.h"
#include "clap_params.h"
#include "formats/clap/wrapper/wrapper_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
class ProgramRace : public testing::Test
{
protected:
    ProgramRace() { processor.prepareToPlay (48000.0, block_size); }

    /** Runs blocks with automation of every parameter until told to stop. */
    void automate()
    {
        std::vector<clap_id> ids;
        for (uint32_t i = 0; i < params.count(); ++i)
        {
            clap_param_info info {};
            params.get_info (i, &info);
            ids.push_back (info.id);
        }

        juce::AudioBuffer<float> buffer (2, block_size);
        juce::MidiBuffer midi;
        events e;
        for (int n = 0; ! stop.load(); ++n)
        {
            e.inputs.clear();
            e.outputs.clear();
            for (size_t i = 0; i < ids.size(); ++i)
                e.add (ids[i], (double) ((n + (int) i) % 17) / 16.0);
            buffer.clear();
            params.around_block (&e.in, &e.out, [&] { processor.processBlock (buffer, midi); });
            blocks.fetch_add (1);
        }
    }

    static constexpr int block_size = 64;
    KorvaAudioProcessor processor;
    korva::clap::parameters params { processor };
    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
};

TEST_F (ProgramRace, AutomationWhileTheMessageThreadSwitchesSavesAndLoadsPrograms)
{
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);

    std::thread audio ([this] { automate(); });
    while (blocks.load() == 0)
        std::this_thread::yield();

    const int blocks_before = blocks.load();
    for (int round = 0; round < 60; ++round)
    {
        processor.setCurrentProgram ((round * 7 + 3) % KorvaAudioProcessor::program_count);

        juce::MemoryBlock state;
        processor.getStateInformation (state);
        processor.setStateInformation (round % 2 == 0 ? state.getData() : saved.getData(),
                                       (int) (round % 2 == 0 ? state.getSize() : saved.getSize()));

        const int current = processor.getCurrentProgram();
        const auto text = processor.get_preset_text (current, ',');
        processor.set_preset_text (text, (current + 1) % KorvaAudioProcessor::program_count, ',', true);
        processor.changeProgramName (current, "Round " + juce::String (round));
        EXPECT_EQ (processor.getProgramName (current), "Round " + juce::String (round));

        // Let a few blocks pass between rounds, so that both sides keep meeting.
        const int target = blocks.load() + 2;
        while (blocks.load() < target)
            std::this_thread::yield();
    }
    const int blocks_during = blocks.load() - blocks_before;

    stop.store (true);
    audio.join();

    EXPECT_GE (blocks_during, 120) << "the automation did not run alongside the program operations";
    EXPECT_EQ (processor.get_log_text(), "") << "a saved state or program text did not load back";
}
} // namespace
