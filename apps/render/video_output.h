#pragma once
// A video file made by the ffmpeg program (Debian's, or ffmpeg.exe on
// Windows; render_system.h says where it is looked for): raw RGBA frames go
// down a pipe into it, it converts them to the chosen pixel format (BT.709,
// limited range, for YUV) and encodes them with the chosen codec, tagged with
// what it converted with, and takes the audio from the input file, into a
// temporary file beside the output that is renamed when ffmpeg has finished
// well. Its messages are shown only when it fails. Frames are
// written on the job's writer thread, in order.

#include "child_process.h"
#include "frame_sink.h"
#include "render_options.h"

#include <cstdio>
#include <optional>

namespace korva_render
{
class video_output : public frame_sink
{
public:
    /** The output's name, the input (for its sound), the frame rate and
        the video choices and the encoder named with --ffmpeg
        come from the options, which read_options settled. */
    explicit video_output (const render_options& options);
    ~video_output() override;

    bool open (int width, int height, int fps, std::string& error) override;
    bool write (const std::vector<std::uint8_t>& rgba, std::string& error) override;
    bool finish (std::string& error) override;
    void abandon() override;
    /** Ends ffmpeg, so that a write waiting on its pipe fails. */
    void cancel() override;
    /** Copies what ffmpeg said to stderr. */
    void show_messages() override;

    /** The encoder's argument vector (without the program's name). The
        rate is the options' exact one; open's whole number is not used. */
    std::vector<std::string> encoder_arguments (int width, int height) const;

private:
    /** Closes the pipe and waits for ffmpeg; true when it exited with 0. */
    bool wait_for_encoder();

    std::string output, audio_input, temporary;
    std::optional<std::string> named_encoder;
    std::string name_given; // the output's name as given, whose extension picks the container
    frame_rate rate;
    video_choices choices;
    korva::child_process encoder;
    int pipe_fd = -1;
    std::FILE* messages = nullptr; // ffmpeg's stderr
};
} // namespace korva_render
