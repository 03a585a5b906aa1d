#pragma once
// Starting other programs (ffmpeg for korva-render, the browser opener for
// the credits panel, korva-render for the standalone program's render
// dialog) the one way Korva does it on every path:
// - an argument vector, handed to the program as it is; no shell parses it;
// - a session of its own, and so a process group of its own: a terminal's
//   Ctrl-C or hang-up reaches Korva alone, which ends its children itself;
// - only the descriptors handed over explicitly, besides standard input,
//   output and error; the display connection, audio sockets and every other
//   descriptor of this process stay here;
// - default signal handling and no blocked signals, whatever this process
//   set for itself;
// - reaped: `wait` collects the child, and a child still running when its
//   object goes is asked to end and collected then.
// On Windows the same holds in its terms: the arguments become one command
// line quoted so that the child's runtime reads back the same vector, the
// child gets a process group of its own (a console's Ctrl-C does not reach
// it), it inherits only the handles handed to it as its standard input,
// output and error, and `stop` ends it outright.

#include <string>
#include <vector>

namespace korva
{
/** A descriptor of this process that the child gets under another number. */
struct handed_descriptor
{
    int here;     // this process's descriptor
    int in_child; // its number in the child: 0, 1, 2 or 3, 4, ... in a row (Windows: 0, 1 or 2)
};

/** A pipe whose ends no child inherits unless one is handed to it:
    fds[0] reads, fds[1] writes. 0 when made, else the error number. */
int make_pipe (int fds[2]);

/** Reads what is there from a pipe's reading end, waiting for some: the
    bytes read, 0 once every writing end has closed, -1 on an error. */
long read_pipe (int fd, void* buffer, unsigned size);

/** Closes one end of a pipe made by make_pipe. */
void close_pipe_end (int fd);

class child_process
{
public:
    child_process() = default;
    ~child_process();
    child_process (const child_process&) = delete;
    child_process& operator= (const child_process&) = delete;

    /** Starts arguments[0], looked up in PATH unless it names a path (on
        Windows also as NAME.exe when it has no extension), with the
        arguments as they are (UTF-8). 0 when it started, else the error
        number (ENOENT: no such program). At most one child per object. */
    int start (const std::vector<std::string>& arguments, const std::vector<handed_descriptor>& handed = {});

    /** Whether a started child has not been collected yet. */
    bool started() const { return id >= 0; }

    /** The child's process id (-1 when none is started). */
    long process_id() const { return id; }

    /** Waits for the child to end and collects it: its exit code, 128 plus
        the signal's number when a signal ended it, -1 when none was started. */
    int wait();

    /** Asks the child to end (SIGTERM; on Windows it is terminated with
        exit code 143, as 128 + SIGTERM reads elsewhere) and collects it, as
        `wait` does. */
    int stop();

    /** Asks a started child to end as `stop` does, without collecting it:
        for another thread than the one that waits for it. */
    void terminate() const;

private:
    long id = -1;
    void* process = nullptr; // the child's process handle, where the system has one
};
} // namespace korva
