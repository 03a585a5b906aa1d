#pragma once
// A ring of interleaved float frames between one writing thread and one
// reading thread, without locks: the reading side (the audio thread) never
// allocates, locks or waits. Its storage is allocated once, when it is made.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

namespace playback
{
class frame_ring
{
public:
    /** Holds `capacity` frames, rounded up to a power of two. */
    frame_ring (int channels_, int capacity) : channels (channels_)
    {
        std::size_t size = 1;
        while (size < (std::size_t) capacity)
            size <<= 1;
        mask = size - 1;
        data.assign (size * (std::size_t) channels, 0.0f);
    }

    int capacity() const { return (int) (mask + 1); }

    /** Writer's side. */
    int writable() const
    {
        return capacity() - (int) (head.load (std::memory_order_relaxed) - tail.load (std::memory_order_acquire));
    }

    /** Appends `frames` frames; the caller checked writable(). */
    void write (const float* interleaved, int frames)
    {
        auto at = head.load (std::memory_order_relaxed);
        for (int f = 0; f < frames; ++f, ++at)
            std::copy_n (interleaved + (std::size_t) f * (std::size_t) channels, channels,
                         data.begin() + (std::ptrdiff_t) ((at & mask) * (std::size_t) channels));
        head.store (at, std::memory_order_release);
    }

    /** Reader's side. */
    int readable() const
    {
        return (int) (head.load (std::memory_order_acquire) - tail.load (std::memory_order_relaxed));
    }

    /** Takes up to `frames` frames into one array per channel; returns how many. */
    int read (float* const* out, int frames)
    {
        const int n = std::min (frames, readable());
        auto at = tail.load (std::memory_order_relaxed);
        for (int f = 0; f < n; ++f, ++at)
        {
            const float* frame = data.data() + (at & mask) * (std::size_t) channels;
            for (int c = 0; c < channels; ++c)
                out[c][f] = frame[c];
        }
        tail.store (at, std::memory_order_release);
        return n;
    }

private:
    int channels;
    std::size_t mask = 0;
    std::vector<float> data;
    std::atomic<std::uint64_t> head { 0 }, tail { 0 };
};
} // namespace playback
