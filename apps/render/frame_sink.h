#pragma once
// Where rendered frames go. A sink never leaves a half-written file behind:
// each file is written under a temporary name beside its place and renamed
// when it is whole; abandon() removes what is unfinished.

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

    /** Shows what a helper program said, after a failure that was not an
        interrupt (its messages are kept back until then). */
    virtual void show_messages() {}

    /** The exit code that the last failure calls for: the output's, or the
        encoder's when it is the encoder that failed. */
    int failure_code = exit_code::output;
};
} // namespace korva_render
