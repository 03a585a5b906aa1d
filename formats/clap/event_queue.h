#pragma once
// A bounded queue that any number of threads push into and any number pop
// from, without locks, waiting or allocation after construction. Each cell
// carries a sequence number that tells pushers and poppers whose turn it is,
// so a full queue refuses a push instead of blocking.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace korva::clap
{
template <typename T>
class event_queue
{
public:
    /** Room for `capacity` items; it is rounded up to a power of two. */
    explicit event_queue (size_t capacity)
    {
        size_t size = 2;
        while (size < capacity)
            size *= 2;
        mask = size - 1;
        cells = std::make_unique<cell[]> (size);
        for (size_t i = 0; i < size; ++i)
            cells[i].sequence.store (i, std::memory_order_relaxed);
    }

    /** False when the queue is full; the item is then not stored. */
    bool push (const T& item)
    {
        size_t pos = 0;
        cell* c = claim (push_position, 0, pos);
        if (c == nullptr)
            return false;
        c->item = item;
        c->sequence.store (pos + 1, std::memory_order_release);
        return true;
    }

    /** False when the queue is empty. */
    bool pop (T& item)
    {
        size_t pos = 0;
        cell* c = claim (pop_position, 1, pos);
        if (c == nullptr)
            return false;
        item = c->item;
        c->sequence.store (pos + mask + 1, std::memory_order_release);
        return true;
    }

    size_t capacity() const { return mask + 1; }

private:
    struct cell
    {
        std::atomic<size_t> sequence { 0 };
        T item {};
    };

    /** Claims the cell at `position` once its sequence reads `position +
        ready` (0: free for a pusher, 1: filled for a popper) and moves the
        position on. Null when the queue is full (pushers) or empty (poppers). */
    cell* claim (std::atomic<size_t>& position, size_t ready, size_t& claimed)
    {
        auto pos = position.load (std::memory_order_relaxed);
        for (;;)
        {
            cell* c = &cells[pos & mask];
            const auto seq = c->sequence.load (std::memory_order_acquire);
            const auto lag = (std::intptr_t) seq - (std::intptr_t) (pos + ready);
            if (lag == 0)
            {
                if (position.compare_exchange_weak (pos, pos + 1, std::memory_order_relaxed))
                {
                    claimed = pos;
                    return c;
                }
            }
            else if (lag < 0)
            {
                return nullptr;
            }
            else
            {
                pos = position.load (std::memory_order_relaxed);
            }
        }
    }

    std::unique_ptr<cell[]> cells;
    size_t mask = 0;
    alignas (64) std::atomic<size_t> push_position { 0 };
    alignas (64) std::atomic<size_t> pop_position { 0 };
};
} // namespace korva::clap
