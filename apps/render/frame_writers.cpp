/*
 * Moves frames from a drawing thread to a sink through a fixed pool of buffers. A buffer leaves
 * free_frames through take(), enters waiting through give(), and returns to free_frames once a
 * writer in run() is done with it. The lists and flags are shared under lock; work wakes the
 * writers and freed wakes take(). finish() lets the writers drain the queue, while cancel() leaves
 * it unwritten.
 */
#include "frame_writers.h"
#include "render_system.h"

#include <algorithm>

namespace korva_render
{
frame_writers::frame_writers (frame_sink& sink_, size_t frame_bytes, int buffers) : sink (sink_)
{
    const int writers = std::max (1, sink.parallel_writes());
    // Each writer holds a frame, one more waits for it, one is being filled.
    buffers = std::max (buffers, writers + 2);
    for (int i = 0; i < buffers; ++i)
    {
        pool.push_back (std::make_unique<std::vector<std::uint8_t>> (frame_bytes));
        free_frames.push_back (pool.back().get());
    }
    for (int i = 0; i < writers; ++i)
        threads.emplace_back ([this] {
            give_way_to_the_drawing();
            run();
        });
}

frame_writers::~frame_writers()
{
    cancel();
}

std::vector<std::uint8_t>* frame_writers::take()
{
    std::unique_lock<std::mutex> hold (lock);
    freed.wait (hold, [this] { return failed || ! free_frames.empty(); });
    if (failed)
        return nullptr;
    auto* frame = free_frames.back();
    free_frames.pop_back();
    return frame;
}

void frame_writers::give (std::vector<std::uint8_t>* frame, int number)
{
    {
        const std::lock_guard<std::mutex> hold (lock);
        waiting.push_back ({ frame, number });
    }
    work.notify_one();
}

void frame_writers::put_back (std::vector<std::uint8_t>* frame)
{
    const std::lock_guard<std::mutex> hold (lock);
    free_frames.push_back (frame);
}

void frame_writers::run()
{
    std::string error;
    for (;;)
    {
        queued next {};
        {
            std::unique_lock<std::mutex> hold (lock);
            work.wait (hold, [this] { return stopping || closing || ! waiting.empty(); });
            if (stopping || waiting.empty())
                return; // stopped, or closing with nothing left
            next = waiting.front();
            waiting.pop_front();
            if (failed)
            {
                // After a failure nothing more is written; the buffer goes back.
                free_frames.push_back (next.frame);
                continue;
            }
        }

        // The lock is not held during the write, so the other writers and take() can go on
        // meanwhile.
        const bool written = sink.write_numbered (next.number, *next.frame, error);

        {
            const std::lock_guard<std::mutex> hold (lock);
            // Parallel writers can fail out of order: if frame 7 fails first and frame 5 after it,
            // 5 replaces 7 as the reported failure.
            if (! written && (! failed || next.number < failed_number))
            {
                failed = true;
                failed_number = next.number;
                failure = error;
            }
            free_frames.push_back (next.frame);
        }
        freed.notify_all();
    }
}

void frame_writers::join()
{
    work.notify_all();
    for (auto& t : threads)
        if (t.joinable())
            t.join();
    threads.clear();
}

bool frame_writers::finish (std::string& error)
{
    {
        const std::lock_guard<std::mutex> hold (lock);
        closing = true;
    }
    join();
    // The writers have been joined, so failed and failure can be read without the lock.
    if (failed)
        error = failure;
    return ! failed;
}

void frame_writers::cancel()
{
    // join() clears threads, so the destructor's call ends here after finish() or an earlier
    // cancel().
    if (threads.empty())
        return;
    {
        const std::lock_guard<std::mutex> hold (lock);
        stopping = true;
    }
    // stopping is set before this, so that a writer released from a blocked write leaves instead
    // of taking the next frame.
    sink.cancel();
    join();
}
} // namespace korva_render
