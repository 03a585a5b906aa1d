// The audio thread never allocates, locks or waits: every path through
// processBlock runs under a probe that counts such calls.

#include "processor_fixture.h"
#include "realtime_probe.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace
{
// These tests check that processBlock stays free of counted C library calls, and first that the
// counting itself works. The first test provokes each kind of call on purpose, since zeros from a
// blind probe would prove nothing. AudioThread then runs a warm-up block and measures 20 more for
// each audio_path. The counters are thread-local, so the probe and the measured calls must share
// one thread.
TEST (RealtimeProbe, SeesAllocationLockingAndWaiting)
{
    std::mutex m;
    juce::CriticalSection cs;
    probe_scope probe;
    {
        std::vector<int> v (100);
        std::lock_guard<std::mutex> lock (m);
        const juce::ScopedLock juce_lock (cs);
        std::this_thread::sleep_for (std::chrono::microseconds (1));
        // Freeing counts as allocation too. The limits below are minimums because the language
        // lets a compiler drop a new/delete pair.
        auto* s = new juce::String ("allocates");
        delete s;
    }
    const auto c = probe.counts();
    EXPECT_GE (c.allocations, 2u);
    EXPECT_GE (c.locks, 2u);
    EXPECT_GE (c.waits, 1u);
}

struct audio_path
{
    const char* name;
    float xy, time, hold;
    int channels;
    bool standalone;
    int unread_before; // blocks_unread before the block
};

void PrintTo (const audio_path& c, std::ostream* os) { *os << c.name; }

class AudioThread : public testing::TestWithParam<audio_path> {};

TEST_P (AudioThread, ProcessBlockNeitherAllocatesNorLocksNorWaits)
{
    const auto& path = GetParam();
    KorvaAudioProcessor p;
    p.prepareToPlay (48000.0, 512);
    p.silence_output = path.standalone;
    set_param (p, "xy", path.xy);
    set_param (p, "time", path.time);
    set_param (p, "hold", path.hold);

    juce::AudioBuffer<float> stereo (2, 512), other (path.channels, 512);
    juce::MidiBuffer midi;
    for (auto* b : { &stereo, &other })
        for (int c = 0; c < b->getNumChannels(); ++c)
            for (int s = 0; s < 512; ++s)
                b->setSample (c, s, std::sin (0.01f * (float) s + (float) c));

    p.processBlock (stereo, midi); // lays the store out for two channels
    // Set after the warm-up block, so that the measured blocks start from exactly this value.
    p.blocks_unread = path.unread_before;

    probe_scope probe;
    // Ten blocks of each buffer, `other` first: with one channel, every measured block differs in
    // channel count from the one before it.
    for (int i = 0; i < 20; ++i)
        p.processBlock (i % 2 == 0 ? other : stereo, midi);
    // Copied before the assertions, so nothing they allocate can alter the figures checked.
    const auto c = probe.counts();

    EXPECT_EQ (c.allocations, 0u);
    EXPECT_EQ (c.locks, 0u);
    EXPECT_EQ (c.waits, 0u);
}

INSTANTIATE_TEST_SUITE_P (Paths, AudioThread, testing::Values (
    audio_path { "time_mean", 0, 0.4f, 0, 2, false, 0 },
    audio_path { "time_rms", 0, 1.0f, 0, 2, false, 0 },
    audio_path { "xy", 1, 0.4f, 0, 2, false, 0 },
    audio_path { "standalone", 0, 0.4f, 0, 2, true, 0 },
    audio_path { "hold", 0, 0.4f, 1, 2, false, 0 },
    audio_path { "heartbeat_paused", 0, 0.4f, 0, 2, false, 1 << 20 },
    audio_path { "channel_count_changes", 0, 0.4f, 0, 1, false, 0 },
    audio_path { "too_many_channels", 0, 0.4f, 0, 5, false, 0 }),
    [] (const auto& test) { return std::string (test.param.name); });
} // namespace
