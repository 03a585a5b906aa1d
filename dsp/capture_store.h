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
        finished slot through write_position and then capture_fresh. */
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
    std::unique_ptr<std::atomic<float>[]> capture;
    std::unique_ptr<std::atomic<std::uint8_t>[]> rms_marks;
    size_t capacity_ = 0;
    int reserved_slots = 0;
    int reserved_channels = 0;

    std::mutex memory_lock;               // reserve() against readers; never the audio thread
    std::atomic<unsigned> layout_epoch { 0 }; // odd while lay_out() runs
};

template <typename rms_condition>
void capture_store::write (const float* const* input, int num_samples, float limit, rms_condition&& rms_now)
{
    const int channels = channel_count.load (std::memory_order_relaxed);
    const int length = capture_length.load (std::memory_order_relaxed);
    if (length <= 0 || channels <= 0)
        return;

    const double scale = 1.0 / std::max (1.0, (double) limit);
    int p = write_position.load (std::memory_order_relaxed);

    for (int s = 0; s < num_samples; ++s)
    {
        if (fill_count == 0.0f)
            for (int c = 0; c < channels; ++c)
                capture[(size_t) (p + c * length)].store (0.0f, std::memory_order_relaxed);

        if (rms_now())
        {
            for (int c = 0; c < channels; ++c)
            {
                auto& slot = capture[(size_t) (p + c * length)];
                const double x = input[c][s];
                slot.store ((float) ((double) slot.load (std::memory_order_relaxed) + x * x), std::memory_order_relaxed);
            }
        }
        else
        {
            for (int c = 0; c < channels; ++c)
            {
                auto& slot = capture[(size_t) (p + c * length)];
                slot.store (slot.load (std::memory_order_relaxed) + input[c][s], std::memory_order_relaxed);
            }
        }

        fill_count += 1.0f;

        if (fill_count >= limit)
        {
            fill_count = 0.0f;
            const bool rms = rms_now();
            rms_marks[(size_t) p].store (rms ? 1 : 0, std::memory_order_relaxed);

            for (int c = 0; c < channels; ++c)
            {
                auto& slot = capture[(size_t) (p + c * length)];
                const double mean = scale * (double) slot.load (std::memory_order_relaxed);
                slot.store ((float) (rms ? std::sqrt (mean) : mean), std::memory_order_relaxed);
            }

            if (++p >= length)
                p = 0;

            write_position.exchange (p);
            capture_fresh.exchange (true);
        }
    }
}
