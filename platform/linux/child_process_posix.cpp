// Child processes on a POSIX system, through posix_spawn: the file actions
// hand over the chosen descriptors and close every other one above standard
// error, the attributes give the child a session of its own with default
// signal handling and an empty signal mask.

#include "child_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace korva
{
int make_pipe (int fds[2])
{
    return pipe2 (fds, O_CLOEXEC) == 0 ? 0 : errno;
}

long read_pipe (int fd, void* buffer, unsigned size)
{
    for (;;)
    {
        const auto n = read (fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return (long) n;
    }
}

void close_pipe_end (int fd)
{
    close (fd);
}

child_process::~child_process()
{
    stop();
}

int child_process::start (const std::vector<std::string>& arguments, const std::vector<handed_descriptor>& handed)
{
    if (arguments.empty() || id >= 0)
        return EINVAL;

    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back (const_cast<char*> (argument.c_str()));
    argv.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    // The lowest number above standard error that the child keeps none on:
    // everything from there up is closed.
    int first_closed = 3;
    for (const auto& d : handed)
    {
        posix_spawn_file_actions_adddup2 (&actions, d.here, d.in_child);
        if (d.in_child >= first_closed)
            first_closed = d.in_child + 1;
    }
    posix_spawn_file_actions_addclosefrom_np (&actions, first_closed);

    posix_spawnattr_t attributes;
    posix_spawnattr_init (&attributes);
    sigset_t all, none;
    sigfillset (&all);
    sigemptyset (&none);
    posix_spawnattr_setsigdefault (&attributes, &all);
    posix_spawnattr_setsigmask (&attributes, &none);
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const bool search = arguments[0].find ('/') == std::string::npos;
    pid_t child = -1;
    const int failed = search ? posix_spawnp (&child, argv[0], &actions, &attributes, argv.data(), environ)
                              : posix_spawn (&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy (&attributes);
    posix_spawn_file_actions_destroy (&actions);
    if (failed != 0)
        return failed;
    id = child;
    return 0;
}

int child_process::wait()
{
    if (id < 0)
        return -1;
    int status = 0;
    while (waitpid ((pid_t) id, &status, 0) < 0 && errno == EINTR)
    {
    }
    id = -1;
    if (WIFEXITED (status))
        return WEXITSTATUS (status);
    if (WIFSIGNALED (status))
        return 128 + WTERMSIG (status);
    return -1;
}

void child_process::terminate() const
{
    if (id >= 0)
        kill ((pid_t) id, SIGTERM);
}

int child_process::stop()
{
    if (id < 0)
        return -1;
    kill ((pid_t) id, SIGTERM);
    return wait();
}
} // namespace korva
