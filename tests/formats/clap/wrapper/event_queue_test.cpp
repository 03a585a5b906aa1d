// The wrapper's lock-free queue under ThreadSanitizer: several threads push
// while one pops; nothing is lost, doubled or reordered per producer, and a
// full queue refuses instead of blocking.

#include "event_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
using korva::clap::event_queue;

struct item
{
    int producer = -1;
    int sequence = -1;
};

TEST (EventQueue, FullQueueRefusesAndEmptyQueueGivesNothing)
{
    event_queue<item> q (3); // rounded up to 4
    EXPECT_EQ (q.capacity(), 4u);
    item out;
    EXPECT_FALSE (q.pop (out));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE (q.push ({ 0, i }));
    EXPECT_FALSE (q.push ({ 0, 4 }));
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE (q.pop (out));
        EXPECT_EQ (out.sequence, i);
    }
    EXPECT_FALSE (q.pop (out));
    // The cells are reused after a full turn.
    EXPECT_TRUE (q.push ({ 0, 5 }));
    ASSERT_TRUE (q.pop (out));
    EXPECT_EQ (out.sequence, 5);
}

TEST (EventQueue, ManyProducersOneConsumerLoseAndReorderNothing)
{
    constexpr int producers = 4, per_producer = 20000;
    event_queue<item> q (64); // small, so that producers meet a full queue often
    std::atomic<bool> go { false };

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
        threads.emplace_back ([&, p] {
            while (! go.load())
                std::this_thread::yield();
            for (int s = 0; s < per_producer; ++s)
                while (! q.push ({ p, s }))
                    std::this_thread::yield();
        });

    std::vector<int> next (producers, 0);
    int received = 0;
    go = true;
    while (received < producers * per_producer)
    {
        item out;
        if (! q.pop (out))
        {
            std::this_thread::yield();
            continue;
        }
        ASSERT_GE (out.producer, 0);
        ASSERT_LT (out.producer, producers);
        ASSERT_EQ (out.sequence, next[(size_t) out.producer]) << "producer " << out.producer;
        ++next[(size_t) out.producer];
        ++received;
    }
    for (auto& t : threads)
        t.join();
    item out;
    EXPECT_FALSE (q.pop (out));
}
} // namespace
