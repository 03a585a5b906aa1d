// The standalone program's audio path with files: while a file plays, the
// processor and the outputs get the file's sound and the input is ignored;
// paused, both get silence; without a file the input reaches the processor
// and the outputs stay silent.

#include "processor_fixture.h"
#include "sound_fixture.h"
#include "standalone_file_feed.h"

#include <gtest/gtest.h>
#include <sndfile.h>

using namespace playback_test;

namespace
{
float left (int, long n) { return -0.5f + 0.001f * (float) n; }
float stereo_ramp (int c, long n) { return c == 0 ? left (c, n) : -left (c, n); }

constexpr float live_input = 0.25f;

class FileFeed : public testing::Test
{
protected:
    juce::CriticalSection lock;
    KorvaAudioProcessor p;
    korva::standalone_file_feed feed { lock };
    sound_folder folder;
    juce::AudioBuffer<float> inputs { 2, 600 }, outputs { 2, 600 };

    void SetUp() override
    {
        p.silence_output = true;
        set_param (p, "xy", 1.0f); // one capture slot per sample: the store shows what the processor saw
        set_param (p, "timexy", 0.4f);
        feed.set_processor (&p);
        feed.prepare (48000.0, 256); // device blocks of 600 come in pieces
        inputs.clear();
        for (int c = 0; c < 2; ++c)
            juce::FloatVectorOperations::fill (inputs.getWritePointer (c), live_input, 600);
    }

    void play (const std::string& path)
    {
        std::string error;
        auto player = playback::file_player::open (path, 48000.0, error);
        ASSERT_NE (player, nullptr) << error;
        player->set_playing (true);
        feed.set_player (std::move (player));
    }

    /** One device block of 600 frames; outputs start out as garbage. */
    void device_block()
    {
        for (int c = 0; c < 2; ++c)
            juce::FloatVectorOperations::fill (outputs.getWritePointer (c), 9.0f, 600);
        feed.process (inputs.getArrayOfReadPointers(), 2, outputs.getArrayOfWritePointers(), 2, 600);
    }

    /** What the processor captured at this frame of the last device block. */
    float seen (int channel, int frame) const
    {
        const int length = p.store.capture_length.load();
        return p.store.value_at (channel, (p.store.write_position.load() - 600 + frame + length) % length);
    }
};

TEST_F (FileFeed, StereoFileReachesProcessorAndOutputsInsteadOfTheInput)
{
    play (folder.write ("ramp.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 1000, stereo_ramp));
    device_block();
    ASSERT_EQ (p.store.write_position.load(), 600);
    for (int f = 0; f < 600; ++f)
        for (int c = 0; c < 2; ++c)
        {
            ASSERT_EQ (outputs.getSample (c, f), stereo_ramp (c, f)) << "output " << c << " frame " << f;
            ASSERT_EQ (seen (c, f), stereo_ramp (c, f)) << "processor channel " << c << " frame " << f;
        }
}

TEST_F (FileFeed, MonoFileGoesToEveryOutputAndIsOneChannelToTheProcessor)
{
    play (folder.write ("mono.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, 1000, left));
    device_block();
    EXPECT_EQ (p.store.channel_count.load(), 1);
    for (int f = 0; f < 600; ++f)
    {
        ASSERT_EQ (outputs.getSample (0, f), left (0, f)) << "frame " << f;
        ASSERT_EQ (outputs.getSample (1, f), left (0, f)) << "frame " << f;
        ASSERT_EQ (seen (0, f), left (0, f)) << "frame " << f;
    }
}

// A file of up to eight channels reaches the processor whole, whatever its
// stereo buses, so the scope has every channel; the two outputs play the
// first two.
class WideFileFeed : public FileFeed, public testing::WithParamInterface<int> {};

TEST_P (WideFileFeed, EveryChannelOfTheFileIsCaptured)
{
    const int channels = GetParam();
    const auto channel_ramp = [] (int c, long n) { return (float) (c + 1) * 0.1f - 0.0001f * (float) n; };
    play (folder.write ("wide.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, channels, 1000, channel_ramp));
    device_block();
    ASSERT_EQ (p.store.channel_count.load(), channels);
    ASSERT_EQ (p.store.write_position.load(), 600);
    for (int f = 0; f < 600; ++f)
    {
        for (int c = 0; c < channels; ++c)
            ASSERT_EQ (seen (c, f), channel_ramp (c, f)) << "processor channel " << c << " frame " << f;
        for (int c = 0; c < 2; ++c)
            ASSERT_EQ (outputs.getSample (c, f), channel_ramp (c, f)) << "output " << c << " frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P (Channels, WideFileFeed, testing::Values (3, 4, 6, korva::standalone_file_feed::max_channels));

// Paused or played out, the file gives silence to both, and the input stays out.
TEST_F (FileFeed, PausedOrFinishedFileSilencesBoth)
{
    play (folder.write ("short.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 400, stereo_ramp));
    device_block(); // 400 frames of the file, then its end
    for (int c = 0; c < 2; ++c)
        for (int f = 400; f < 600; ++f)
        {
            ASSERT_EQ (outputs.getSample (c, f), 0.0f) << "after the end, frame " << f;
            ASSERT_EQ (seen (c, f), 0.0f) << "after the end, frame " << f;
        }

    play (folder.write ("ramp.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 1000, stereo_ramp));
    feed.player()->set_playing (false);
    device_block();
    for (int c = 0; c < 2; ++c)
        for (int f = 0; f < 600; ++f)
        {
            ASSERT_EQ (outputs.getSample (c, f), 0.0f) << "paused, frame " << f;
            ASSERT_EQ (seen (c, f), 0.0f) << "paused, frame " << f;
        }
}

TEST_F (FileFeed, BackToTheInput)
{
    play (folder.write ("ramp.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 1000, stereo_ramp));
    device_block();
    auto old = feed.set_player (nullptr);
    EXPECT_NE (old, nullptr) << "the replaced player is handed back, to be deleted outside the lock";
    EXPECT_EQ (feed.player(), nullptr);

    device_block();
    for (int c = 0; c < 2; ++c)
        for (int f = 0; f < 600; ++f)
        {
            ASSERT_EQ (outputs.getSample (c, f), 0.0f) << "the standalone program's output stays silent";
            ASSERT_EQ (seen (c, f), live_input) << "channel " << c << " frame " << f;
        }
}

// Without a processor (while the holder makes a new one) the outputs are still written.
TEST_F (FileFeed, WithoutAProcessorTheOutputsAreSilent)
{
    feed.set_processor (nullptr);
    device_block();
    for (int c = 0; c < 2; ++c)
        for (int f = 0; f < 600; ++f)
            ASSERT_EQ (outputs.getSample (c, f), 0.0f);
}
} // namespace
