#pragma once
// Where rendered frames go. A sink never leaves a half-written file behind:
// each file is written under a temporary name beside its place and renamed
// when it is whole; abandon() removes what is unfinished.
//
// The job draws on its own thread and hands frames to writer threads: open,
// finish, abandon and show_messages are called with no write running; writes
// come from one writer thread in frame order, or, for a sink whose frames are
// independent files (parallel_writes() above 1), from that many threads at
// once through write_numbered.

#include "exit_codes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korva_render
{
class frame_sink
{
public:
    virtual ~frame_sink() = default;
    /** Gets ready for frames of this size; false with a reason on failure. */
    virtual bool open (int width, int height, int fps, std::string& error) = 0;
    /** One frame: rows top first, 4 bytes R, G, B, A a pixel. */
    virtual bool write (const std::vector<std::uint8_t>& rgba, std::string& error) = 0;
    /** Completes the output and puts it in place. */
    virtual bool finish (std::string& error) = 0;
    /** Removes whatever is unfinished. */
    virtual void abandon() = 0;

    /** How many frames may be written at the same time. */
    virtual int parallel_writes() const { return 1; }
    /** Frame `number` (counted from 1); with parallel_writes() above 1,
        called from that many threads at once, in any order. */
    virtual bool write_numbered (int number, const std::vector<std::uint8_t>& rgba, std::string& error)
    {
        (void) number;
        return write (rgba, error);
    }
    /** Called from the job's thread while a write may be waiting on another
        thread (for a full pipe): makes it give up soon, failing. */
    virtual void cancel() {}

    /** Shows what a helper program said, after a failure that was not an
        interrupt (its messages are kept back until then). */
    virtual void show_messages() {}

    /** The exit code that the last failure calls for: the output's, or the
        encoder's when it is the encoder that failed. */
    int failure_code = exit_code::output;
};
} // namespace korva_render
