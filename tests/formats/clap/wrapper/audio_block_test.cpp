// The wrapper's audio block on Korva's processor: the host's channels reach
// the processor and come back in place, whatever the host hands over.

#include "clap_audio_block.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{
using korva::clap::audio_block;

// Owns the sample buffers and a parallel array of raw pointers into them, the shape a
// clap_audio_buffer takes. The pointers hold only while the inner vectors keep their storage, so
// nothing may resize them after construction, and a copy would still point into the original's
// buffers.
struct channels
{
    explicit channels (int n, int frames) : data ((size_t) n, std::vector<float> ((size_t) frames))
    {
        for (auto& c : data)
            pointers.push_back (c.data());
    }
    // Each channel starts 1000 above the one before: with start 1 and 1000 frames, channel 0 holds
    // 1 to 1000 and channel 1 holds 1001 to 2000. No value occurs twice, so a swapped channel or a
    // shifted sample shows up in a comparison.
    void ramp (float start)
    {
        for (auto& c : data)
        {
            std::iota (c.begin(), c.end(), start);
            start += 1000.0f;
        }
    }
    std::vector<std::vector<float>> data;
    std::vector<float*> pointers;
};

class WrapperAudioBlock : public testing::Test
{
protected:
    void prepare (uint32_t max_frames)
    {
        processor->prepareToPlay (48000, (int) max_frames);
        block.prepare (*processor, max_frames);
    }

    clap_process make_process (clap_audio_buffer* in, clap_audio_buffer* out, uint32_t frames)
    {
        clap_process p {};
        p.frames_count = frames;
        p.audio_inputs = in;
        p.audio_inputs_count = in != nullptr ? 1 : 0;
        p.audio_outputs = out;
        p.audio_outputs_count = out != nullptr ? 1 : 0;
        return p;
    }

    std::unique_ptr<juce::AudioProcessor> processor { createPluginFilter() };
    audio_block block;
};

TEST_F (WrapperAudioBlock, LongerBlocksThanPreparedArePassedInParts)
{
    prepare (64);
    channels in (2, 1000), out (2, 1000);
    in.ramp (1.0f);
    // The output's constant mask starts at 3, both channel bits set, so finding 0 afterwards
    // proves that the run cleared it.
    clap_audio_buffer ib { in.pointers.data(), nullptr, 2, 0, 0 }, ob { out.pointers.data(), nullptr, 2, 0, 3 };
    auto p = make_process (&ib, &ob, 1000);
    ASSERT_TRUE (block.run (*processor, p));
    EXPECT_EQ (out.data, in.data);
    EXPECT_EQ (ob.constant_mask, 0u);
}

TEST_F (WrapperAudioBlock, MissingInputChannelsReadAsSilence)
{
    prepare (32);
    channels in (1, 32), out (2, 32);
    in.ramp (5.0f);
    // Non-zero leftovers in the output, so that silence in channel 1 has to be written and cannot
    // just be what was there.
    out.ramp (-50.0f);
    clap_audio_buffer ib { in.pointers.data(), nullptr, 1, 0, 0 }, ob { out.pointers.data(), nullptr, 2, 0, 0 };
    auto p = make_process (&ib, &ob, 32);
    ASSERT_TRUE (block.run (*processor, p));
    EXPECT_EQ (out.data[0], in.data[0]);
    EXPECT_EQ (out.data[1], std::vector<float> (32, 0.0f));

    // No input port at all: the output is silence.
    out.ramp (3.0f);
    p = make_process (nullptr, &ob, 32);
    ASSERT_TRUE (block.run (*processor, p));
    EXPECT_EQ (out.data, (std::vector<std::vector<float>> (2, std::vector<float> (32, 0.0f))));
}

TEST_F (WrapperAudioBlock, OutputsWithoutSinglePrecisionBuffersAreRefused)
{
    prepare (16);
    channels in (2, 16);
    std::vector<double> wide (16, 0.25);
    double* wide_channels[2] = { wide.data(), wide.data() };
    // Only the double-precision pointer of the output is set.
    clap_audio_buffer ib { in.pointers.data(), nullptr, 2, 0, 0 }, ob { nullptr, wide_channels, 2, 0, 0 };
    auto p = make_process (&ib, &ob, 16);
    EXPECT_FALSE (block.run (*processor, p));
    EXPECT_EQ (wide, std::vector<double> (16, 0.25));
}
} // namespace
