// The frame writers' threads on Linux: ten nice steps below the thread that
// draws, which keeps its own, so that the writers run where the drawing
// leaves a core idle instead of slowing it down.

#include "frame_writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
int nice_of_this_thread()
{
    errno = 0;
    const int nice = getpriority (PRIO_PROCESS, (id_t) gettid());
    EXPECT_EQ (errno, 0);
    return nice;
}

/** Notes the nice value of the thread each frame is written on. */
class nice_recorder : public korva_render::frame_sink
{
public:
    explicit nice_recorder (int writers_) : writers (writers_) {}
    bool open (int, int, int, std::string&) override { return true; }
    bool write (const std::vector<std::uint8_t>&, std::string&) override
    {
        const int nice = nice_of_this_thread();
        const std::lock_guard<std::mutex> hold (lock);
        seen.push_back (nice);
        return true;
    }
    bool finish (std::string&) override { return true; }
    void abandon() override {}
    int parallel_writes() const override { return writers; }

    std::mutex lock;
    std::vector<int> seen;

private:
    int writers;
};
} // namespace

TEST (RenderWriters, WritersRunBelowTheDrawingThreadWhichKeepsItsPriority)
{
    const int drawing = nice_of_this_thread();
    for (int writers : { 1, 3 })
    {
        nice_recorder sink (writers);
        {
            korva_render::frame_writers pool (sink, 16, 3);
            for (int n = 1; n <= 8; ++n)
            {
                auto* frame = pool.take();
                ASSERT_NE (frame, nullptr);
                pool.give (frame, n);
            }
            std::string error;
            ASSERT_TRUE (pool.finish (error)) << error;
        }
        ASSERT_EQ (sink.seen.size(), 8u) << writers << " writers";
        for (const int nice : sink.seen)
            EXPECT_EQ (nice, std::min (drawing + 10, 19)) << writers << " writers";
        EXPECT_EQ (nice_of_this_thread(), drawing) << writers << " writers";
    }
}
