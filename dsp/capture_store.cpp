/*
 * Sizes the ring, shapes it for a channel count and gives readers a checked view of it. Room is
 * reserved first, then a lay-out sets the shape that write() follows. The mutex keeps a reader's
 * memory from being replaced, while the epoch, raised before and after each lay-out, tells a
 * reader that the shape changed under it.
 */
#include "capture_store.h"

#include <algorithm>

void capture_store::reserve (int slots, int max_channels)
{
    slots = std::max (0, slots);
    max_channels = std::max (0, max_channels);
    const auto needed = (size_t) slots * (size_t) max_channels;

    std::lock_guard<std::mutex> lock (memory_lock);

    // Marks take one element per slot whatever the channel count, so they can run out while the
    // samples still fit: 4000 slots of 2 channels and 8000 of 1 both need 8000 samples.
    if (needed > capacity_ || slots > reserved_slots)
    {
        const auto elements = std::max (needed, capacity_);
        const auto marks = (size_t) std::max (slots, reserved_slots);
        capture = std::make_unique<std::atomic<float>[]> (elements);
        rms_marks = std::make_unique<std::atomic<std::uint8_t>[]> (marks);
        capacity_ = elements;
    }

    reserved_slots = slots;
    reserved_channels = max_channels;
    capture_length.store (0, std::memory_order_relaxed);
    channel_count.store (0, std::memory_order_relaxed);
}

bool capture_store::lay_out (int channels)
{
    // The acquire half keeps the stores below from moving ahead of the odd epoch.
    layout_epoch.fetch_add (1, std::memory_order_acq_rel);

    const bool fits = reserved_slots > 0 && channels > 0 && channels <= reserved_channels;
    const int length = fits ? reserved_slots : 0;

    capture_length.store (length, std::memory_order_relaxed);
    channel_count.store (fits ? channels : 0, std::memory_order_relaxed);

    if (fits)
    {
        for (size_t i = 0, n = (size_t) length * (size_t) channels; i < n; ++i)
            capture[i].store (0.0f, std::memory_order_relaxed);
        for (int i = 0; i < length; ++i)
            rms_marks[(size_t) i].store (0, std::memory_order_relaxed);
    }

    // With no lay-out the bound is 1, so a position above 0 returns to 0.
    if (write_position.load (std::memory_order_relaxed) >= std::max (1, length))
        write_position.store (0, std::memory_order_relaxed);

    layout_epoch.fetch_add (1, std::memory_order_release);
    return fits;
}

capture_store::reader_scope::reader_scope (capture_store& s) : store (s), hold (s.memory_lock)
{
    epoch = store.layout_epoch.load (std::memory_order_acquire);
    if ((epoch & 1u) != 0)
        return;

    channels = store.channel_count.load (std::memory_order_relaxed);
    length = store.capture_length.load (std::memory_order_relaxed);
    write_position = store.write_position.load (std::memory_order_acquire);
    // The epoch is compared last, so that the check covers the three loads above.
    usable_ = channels > 0 && length > 0 && write_position < length && still_consistent();
}

capture_store::reader_scope::~reader_scope() = default;

bool capture_store::reader_scope::still_consistent() const
{
    // A read-modify-write that changes nothing: its release half keeps the
    // reads of the slots before it, its acquire half sees any lay-out since.
    return store.layout_epoch.fetch_add (0, std::memory_order_acq_rel) == epoch;
}
