#pragma once
// What korva-render asks of the system it runs on: its arguments, a stop
// asked for by the user, whether its errors go to a terminal, a scratch file,
// and where the video encoder is. The bodies are in render_system_linux.cpp
// and render_system_win32.cpp; CMake picks one.

#include <atomic>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace korva_render
{
/** The arguments after the program's name, in UTF-8. */
std::vector<std::string> program_arguments (int argc, char** argv);

/** From now on, the user's request to stop (Ctrl-C, SIGTERM, a console
    closing) sets `flag` instead of ending the
    program at once; an encoder that goes away mid-write is a failed write,
    not the end of the program. */
void stop_when_asked (std::atomic<bool>& flag);

/** Whether standard error is a terminal (a console), where a progress bar
    can be redrawn in place. */
bool errors_go_to_a_terminal();

/** A file of no name of its own, read and written, gone when it is closed;
    nullptr when none can be made. */
std::FILE* scratch_file();

/** This process's number, which temporary names carry. */
long process_number();

/** The characters that end a folder's name in a path. */
extern const char* const folder_separators;

/** Lets the calling thread run only where the drawing leaves a core free,
    as far as the system allows: a thread that writes frames, whose work
    can wait while a frame is drawn. */
void give_way_to_the_drawing();

/** The encoder program to start: the one named with --ffmpeg, else where
    this system looks for it. */
std::string encoder_program (const std::optional<std::string>& named);

/** The line that says the encoder program could not be found, and where it
    belongs. */
std::string encoder_missing (const std::optional<std::string>& named);
} // namespace korva_render
