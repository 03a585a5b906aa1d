#pragma once
// The frames on their way from the drawing thread to a sink: a fixed pool of
// frame buffers, reused, and writer threads that hand them to the sink while
// the next frames are drawn. One writer keeps the frames in order (a video);
// a sink of independent files gets as many writers as it takes at once.
// With every buffer in flight the drawing waits, so memory stays flat
// however long the render.

#include "frame_sink.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace korva_render
{
class frame_writers
{
public:
    /** Starts the sink's writers, with `buffers` frames of `frame_bytes`. */
    frame_writers (frame_sink& sink, size_t frame_bytes, int buffers);
    /** Cancels what is still running. */
    ~frame_writers();
    frame_writers (const frame_writers&) = delete;
    frame_writers& operator= (const frame_writers&) = delete;

    /** A free buffer to fill, waiting while all are in flight; nullptr once
        a write has failed (finish() says why). */
    std::vector<std::uint8_t>* take();
    /** Hands a buffer from take() over as frame `number` (from 1). */
    void give (std::vector<std::uint8_t>* frame, int number);
    /** Returns a buffer from take() unused. */
    void put_back (std::vector<std::uint8_t>* frame);

    /** Waits until every frame handed over is written and the writers have
        ended. False after a failure, with the reason of the earliest frame
        that failed; frames after it are not written. */
    bool finish (std::string& error);
    /** Stops without writing what waits, cancelling a write that is
        blocked, and waits for the writers to end. */
    void cancel();

private:
    void run();
    void join();

    struct queued
    {
        std::vector<std::uint8_t>* frame;
        int number;
    };

    frame_sink& sink;
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> pool;
    std::mutex lock;
    std::condition_variable work, freed;
    std::vector<std::vector<std::uint8_t>*> free_frames;
    std::deque<queued> waiting;
    bool closing = false, stopping = false, failed = false;
    int failed_number = 0;
    std::string failure;
    std::vector<std::thread> threads;
};
} // namespace korva_render
