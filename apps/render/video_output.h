#pragma once
// A video file made by Debian's ffmpeg program: raw RGBA frames go down a
// pipe into it, it encodes them as H.264 and takes the audio from the input
// file, into a temporary file beside the output that is renamed when ffmpeg
// has finished well. Its messages are shown only when it fails. Frames are
// written on the job's writer thread, in order.

#include "child_process.h"
#include "frame_sink.h"

#include <cstdio>

namespace korva_render
{
class video_output : public frame_sink
{
public:
    video_output (std::string output, std::string audio_input);
    ~video_output() override;

    bool open (int width, int height, int fps, std::string& error) override;
    bool write (const std::vector<std::uint8_t>& rgba, std::string& error) override;
    bool finish (std::string& error) override;
    void abandon() override;
    /** Ends ffmpeg, so that a write waiting on its pipe fails. */
    void cancel() override;
    /** Copies what ffmpeg said to stderr. */
    void show_messages() override;

    /** The encoder's argument vector (without the program's name). */
    std::vector<std::string> encoder_arguments (int width, int height, int fps) const;

private:
    /** Closes the pipe and waits for ffmpeg; true when it exited with 0. */
    bool wait_for_encoder();

    std::string output, audio_input, temporary;
    korva::child_process encoder;
    int pipe_fd = -1;
    std::FILE* messages = nullptr; // ffmpeg's stderr

};
} // namespace korva_render
