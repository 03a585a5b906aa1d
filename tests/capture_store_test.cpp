// The store's write() against a plain, sample-by-sample model of the capture
// arithmetic: random input, block sizes and limits, an RMS condition that
// changes between any two calls, lay-outs between blocks. Every slot, mark,
// the position, the open slot's count, the fresh flag and the sequence of
// condition calls must come out bit for bit the same.

#include "capture_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
/** One slot at a time, one sample at a time: the capture as first written. */
struct model_store
{
    // The slots of channel 0 come first, then those of channel 1, so slot s of channel c sits at s
    // + c * length. position is the slot being filled and fill the number of samples already added
    // to it.
    int length = 0, channels = 0, position = 0;
    float fill = 0.0f;
    std::vector<float> slots;
    std::vector<std::uint8_t> marks;

    // Values and marks are cleared, but fill stays, and position stays if it is still in range. A
    // slot open with 30 of 45 samples therefore loses its sum and not its count: 15 more samples
    // finish it, and their sum is still divided by 45.
    void lay_out (int slot_count, int channel_count)
    {
        length = slot_count;
        channels = channel_count;
        slots.assign ((size_t) (length * channels), 0.0f);
        marks.assign ((size_t) length, 0);
        if (position >= length)
            position = 0;
    }

    template <typename condition>
    bool write (const float* const* input, int n, float limit, condition&& rms_now)
    {
        bool finished_any = false;
        // Limits below 1, such as 0 or -3, divide by 1, and since fill is at least 1 when
        // compared, each sample then finishes a slot. A NaN limit also gives scale 1, because
        // std::max keeps its first argument when the comparison is false.
        const double scale = 1.0 / std::max (1.0, (double) limit);
        for (int s = 0; s < n; ++s)
        {
            // A slot is emptied when its first sample arrives, not when the slot before it
            // finishes. Between blocks the slot at position may thus still show its value from the
            // previous lap, and the store has to match that too.
            if (fill == 0.0f)
                for (int c = 0; c < channels; ++c)
                    slots[(size_t) (position + c * length)] = 0.0f;

            // Asked once per sample, before the channel loop, so all channels of a sample are
            // treated alike. Finishing a slot asks once more: 512 samples at limit 2 make 512 +
            // 256 = 768 calls.
            const bool squares = rms_now();
            for (int c = 0; c < channels; ++c)
            {
                float& slot = slots[(size_t) (position + c * length)];
                const float x = input[c][s];
                // The square is added in double and rounded to float at every sample, while a
                // plain sample is added in float. Keeping the sum in double across samples would
                // round differently and change the last bits.
                slot = squares ? (float) ((double) slot + (double) x * (double) x) : slot + x;
            }

            fill += 1.0f;
            if (fill >= limit)
            {
                fill = 0.0f;
                // The answer may differ from the one the samples were summed under. Plain negative
                // samples finished as RMS give the square root of a negative mean, which is NaN.
                const bool rms = rms_now();
                marks[(size_t) position] = rms ? 1 : 0;
                for (int c = 0; c < channels; ++c)
                {
                    float& slot = slots[(size_t) (position + c * length)];
                    const double mean = scale * (double) slot;
                    slot = (float) (rms ? std::sqrt (mean) : mean);
                }
                position = position + 1 >= length ? 0 : position + 1;
                finished_any = true;
            }
        }
        return finished_any;
    }
};

/** A replayable RMS condition: the same seed gives the same answers in the same order. */
struct scripted_condition
{
    enum kind { never, always, flip_every, random_calls };
    kind how = never;
    int period = 1;
    std::mt19937 rng;
    long calls = 0;
    bool state = false;

    // The state flips before it is returned, so with period 3 the calls answer false, false, true,
    // true, true, false. One call too many or too few shifts all later answers.
    bool operator()()
    {
        ++calls;
        switch (how)
        {
            case never: return false;
            case always: return true;
            case flip_every:
                if (calls % period == 0)
                    state = ! state;
                return state;
            case random_calls: return (rng() & 1u) != 0;
        }
        return false;
    }
};

// The cases below fill these fields by position, so a new field or a changed order has to be
// followed in each of them.
struct write_case
{
    const char* name;
    int channels;
    int length;
    std::vector<int> block_sizes;   // drawn at random for each block
    std::vector<float> limits;      // drawn at random for each block
    scripted_condition::kind condition;
    int flip_period;
    bool lay_out_now_and_then;      // channel count changes between some blocks
    bool special_samples;           // now and then -0, NaN, infinity, denormals
};

void PrintTo (const write_case& c, std::ostream* os) { *os << c.name; }

// Comparing floats with == would reject two equal NaNs and accept -0 for 0; comparing their bits
// does neither.
std::uint32_t bits (float f)
{
    std::uint32_t u;
    std::memcpy (&u, &f, sizeof u);
    return u;
}

class StoreWrite : public testing::TestWithParam<write_case> {};

TEST_P (StoreWrite, MatchesTheSampleBySampleModelBitForBit)
{
    const auto& tc = GetParam();
    std::mt19937 rng (1234);
    std::uniform_real_distribution<float> amplitude (-1.0f, 1.0f);
    const int max_block = *std::max_element (tc.block_sizes.begin(), tc.block_sizes.end());

    capture_store store;
    store.reserve (tc.length, tc.channels);
    ASSERT_TRUE (store.lay_out (tc.channels));
    model_store model;
    model.lay_out (tc.length, tc.channels);
    int channels = tc.channels;

    // The model's condition is copied before any call, so both start from the same generator state
    // and then advance separately. Sharing one object would let the store's calls change the
    // answers the model gets.
    scripted_condition store_condition { tc.condition, tc.flip_period, std::mt19937 (99) };
    scripted_condition model_condition = store_condition;

    std::vector<std::vector<float>> audio ((size_t) tc.channels, std::vector<float> ((size_t) max_block));
    std::vector<const float*> input;
    for (auto& a : audio)
        input.push_back (a.data());

    // 1e-40 is below the smallest normal float, and 3e38 is close to the largest, about 3.4e38, so
    // two of them summed in one slot overflow to infinity.
    const float specials[] = { -0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               1e-40f, -3e38f, 3e38f };

    for (int block = 0; block < 300; ++block)
    {
        // Blocks 22, 45, 68 and so on start with a new lay-out, often while a slot is open. The
        // count is drawn from 1 to tc.channels, so it stays within the reserved room and the input
        // pointers.
        if (tc.lay_out_now_and_then && block % 23 == 22)
        {
            channels = 1 + (int) (rng() % (unsigned) tc.channels);
            ASSERT_TRUE (store.lay_out (channels));
            model.lay_out (tc.length, channels);
        }

        const int n = tc.block_sizes[rng() % tc.block_sizes.size()];
        const float limit = tc.limits[rng() % tc.limits.size()];
        for (auto& a : audio)
            for (int s = 0; s < n; ++s)
                a[(size_t) s] = tc.special_samples && rng() % 97 == 0 ? specials[rng() % std::size (specials)]
                                                                      : amplitude (rng);

        // Takes any flag left from before, so that the take_fresh below tells about this write
        // alone.
        store.take_fresh();
        store.write (input.data(), n, limit, store_condition);
        const bool model_finished = model.write (input.data(), n, limit, model_condition);

        const std::string where = "block " + std::to_string (block) + ", " + std::to_string (n)
                                + " samples, limit " + std::to_string (limit);
        ASSERT_EQ (store_condition.calls, model_condition.calls) << where;
        ASSERT_EQ (store.write_position.load(), model.position) << where;
        ASSERT_EQ (bits (store.fill_count), bits (model.fill)) << where;
        ASSERT_EQ (store.take_fresh(), model_finished) << where;
        // The whole ring is compared after each block, not just the new slots, so a value written
        // to a wrong place shows up at once.
        for (int s = 0; s < tc.length; ++s)
        {
            ASSERT_EQ (store.mark_at (s), model.marks[(size_t) s] != 0) << where << ", slot " << s;
            for (int c = 0; c < channels; ++c)
                ASSERT_EQ (bits (store.value_at (c, s)), bits (model.slots[(size_t) (s + c * tc.length)]))
                    << where << ", channel " << c << ", slot " << s << ": " << store.value_at (c, s)
                    << " instead of " << model.slots[(size_t) (s + c * tc.length)];
        }
    }
}

const std::vector<int> host_blocks { 512 };
// The largest block goes round the three-slot ring 333 times at one sample per slot, and 512
// samples at limit 240 leave 32 over for the next block.
const std::vector<int> odd_blocks { 1, 2, 3, 31, 64, 100, 257, 512, 1000 };

// In the last case infinity and NaN are never reached, nor is 3e7, since a float count stops
// growing at 16777216 when 1 is added. The slot stays open across such blocks until one with limit
// 2 closes it at its first sample.
INSTANTIATE_TEST_SUITE_P (Cases, StoreWrite, testing::Values (
    write_case { "mean_limit_2", 2, 4000, host_blocks, { 2 }, scripted_condition::never, 1, false, false },
    write_case { "rms_limit_240_spans_blocks", 2, 4000, odd_blocks, { 240 }, scripted_condition::always, 1, false, false },
    write_case { "every_sample_a_slot_limit_0_and_1", 2, 4000, odd_blocks, { 0, 1 }, scripted_condition::never, 1, false, false },
    write_case { "rms_flips_mid_block", 2, 4000, odd_blocks, { 2, 7, 45, 220, 240 }, scripted_condition::flip_every, 173, false, false },
    write_case { "rms_flips_inside_short_slots", 2, 4000, odd_blocks, { 1, 2, 3 }, scripted_condition::flip_every, 3, false, false },
    write_case { "condition_random_at_every_call", 2, 4000, odd_blocks, { 0, 1, 2, 14, 45, 220 }, scripted_condition::random_calls, 1, false, false },
    write_case { "limit_changes_between_blocks", 2, 4000, odd_blocks, { 0, 1, 2, 2.5f, 14, 45, 220, 2000, -3 }, scripted_condition::flip_every, 1000, false, false },
    write_case { "short_ring_wraps_inside_a_block", 2, 3, odd_blocks, { 0, 1, 2, 5 }, scripted_condition::random_calls, 1, false, false },
    write_case { "one_slot_ring", 1, 1, odd_blocks, { 0, 2, 45 }, scripted_condition::flip_every, 5, false, false },
    write_case { "five_channels_and_lay_outs_between_blocks", 5, 500, odd_blocks, { 0, 2, 45, 220 }, scripted_condition::flip_every, 61, true, false },
    write_case { "non_finite_and_denormal_samples", 2, 700, odd_blocks, { 0, 1, 2, 45, 240 }, scripted_condition::random_calls, 1, false, true },
    write_case { "limits_that_never_finish", 2, 50, odd_blocks, { std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 3e7f, 2 }, scripted_condition::flip_every, 50, false, false }),
    [] (const auto& info) { return std::string (info.param.name); });
} // namespace
