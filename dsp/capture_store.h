#pragma once
// A ring of decimated display slots that the audio thread fills and a window
// reads. Slot s of channel c is element s + c * capture_length (channel-major).
//
// Threads:
// - reserve() allocates; it runs where allocation is allowed (prepareToPlay),
//   never while the audio thread writes, and waits for a reader in progress.
// - lay_out() and write() run on the audio thread: they never allocate, lock
//   or wait. lay_out() changes the channel count inside the reserved room.
// - a reader takes a reader_scope, which keeps the memory alive and tells
//   afterwards whether a lay-out happened while it read (then the copy is
//   thrown away). Every element is a relaxed atomic, so a torn read can only
//   ever show a stale value, never freed memory or a data race.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>

class capture_store
{
public:
    /** Makes room for `slots` slots of up to `max_channels` channels and
        forgets the current lay-out (the store reads as empty until lay_out).
        Allocates only when the room grows. */
    void reserve (int slots, int max_channels);

    /** Lays the store out for `channels` channels and clears every slot and
        mark. Returns false, leaving the store empty, when nothing was reserved
        or the channels do not fit. The write position is brought back into
        range; the open slot's sample count is kept. Audio thread; never
        allocates. */
    bool lay_out (int channels);

    /** True when the store is laid out for exactly this many channels. */
    bool ready_for (int channels) const
    {
        return capture_length.load (std::memory_order_relaxed) > 0
            && channel_count.load (std::memory_order_relaxed) == channels;
    }

    /** Adds `num_samples` samples of every channel into the open slot and
        finishes a slot every `limit` samples: a mean, or a root mean square
        when `rms_now()` holds. `rms_now` is asked at every sample, as the
        caller's settings may change while a block is captured. Publishes each
        finished slot through write_position and then capture_fresh, both
        release stores that a reader acquires. Sums in registers and stores
        each slot once, when it is finished, and the open slot's partial sum
        at the end of the block; the arithmetic is that of adding one sample
        at a time into the slot. */
    template <typename rms_condition>
    void write (const float* const* input, int num_samples, float limit, rms_condition&& rms_now);

    /** The reader's side: holds the memory and reads a consistent lay-out. */
    class reader_scope
    {
    public:
        explicit reader_scope (capture_store& store);
        ~reader_scope();

        /** False while the store is empty or being laid out. */
        bool usable() const { return usable_; }
        /** True when no lay-out happened since the scope began: what was read is whole. */
        bool still_consistent() const;

        int channels = 0;
        int length = 0;
        int write_position = 0;

        float sample (int channel, int slot) const
        {
            return store.capture[(size_t) (slot + channel * length)].load (std::memory_order_relaxed);
        }
        bool rms_mark (int slot) const
        {
            return store.rms_marks[(size_t) slot].load (std::memory_order_relaxed) != 0;
        }

    private:
        capture_store& store;
        std::unique_lock<std::mutex> hold;
        unsigned epoch = 0;
        bool usable_ = false;
    };

    /** Clears the fresh flag and says whether it was set. */
    bool take_fresh() { return capture_fresh.exchange (false); }

    float value_at (int channel, int slot) const
    {
        return capture[(size_t) (slot + channel * capture_length.load (std::memory_order_relaxed))].load (std::memory_order_relaxed);
    }
    bool mark_at (int slot) const { return rms_marks[(size_t) slot].load (std::memory_order_relaxed) != 0; }
    size_t capacity() const { return capacity_; }

    std::atomic<bool> capture_fresh { false };
    std::atomic<int> write_position { 0 };
    std::atomic<int> capture_length { 0 };
    std::atomic<int> channel_count { 0 };
    /** Samples accumulated into the open slot; audio thread only. */
    float fill_count = 0.0f;

private:
    template <int width, typename rms_condition>
    void write_short_slots (const float* const* input, int num_samples, float limit, double scale, rms_condition& rms_now);

    std::unique_ptr<std::atomic<float>[]> capture;
    std::unique_ptr<std::atomic<std::uint8_t>[]> rms_marks;
    size_t capacity_ = 0;
    int reserved_slots = 0;
    int reserved_channels = 0;

    std::mutex memory_lock;               // reserve() against readers; never the audio thread
    std::atomic<unsigned> layout_epoch { 0 }; // odd while lay_out() runs
};

namespace capture_detail
{
/** The open slot's count stops growing here: in float, 2^24 + 1 is 2^24. */
constexpr float count_ceiling = 16777216.0f;

/** How many more samples the open slot takes before it is finished when
    `fill` samples are in it, counting in float as the slot always has; a
    limit that the count can never reach (NaN, beyond the ceiling) gives `never`. */
constexpr std::int64_t never = std::int64_t { 1 } << 40;
inline std::int64_t samples_to_finish (float fill, float limit)
{
    if (fill + 1.0f >= limit)
        return 1;
    if (! (limit <= count_ceiling))
        return never;
    const double gap = (double) limit - (double) fill; // exact: both are below 2^24 here
    const auto whole = (std::int64_t) gap;
    return whole < gap ? whole + 1 : whole;
}

/** The count after `added` more samples that did not finish the slot. */
inline float count_after (float fill, int added)
{
    return fill >= count_ceiling ? fill : (float) std::min ((double) fill + added, (double) count_ceiling);
}

inline float add_plain (float sum, float x) { return sum + x; }
inline float add_square (float sum, float x) { return (float) ((double) sum + (double) x * (double) x); }

/** How the samples of a run of parts go in: all plain, all squared, or each as `squared` says. */
enum : unsigned { plain = 1, squares = 2, mixed = 3 };

/** Slots of up to this many samples go one after the other, each summed as it
    comes; longer ones are summed side by side. */
constexpr std::int64_t short_slot = 16;

/** Up to this many consecutive slots are summed side by side. */
constexpr int lanes = 4;

/** Sums samples [from[j], to[j]) of `width` channels into sums[c][j] for
    every lane j. Each slot's sum is a chain of roundings that must stay in
    order, so the speed comes from running the chains of several slots and
    channels at once rather than from reordering any one of them. */
template <int width, unsigned how>
inline void add_side_by_side (float (&sums)[2][lanes], const float* const (&x)[2], const bool* squared,
                              const int (&from)[lanes], const int (&to)[lanes])
{
    int longest = 0;
    for (int j = 0; j < lanes; ++j)
        longest = std::max (longest, to[j] - from[j]);

    float s[2][lanes];
    for (int c = 0; c < width; ++c)
        for (int j = 0; j < lanes; ++j)
            s[c][j] = sums[c][j];

    for (int t = 0; t < longest; ++t)
    {
#pragma GCC unroll 4
        for (int j = 0; j < lanes; ++j)
        {
            const int i = from[j] + t;
            if (i >= to[j])
                continue;
            const bool square = how == squares || (how == mixed && squared[i]);
#pragma GCC unroll 2
            for (int c = 0; c < width; ++c)
                s[c][j] = square ? add_square (s[c][j], x[c][i]) : add_plain (s[c][j], x[c][i]);
        }
    }

    for (int c = 0; c < width; ++c)
        for (int j = 0; j < lanes; ++j)
            sums[c][j] = s[c][j];
}

template <int width>
inline void add_side_by_side (unsigned how, float (&sums)[2][lanes], const float* const (&x)[2], const bool* squared,
                              const int (&from)[lanes], const int (&to)[lanes])
{
    if (how == plain)
        add_side_by_side<width, plain> (sums, x, squared, from, to);
    else if (how == squares)
        add_side_by_side<width, squares> (sums, x, squared, from, to);
    else
        add_side_by_side<width, mixed> (sums, x, squared, from, to);
}

inline float finished_value (float sum, double scale, bool rms)
{
    const double mean = scale * (double) sum;
    return (float) (rms ? std::sqrt (mean) : mean);
}
} // namespace capture_detail

template <typename rms_condition>
void capture_store::write (const float* const* input, int num_samples, float limit, rms_condition&& rms_now)
{
    using namespace capture_detail;

    const int channels = channel_count.load (std::memory_order_relaxed);
    const int length = capture_length.load (std::memory_order_relaxed);
    if (length <= 0 || channels <= 0)
        return;

    const double scale = 1.0 / std::max (1.0, (double) limit);

    // Short slots of one or two channels: one slot after the other, each
    // summed in registers and published as soon as it is finished.
    if (channels <= 2 && samples_to_finish (0.0f, limit) <= short_slot)
    {
        if (channels == 2)
            write_short_slots<2> (input, num_samples, limit, scale, rms_now);
        else
            write_short_slots<1> (input, num_samples, limit, scale, rms_now);
        return;
    }

    int p = write_position.load (std::memory_order_relaxed);
    float fill = fill_count;

    // Long slots, or many channels: the block goes in pieces of up to
    // `piece` samples. For each piece the condition is asked first, in the
    // order of the samples (and once more for every slot that a sample
    // finishes), and the piece is cut into parts, one per slot it touches. Then every channel sums its parts in
    // registers and stores each slot once: finished, or, for the open slot,
    // its partial sum, which the next piece or block reads back. Last, each
    // finished slot is published in order: mark, then position, then flag.
    constexpr int piece = 512;
    enum : std::uint8_t { finished = 4, finished_rms = 8 }; // beside plain and squares
    bool squared[piece];
    std::int16_t part_end[piece];
    std::uint8_t part_kind[piece];

    for (int start = 0; start < num_samples;)
    {
        const int n = std::min (piece, num_samples - start);
        const bool continues = fill != 0.0f; // the first part adds to the sums already in slot p

        // A piece never touches the same slot twice, so that each slot's
        // store is the last word on it before it is published.
        int parts = 0;
        int s = 0;
        while (s < n && parts < length)
        {
            const std::int64_t run = samples_to_finish (fill, limit);
            const int end = (int) std::min<std::int64_t> (n, s + run);
            std::uint8_t kind = 0;
            const int first = s;
            for (; s < end; ++s)
            {
                const bool q = rms_now();
                squared[s] = q;
                kind |= q ? squares : plain;
            }
            if (end - first == run)
            {
                fill = 0.0f;
                kind |= rms_now() ? (finished | finished_rms) : finished;
            }
            else
            {
                fill = count_after (fill, end - first);
            }
            part_end[parts] = (std::int16_t) end;
            part_kind[parts] = kind;
            ++parts;
        }

        auto slot_of = [&] (int c, int q) -> std::atomic<float>& { return capture[(size_t) (q + c * length)]; };

        // Channels go two at a time, and the parts of each `lanes` at a time.
        for (int c = 0; c < channels; c += 2)
        {
            const int width = std::min (2, channels - c);
            const float* const x[2] = { input[c] + start, input[c + width - 1] + start };
            int q = p;
            for (int k = 0; k < parts; k += lanes)
            {
                float sums[2][lanes] = {};
                int from[lanes] = {}, to[lanes] = {};
                unsigned how = 0;
                for (int j = 0; j < lanes && k + j < parts; ++j)
                {
                    from[j] = k + j == 0 ? 0 : part_end[k + j - 1];
                    to[j] = part_end[k + j];
                    how |= part_kind[k + j] & (plain | squares);
                }
                if (k == 0 && continues)
                    for (int w = 0; w < width; ++w)
                        sums[w][0] = slot_of (c + w, q).load (std::memory_order_relaxed);

                if (width == 2)
                    add_side_by_side<2> (how, sums, x, squared, from, to);
                else
                    add_side_by_side<1> (how, sums, x, squared, from, to);

                for (int j = 0; j < lanes && k + j < parts; ++j)
                {
                    const auto kind = part_kind[k + j];
                    const bool done = (kind & finished) != 0;
                    for (int w = 0; w < width; ++w)
                        slot_of (c + w, q).store (done ? finished_value (sums[w][j], scale, (kind & finished_rms) != 0)
                                                       : sums[w][j],
                                                  std::memory_order_relaxed);
                    if (done)
                        q = q + 1 >= length ? 0 : q + 1;
                }
            }
        }

        for (int k = 0; k < parts; ++k)
        {
            if ((part_kind[k] & finished) == 0)
                continue;
            rms_marks[(size_t) p].store ((part_kind[k] & finished_rms) != 0 ? 1 : 0, std::memory_order_relaxed);
            p = p + 1 >= length ? 0 : p + 1;
            // Release: a reader that acquires either one also sees the slot and its mark.
            write_position.store (p, std::memory_order_release);
            capture_fresh.store (true, std::memory_order_release);
        }

        start += s;
    }

    fill_count = fill;
}

template <int width, typename rms_condition>
void capture_store::write_short_slots (const float* const* input, int num_samples, float limit, double scale,
                                       rms_condition& rms_now)
{
    using namespace capture_detail;

    // Locals, so that the publishing stores do not make the compiler fetch them again.
    const int length = capture_length.load (std::memory_order_relaxed);
    std::atomic<float>* const data = capture.get();
    std::atomic<std::uint8_t>* const marks = rms_marks.get();
    const float* const x0 = input[0];
    const float* const x1 = input[width - 1];
    int p = write_position.load (std::memory_order_relaxed);
    float fill = fill_count;

    // The open slot's sums, one per channel, kept in registers.
    float s0 = 0.0f, s1 = 0.0f;
    if (fill != 0.0f)
    {
        s0 = data[p].load (std::memory_order_relaxed);
        if constexpr (width == 2)
            s1 = data[p + length].load (std::memory_order_relaxed);
    }

    const auto add = [&] (int from, int to) {
        for (int i = from; i < to; ++i)
        {
            if (rms_now())
            {
                s0 = add_square (s0, x0[i]);
                if constexpr (width == 2)
                    s1 = add_square (s1, x1[i]);
            }
            else
            {
                s0 = add_plain (s0, x0[i]);
                if constexpr (width == 2)
                    s1 = add_plain (s1, x1[i]);
            }
        }
    };

    const auto finish = [&] {
        const bool rms = rms_now();
        data[p].store (finished_value (s0, scale, rms), std::memory_order_relaxed);
        if constexpr (width == 2)
            data[p + length].store (finished_value (s1, scale, rms), std::memory_order_relaxed);
        marks[p].store (rms ? 1 : 0, std::memory_order_relaxed);
        p = p + 1 >= length ? 0 : p + 1;
        // Release: a reader that acquires either one also sees the slot and its mark.
        write_position.store (p, std::memory_order_release);
        capture_fresh.store (true, std::memory_order_release);
        s0 = s1 = 0.0f;
    };

    int i = 0;
    if (fill != 0.0f)
    {
        // The slot left open by the last block.
        const std::int64_t run = samples_to_finish (fill, limit);
        const int end = (int) std::min<std::int64_t> (num_samples, run);
        add (0, end);
        i = end;
        if (end != run)
        {
            fill_count = count_after (fill, end);
            data[p].store (s0, std::memory_order_relaxed);
            if constexpr (width == 2)
                data[p + length].store (s1, std::memory_order_relaxed);
            return;
        }
        finish();
    }

    // Every slot opened in this block takes the same number of samples.
    const int whole = (int) samples_to_finish (0.0f, limit);
    for (; i + whole <= num_samples; i += whole)
    {
        add (i, i + whole);
        finish();
    }

    fill_count = count_after (0.0f, num_samples - i);
    if (i < num_samples)
    {
        add (i, num_samples);
        data[p].store (s0, std::memory_order_relaxed);
        if constexpr (width == 2)
            data[p + length].store (s1, std::memory_order_relaxed);
    }
}
