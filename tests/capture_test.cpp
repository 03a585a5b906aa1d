// The capture: how incoming blocks become display slots in the store, and
// what the block looks like when it leaves.

#include "processor_fixture.h"
#include "scope_front_end.h"
#include "trace_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// GoogleTest builds a new fixture for each test, so every test starts with an unprepared processor
// and sent at 0.
class Capture : public testing::Test
{
protected:
    KorvaAudioProcessor p;
    juce::MidiBuffer midi;

    void prepare (double rate = 44100.0, int block = 512) { p.prepareToPlay (rate, block); }

    /** Sends one block whose sample s of channel c is f(c, n + s), n counting all samples sent so far. */
    juce::AudioBuffer<float> feed (int samples, const std::function<float (int, int)>& f, int channels = 2)
    {
        // f is called for all samples of channel 0 before those of channel 1, so it must depend on
        // its arguments alone. The buffer is processed in place and returned, which lets a test
        // look at what leaves the processor.
        juce::AudioBuffer<float> buffer (channels, samples);
        for (int c = 0; c < channels; ++c)
            for (int s = 0; s < samples; ++s)
                buffer.setSample (c, s, f (c, sent + s));
        sent += samples;
        p.processBlock (buffer, midi);
        return buffer;
    }

    juce::AudioBuffer<float> feed_constant (int samples, float value, int channels = 2)
    {
        return feed (samples, [value] (int, int) { return value; }, channels);
    }

    // This is the index of the slot being filled. Starting from 0 it equals the number of finished
    // slots until the ring wraps.
    int position() const { return p.store.write_position.load(); }
    int length() const { return p.store.capture_length.load(); }
    float slot (int channel, int s) const { return p.store.value_at (channel, s); }

    int sent = 0;
};

TEST_F (Capture, StoreLengthFollowsSampleRateAndStartsCleared)
{
    // The three lengths fit 800 + rate / 15: 44100 / 15 is 2940, and 800 more makes 3740.
    struct rate_case { double rate; int slots; };
    for (auto c : { rate_case { 44100, 3740 }, rate_case { 48000, 4000 }, rate_case { 96000, 7200 } })
    {
        KorvaAudioProcessor fresh;
        fresh.prepareToPlay (c.rate, 512);
        EXPECT_EQ (fresh.store.capture_length.load(), 0) << "no block has told the channel count yet";

        // One silent sample is enough to have the store laid out, and it leaves each slot at zero
        // whether or not it finishes one.
        juce::AudioBuffer<float> silence (2, 1);
        silence.clear();
        fresh.processBlock (silence, midi);

        ASSERT_EQ (fresh.store.capture_length.load(), c.slots);
        ASSERT_EQ (fresh.store.channel_count.load(), 2);
        for (int ch = 0; ch < 2; ++ch)
            for (int s = 0; s < c.slots; ++s)
                ASSERT_EQ (fresh.store.value_at (ch, s), 0.0f);
        for (int s = 0; s < c.slots; ++s)
            ASSERT_FALSE (fresh.store.mark_at (s));
    }
}

TEST_F (Capture, BlockBeforePrepareIsNotWrittenAndZeroBlockSizeChangesNothing)
{
    feed_constant (512, 0.5f);
    EXPECT_EQ (length(), 0);
    EXPECT_FALSE (p.store.capture_fresh.load());

    prepare();
    feed_constant (512, 0.5f);
    const int before = position();
    EXPECT_GT (before, 0);

    // A block size of 0 makes the whole call do nothing, the new rate included: the length stays
    // 3740, where 48000 would give 4000, and the captured slots survive.
    p.prepareToPlay (48000.0, 0);
    EXPECT_EQ (length(), 3740);
    EXPECT_EQ (position(), before);
    EXPECT_FLOAT_EQ (slot (0, 0), 0.5f);
}

// In each case finished * limit + fill_after equals samples: 2 * 220 + 72 = 512 for the RMS cases,
// and 7 * 14 + 2 = 100 for the XY case, whose limit comes from timexy.
struct slot_case
{
    const char* name;
    float xy, time, timexy;
    std::function<float (int, int)> input;
    int samples;
    int finished;       // slots finished by the block
    float fill_after;   // samples left in the open slot
    float expected;     // value of every finished slot on channel 0
    bool mark;          // RMS mark of the finished slots
};

void PrintTo (const slot_case& c, std::ostream* os) { *os << c.name; }

// Capture is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class CaptureSlots : public Capture, public testing::WithParamInterface<slot_case> {};

// The parameters are set before the first block, so no slot has been started under other limits,
// and the finished slots are those from 0 to finished - 1.
TEST_P (CaptureSlots, FinishedSlotsHoldMeansOrRootMeanSquares)
{
    const auto& c = GetParam();
    prepare();
    set_param (p, "xy", c.xy);
    set_param (p, "time", c.time);
    set_param (p, "timexy", c.timexy);

    feed (c.samples, c.input);

    EXPECT_EQ (position(), c.finished);
    EXPECT_FLOAT_EQ (p.store.fill_count, c.fill_after);
    EXPECT_EQ (p.store.capture_fresh.load(), c.finished > 0);
    for (int s = 0; s < c.finished; ++s)
    {
        ASSERT_NEAR (slot (0, s), c.expected, 1e-6f) << "slot " << s;
        ASSERT_EQ (p.store.mark_at (s), c.mark) << "slot " << s;
    }
}

// For this input mean and RMS are both 0.5, so only the mark tells them apart. The negative
// constant differs by sign, -0.5 against 0.5, and the square wave by size, 0 against 0.25.
const auto constant_half = [] (int, int) { return 0.5f; };
const auto constant_negative = [] (int, int) { return -0.5f; };
const auto square_wave = [] (int c, int n) { return (n % 2 == 0 ? 0.25f : -0.25f) * (c == 0 ? 1.0f : 2.0f); };

// At 44.1 kHz: time 0.4 gives limit 2, time 1 gives 220, time 0.73 gives 45.
INSTANTIATE_TEST_SUITE_P (Modes, CaptureSlots, testing::Values (
    slot_case { "mean", 0, 0.4f, 0.4f, constant_half, 512, 256, 0, 0.5f, false },
    slot_case { "rms", 0, 1.0f, 0.4f, constant_half, 512, 2, 72, 0.5f, true },
    slot_case { "rms_of_square_wave", 0, 1.0f, 0.4f, square_wave, 512, 2, 72, 0.25f, true },
    slot_case { "mean_of_square_wave", 0, 0.4f, 0.4f, square_wave, 512, 256, 0, 0.0f, false },
    slot_case { "at_rms_threshold_still_mean", 0, 0.73f, 0.4f, constant_negative, 100, 2, 10, -0.5f, false },
    slot_case { "xy_ignores_long_time", 1, 1.0f, 1.0f, square_wave, 100, 7, 2, 0.0f, false }),
    [] (const auto& test) { return std::string (test.param.name); });

TEST_F (Capture, XyModeMakesOneSlotPerSampleOnEveryChannel)
{
    prepare();
    set_param (p, "xy", 1.0f);
    set_param (p, "timexy", 0.4f);
    // Each sample has its own value and the channels differ in sign and slope, so a shifted,
    // merged or swapped slot is noticed. With 300 samples the ring of 3740 does not wrap.
    const auto ramp = [] (int c, int n) { return (c == 0 ? 0.001f : -0.002f) * (float) n; };
    feed (300, ramp);

    ASSERT_EQ (position(), 300);
    for (int s = 0; s < 300; ++s)
    {
        ASSERT_FLOAT_EQ (slot (0, s), ramp (0, s));
        ASSERT_FLOAT_EQ (slot (1, s), ramp (1, s));
        ASSERT_FALSE (p.store.mark_at (s));
    }
}

TEST_F (Capture, SlotSpansBlocksAndIsDividedByTheLimitInForceWhenItFinishes)
{
    prepare();
    set_param (p, "time", 1.0f); // limit 220, RMS
    feed_constant (100, 1.0f);
    EXPECT_EQ (position(), 0);
    EXPECT_FLOAT_EQ (p.store.fill_count, 100);

    set_param (p, "time", 0.73f); // limit 45, mean: 100 squares + 0 samples, then divided by 45
    // The count goes from 100 to 101, already past 45, so this one sample closes the slot. The
    // result is 100 / 45, about 2.22, rather than 100 / 101, and there is no mark because the mode
    // at the finish decides it.
    feed_constant (1, 0.0f);
    EXPECT_EQ (position(), 1);
    EXPECT_NEAR (slot (0, 0), 100.0f / 45.0f, 1e-5f);
    EXPECT_FALSE (p.store.mark_at (0));
}

TEST_F (Capture, PositionWrapsAndFreshIsSetAfterTheWrap)
{
    prepare();
    set_param (p, "xy", 1.0f);
    set_param (p, "timexy", 0.0f); // every sample is a slot
    // The first sample gets the store laid out; before it length() is 0 and the next line would
    // ask for a negative number of samples. Then 1 + 3738 samples bring the position to 3739, the
    // last slot.
    feed_constant (1, 0.25f);
    feed_constant (length() - 2, 0.25f);
    EXPECT_EQ (position(), length() - 1);

    // Takes the flag set by the blocks above, so that the second take_fresh can be true only
    // because of the sample that wraps.
    EXPECT_TRUE (p.store.take_fresh());
    feed_constant (1, 0.75f);
    EXPECT_EQ (position(), 0);
    EXPECT_TRUE (p.store.take_fresh());
    EXPECT_FLOAT_EQ (slot (0, length() - 1), 0.75f);

    feed_constant (3, 0.5f);
    EXPECT_EQ (position(), 3);
}

TEST_F (Capture, HoldFreezesStoreAndPassesTheBlockButChannelChangesStillResize)
{
    prepare();
    // With this flag on, a block that is not held leaves silent, so the 0.9 found further down
    // shows that hold goes before it.
    p.silence_output = true;
    feed_constant (7, 0.5f); // limit 2: three slots and one sample open
    const int pos = position();
    const float fill = p.store.fill_count;
    const int unread = p.blocks_unread.load();

    set_param (p, "hold", 1.0f);
    auto out = feed_constant (512, 0.9f);
    EXPECT_EQ (position(), pos);
    EXPECT_EQ (p.store.fill_count, fill);
    EXPECT_EQ (p.blocks_unread.load(), unread);
    EXPECT_FLOAT_EQ (slot (0, 0), 0.5f);
    EXPECT_FLOAT_EQ (out.getSample (1, 100), 0.9f) << "held block leaves as it came, even standalone";

    // Even under hold the store has to follow the channel count. It is laid out anew and cleared,
    // yet the 16 samples are not captured, so the position stays where it was.
    feed_constant (16, 0.9f, 1);
    EXPECT_EQ (p.store.channel_count.load(), 1);
    EXPECT_FLOAT_EQ (slot (0, 0), 0.0f) << "the store was cleared";
    EXPECT_EQ (position(), pos);
}

TEST_F (Capture, HeartbeatPausesCaptureAfterSampleRateBlocksUntilReset)
{
    prepare();
    // Set by hand to spare sending 44100 blocks. Capture stops when the count is above the rate:
    // at 44100 the block is still taken and counted, at 44101 it is neither, so the count stops
    // growing.
    p.blocks_unread = 44100;
    feed_constant (4, 0.5f);
    EXPECT_EQ (position(), 2) << "at exactly the sample rate one more block is captured";
    EXPECT_EQ (p.blocks_unread.load(), 44101);

    feed_constant (4, 0.5f);
    EXPECT_EQ (position(), 2) << "above it capture pauses";
    EXPECT_EQ (p.blocks_unread.load(), 44101);

    // Sets the count back to 0, so the next block is captured and counted as the first.
    korva::acknowledge_captured_blocks (p); // a front end's tick
    feed_constant (4, 0.5f);
    EXPECT_EQ (position(), 4);
    EXPECT_EQ (p.blocks_unread.load(), 1);
}

TEST_F (Capture, ChannelCountChangeRelaysStoreAndKeepsPositionInRange)
{
    prepare();
    feed_constant (100, 0.5f);
    const int pos = position();

    // The 100 stereo samples finished 50 slots and left none open. These two mono samples
    // therefore fill slot 50 of the newly cleared store and move the position to 51.
    feed_constant (2, 0.25f, 1);
    EXPECT_EQ (p.store.channel_count.load(), 1);
    EXPECT_EQ (p.channel_count, 1);
    EXPECT_EQ (position(), pos + 1);
    EXPECT_FLOAT_EQ (slot (0, pos), 0.25f);
    EXPECT_FLOAT_EQ (slot (0, 0), 0.0f);

    // More channels than the store keeps room for cannot be laid out
    // without allocating on the audio thread: the block passes uncaptured.
    feed_constant (2, 0.25f, KorvaAudioProcessor::max_block_channels + 1);
    // The store is left without a lay-out instead of keeping the old one, so a reader finds
    // nothing to show. The next block that fits lays it out again.
    EXPECT_EQ (length(), 0);
    feed_constant (2, 0.25f, 2);
    EXPECT_EQ (p.store.channel_count.load(), 2);
}

TEST_F (Capture, SampleRateChangeShortensStoreAndBringsPositionIntoRange)
{
    // At this rate the ring has 7200 slots, so 5000 one-sample slots do not wrap, and the position
    // ends up outside the 3740 slots of the lower rate.
    p.prepareToPlay (96000.0, 512);
    set_param (p, "xy", 1.0f);
    set_param (p, "timexy", 0.0f);
    feed_constant (5000, 0.5f);
    EXPECT_EQ (position(), 5000);

    p.prepareToPlay (44100.0, 512);
    // Here the length is right without a further block, unlike after a first prepareToPlay,
    // because the channel count is already known.
    EXPECT_EQ (length(), 3740);
    EXPECT_LT (position(), 3740);
}

TEST_F (Capture, NonFiniteSampleOnlySpoilsItsOwnChannel)
{
    prepare();
    // Both samples fall into one slot of limit 2. The NaN spoils the sum of channel 0, while
    // channel 1 gives (0.5 + 0.5) / 2 = 0.5.
    feed (2, [] (int c, int n) { return c == 0 && n == 0 ? std::numeric_limits<float>::quiet_NaN() : 0.5f; });
    EXPECT_TRUE (std::isnan (slot (0, 0)));
    EXPECT_FLOAT_EQ (slot (1, 0), 0.5f);
}

// A player that feeds a file's own channels gives the processor blocks wider
// than its stereo buses: every channel up to the limit is captured, from room
// reserved in prepareToPlay, and reaches the editor's geometry, one strip per
// channel in time mode and left against right in XY mode.
class WideBlocks : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P (WideBlocks, EveryChannelIsCapturedAndDrawnWhateverTheBuses)
{
    const auto [channels, xy] = GetParam();
    KorvaAudioProcessor p;
    ASSERT_EQ (p.getTotalNumInputChannels(), 2);
    juce::MidiBuffer midi;
    p.prepareToPlay (44100.0, 512);
    set_param (p, "xy", xy ? 1.0f : 0.0f);
    set_param (p, "time", 0.4f);   // means of 2 samples
    set_param (p, "timexy", 0.4f); // one slot per sample
    // Measured after prepareToPlay and before the first block, so any growth during processBlock
    // shows in the comparison below.
    const auto room = p.store.capacity();

    // The levels run 0.1, -0.2, 0.3, -0.4 and so on. No two channels share one, so a swapped
    // channel or a lost sign is caught.
    const auto level = [] (int c) { return (c % 2 == 0 ? 0.1f : -0.1f) * (float) (c + 1); };
    juce::AudioBuffer<float> block (channels, 512);
    // In time mode the 4096 samples make 2048 slots. In XY mode they make 4096, which wraps the
    // 3740 slots and leaves the position at 356.
    for (int b = 0; b < 8; ++b) // well over the 802 slots the geometry copies
    {
        for (int c = 0; c < channels; ++c)
            juce::FloatVectorOperations::fill (block.getWritePointer (c), level (c), 512);
        p.processBlock (block, midi);
    }

    EXPECT_EQ (p.store.capacity(), room) << "the store grew on the audio thread";
    ASSERT_EQ (p.store.channel_count.load(), channels);
    // The slot before the write position is the last finished one. Had the position just wrapped
    // to 0 this would be -1, which the next line rules out before it is used as an index.
    const int newest = p.store.write_position.load() - 1;
    ASSERT_GE (newest, 0);
    for (int c = 0; c < channels; ++c)
        EXPECT_FLOAT_EQ (p.store.value_at (c, newest), level (c)) << "channel " << c;

    trace_geometry trace;
    damped_value smoother { 0.0, 0.0, 0.08, -1.0, 30 };
    trace_geometry::settings knobs;
    knobs.xy = xy ? 1.0f : 0.0f;
    knobs.sync = 0.0f;
    ASSERT_TRUE (trace.update (p.store, p.sample_rate.load(), knobs, smoother));
    ASSERT_EQ (trace.strip_count, xy ? 1 : channels);

    // The newest point of each strip, midway between its two vertices.
    const auto point = [&] (int strip) {
        // A point takes 6 floats, two vertices of three, so the last point starts at 6 *
        // (point_count - 1) within its strip. Averaging the two vertices cancels the width of the
        // line.
        const float* v = trace.render_vertices.data() + strip * trace_geometry::floats_per_strip
                         + 6 * (trace.point_count - 1);
        return std::pair { (v[0] + v[3]) * 0.5f, (v[1] + v[4]) * 0.5f };
    };
    if (xy)
    {
        const auto [x, y] = point (0);
        // Across, the left level is scaled by 0.75, giving 0.075; upwards, the right level is
        // negated, so -0.2 gives 0.2. With one channel the same level serves both axes and y is
        // -0.1.
        EXPECT_NEAR (x, 0.75f * level (0), 1e-5f);
        EXPECT_NEAR (y, -level (channels > 1 ? 1 : 0), 1e-5f);
    }
    else
    {
        // In time mode the height is the level itself, neither scaled nor negated, and strip c
        // belongs to channel c.
        for (int c = 0; c < channels; ++c)
            EXPECT_NEAR (point (c).second, level (c), 1e-5f) << "strip " << c;
    }
}

// testing::Range leaves out its end, hence the + 1 to include max_block_channels itself. Combine
// then runs each channel count in both modes.
INSTANTIATE_TEST_SUITE_P (OneToEight, WideBlocks,
                          testing::Combine (testing::Range (1, KorvaAudioProcessor::max_block_channels + 1),
                                            testing::Bool()),
                          [] (const auto& test) {
                              // GoogleTest needs a unique name of letters, digits and underscores
                              // for each case, such as 2_channels_xy.
                              return std::to_string (std::get<0> (test.param)) + "_channels_"
                                     + (std::get<1> (test.param) ? "xy" : "time");
                          });

TEST (CaptureOutput, HostPassesInputsAndClearsExtraOutputsStandaloneSilencesAll)
{
    struct output_case { int outputs; bool standalone; };
    for (auto c : { output_case { 2, false }, output_case { 4, false }, output_case { 2, true } })
    {
        KorvaAudioProcessor p;
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (juce::AudioChannelSet::stereo());
        layout.outputBuses.add (juce::AudioChannelSet::discreteChannels (c.outputs));
        ASSERT_TRUE (p.setBusesLayout (layout));
        p.silence_output = c.standalone;
        p.prepareToPlay (48000.0, 64);

        // Inputs and outputs share this buffer. With four outputs and a stereo input, channels 2
        // and 3 come in holding 0.3 and 0.4, as leftovers would, and must not be passed on.
        juce::AudioBuffer<float> buffer (c.outputs, 64);
        for (int ch = 0; ch < c.outputs; ++ch)
            for (int s = 0; s < 64; ++s)
                buffer.setSample (ch, s, 0.1f * (float) (ch + 1));
        juce::MidiBuffer midi;
        p.processBlock (buffer, midi);

        for (int ch = 0; ch < c.outputs; ++ch)
        {
            // Four outputs in a host should give 0.1, 0.2, 0 and 0; standalone, both channels
            // should give 0.
            const float expected = c.standalone || ch >= 2 ? 0.0f : 0.1f * (float) (ch + 1);
            // getMagnitude returns the largest absolute value in the range, so a result of 0 means
            // that all 64 samples are zero.
            EXPECT_EQ (buffer.getMagnitude (ch, 0, 64), std::abs (expected))
                << c.outputs << " outputs, standalone " << c.standalone << ", channel " << ch;
        }
        EXPECT_GT (p.store.write_position.load(), 0) << "the block was captured before it was cleared";
    }
}

TEST (CaptureOutput, EmptyBlockIsIgnored)
{
    KorvaAudioProcessor p;
    p.prepareToPlay (44100.0, 512);
    // A block with no channels and no samples must return before anything is counted or laid out:
    // the channel count stays 0, and so does the number of unread blocks.
    juce::AudioBuffer<float> empty (0, 0);
    juce::MidiBuffer midi;
    p.processBlock (empty, midi);
    EXPECT_EQ (p.channel_count, 0);
    EXPECT_EQ (p.blocks_unread.load(), 0);
}
} // namespace
