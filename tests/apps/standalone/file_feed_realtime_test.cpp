// The standalone program's audio path never allocates, locks or waits on the
// audio thread, with a file playing (through the rate converter or not),
// paused, played out, or with the input alone.

#include "processor_fixture.h"
#include "realtime_probe.h"
#include "sound_fixture.h"
#include "standalone_file_feed.h"

#include <gtest/gtest.h>
#include <sndfile.h>

using namespace playback_test;

namespace
{
struct feed_path
{
    const char* name;
    int file_rate;   // 0: no file, the input
    int channels;
    long frames;
    bool playing;
};

void PrintTo (const feed_path& c, std::ostream* os) { *os << c.name; }

class FileFeedAudioThread : public testing::TestWithParam<feed_path> {};

TEST_P (FileFeedAudioThread, NeitherAllocatesNorLocksNorWaits)
{
    const auto& path = GetParam();
    juce::CriticalSection lock;
    KorvaAudioProcessor p;
    p.silence_output = true;
    korva::standalone_file_feed feed (lock);
    feed.set_processor (&p);
    feed.prepare (48000.0, 512);

    sound_folder folder;
    if (path.file_rate > 0)
    {
        const auto file = folder.write ("sound.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, path.file_rate, path.channels,
                                        path.frames, circle (440.0, path.file_rate));
        std::string error;
        auto player = playback::file_player::open (file, 48000.0, error);
        ASSERT_NE (player, nullptr) << error;
        player->set_playing (path.playing);
        feed.set_player (std::move (player));
    }

    juce::AudioBuffer<float> in (2, 1024), out (2, 1024);
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 1024; ++s)
            in.setSample (c, s, std::sin (0.01f * (float) s + (float) c));
    // The first block lays the capture store out for the channel count.
    feed.process (in.getArrayOfReadPointers(), 2, out.getArrayOfWritePointers(), 2, 512);

    probe_scope probe;
    // Blocks of the announced size and larger ones, taken in pieces.
    for (int i = 0; i < 20; ++i)
        feed.process (in.getArrayOfReadPointers(), 2, out.getArrayOfWritePointers(), 2, i % 2 == 0 ? 512 : 1024);
    const auto c = probe.counts();

    EXPECT_EQ (c.allocations, 0u);
    EXPECT_EQ (c.locks, 0u);
    EXPECT_EQ (c.waits, 0u);
}

INSTANTIATE_TEST_SUITE_P (Paths, FileFeedAudioThread, testing::Values (
    feed_path { "stereo_file_converted", 44100, 2, 44100, true },
    feed_path { "stereo_file_at_device_rate", 48000, 2, 48000, true },
    feed_path { "mono_file", 48000, 1, 48000, true },
    feed_path { "six_channel_file", 48000, 6, 48000, true },
    feed_path { "eight_channel_file_converted", 44100, 8, 44100, true },
    feed_path { "file_played_out", 48000, 2, 1000, true },
    feed_path { "file_paused", 48000, 2, 48000, false },
    feed_path { "input_only", 0, 0, 0, false }),
    [] (const auto& test) { return std::string (test.param.name); });
} // namespace
