// The capture handshake between the audio thread and a reader, run under
// ThreadSanitizer: the writer fills the store (and now and then changes the
// channel count), while a reader copies the newest slots the way the editor
// does. Any data race fails the run; a copy that the store calls whole must
// hold consecutive slots.

#include "capture_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
constexpr int slots = 4000;
constexpr int copied = 800;

// Slot n of the stream holds n on channel 0 and -n on channel 1, exactly
// representable in float for the lengths used here.
struct writer_state
{
    capture_store store;
    std::atomic<bool> stop { false };
    std::atomic<long> produced { 0 }; // slots written so far, counted after each block
    int next = 0;

    void run_blocks (int blocks, int block_size, int channels)
    {
        std::vector<float> left ((size_t) block_size), right ((size_t) block_size);
        const float* input[] = { left.data(), right.data() };
        for (int b = 0; b < blocks && ! stop.load(); ++b)
        {
            for (int s = 0; s < block_size; ++s)
            {
                left[(size_t) s] = (float) next;
                right[(size_t) s] = -(float) next;
                ++next;
            }
            store.write (input, block_size, 1.0f, [] { return false; });
            produced.fetch_add (block_size);
        }
    }
};

TEST (CaptureHandshake, ReaderSeesWholeSlotsWhileWriterWritesAndRelaysOut)
{
    writer_state w;
    w.store.reserve (slots, 2);
    ASSERT_TRUE (w.store.lay_out (2));

    std::atomic<int> whole_copies { 0 }, discarded { 0 }, bad { 0 };

    std::thread reader ([&] {
        std::vector<float> history (2 * copied);
        while (! w.stop.load())
        {
            if (! w.store.take_fresh())
            {
                std::this_thread::yield();
                continue;
            }
            const long produced_before = w.produced.load();
            capture_store::reader_scope view (w.store);
            if (! view.usable())
                continue;

            const int wp = view.write_position;
            const int base = (view.length - copied - 1 + wp) % view.length; // newest copied: wp - 2
            for (int t = 0; t < copied; ++t)
            {
                const int i = (base + t) % view.length;
                for (int c = 0; c < view.channels; ++c)
                    history[(size_t) (c * copied + t)] = view.sample (c, i);
            }

            // The writer may have overwritten the copied range meanwhile (it
            // runs far faster than real time here); such a copy is not
            // expected to be consecutive. One block may be written but not
            // yet counted.
            const long progress = w.produced.load() - produced_before;
            if (! view.still_consistent() || progress > view.length - copied - 2 - 256)
            {
                ++discarded;
                continue;
            }

            const float newest = history[copied - 1];
            if (newest < (float) copied)
                continue; // the stream has not filled the window since the last lay-out
            for (int t = 0; t < copied; ++t)
            {
                const float expected = newest - (float) (copied - 1 - t);
                if (history[(size_t) t] != expected || (view.channels == 2 && history[(size_t) (copied + t)] != -expected))
                {
                    ++bad;
                    break;
                }
            }
            ++whole_copies;
        }
    });

    for (int round = 0; round < 40; ++round)
    {
        w.run_blocks (60, 256, 2);
        w.store.lay_out (round % 3 == 0 ? 1 : 2); // clears the store, as a channel-count change does
        w.next = 0;
        w.run_blocks (60, 256, w.store.channel_count.load());
        std::this_thread::sleep_for (std::chrono::milliseconds (2)); // let the reader in at least once a round
    }
    w.stop = true;
    reader.join();

    EXPECT_EQ (bad.load(), 0);
    EXPECT_GT (whole_copies.load(), 0) << "the reader never got a whole copy; discarded " << discarded.load();
}

TEST (CaptureHandshake, ReserveWaitsForAReaderAndForgetsTheLayOut)
{
    capture_store store;
    store.reserve (slots, 2);
    ASSERT_TRUE (store.lay_out (2));

    std::atomic<bool> reserved { false };
    std::thread other;
    {
        capture_store::reader_scope view (store);
        ASSERT_TRUE (view.usable());
        other = std::thread ([&] {
            store.reserve (2 * slots, 2);
            reserved = true;
        });
        std::this_thread::sleep_for (std::chrono::milliseconds (50));
        EXPECT_FALSE (reserved.load()) << "memory was replaced under a reader";
        EXPECT_EQ (view.sample (1, slots - 1), 0.0f);
    }
    other.join();
    EXPECT_TRUE (reserved.load());
    EXPECT_EQ (store.capture_length.load(), 0);

    capture_store::reader_scope empty (store);
    EXPECT_FALSE (empty.usable());
}

TEST (CaptureHandshake, LayOutRefusesWhatDoesNotFitTheReservedRoom)
{
    capture_store store;
    EXPECT_FALSE (store.lay_out (1)) << "nothing reserved";
    store.reserve (100, 2);
    EXPECT_FALSE (store.lay_out (3));
    EXPECT_FALSE (store.ready_for (3));
    EXPECT_TRUE (store.lay_out (2));
    EXPECT_TRUE (store.ready_for (2));
    EXPECT_EQ (store.capture_length.load(), 100);
}
} // namespace
