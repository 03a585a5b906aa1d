// Child processes as Korva starts them: the argument vector reaches the
// program untouched, the child leads a session of its own, keeps only the
// descriptors handed to it, starts with default signal handling, and is
// collected by wait or by its object going away.

#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
/** A pipe whose reading end gathers what a child writes to descriptor 3. */
struct output_pipe
{
    int fds[2] = { -1, -1 };
    output_pipe() { EXPECT_EQ (pipe2 (fds, O_CLOEXEC), 0); }
    ~output_pipe()
    {
        for (int fd : fds)
            if (fd >= 0)
                close (fd);
    }
    korva::handed_descriptor as_3() const { return { fds[1], 3 }; }

    /** Everything written, once the child has ended. */
    std::string read_all()
    {
        close (fds[1]);
        fds[1] = -1;
        std::string text;
        char buffer[256];
        ssize_t n;
        while ((n = read (fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                text.append (buffer, (size_t) n);
        return text;
    }
};

/** Runs a shell script in a child with the pipe as its descriptor 3. */
std::string run_script (const std::string& script, const std::vector<std::string>& extra = {})
{
    output_pipe out;
    korva::child_process child;
    std::vector<std::string> args { "/bin/sh", "-c", script, "sh" };
    args.insert (args.end(), extra.begin(), extra.end());
    EXPECT_EQ (child.start (args, { out.as_3() }), 0);
    EXPECT_EQ (child.wait(), 0);
    return out.read_all();
}
} // namespace

TEST (ChildProcess, ArgumentsReachTheProgramAsTheyAre)
{
    // Spaces, quotes, globs, variables and a leading dash: no shell reads them.
    const std::vector<std::string> args { "two words", "$HOME", "*", "'quoted'", "-n", "" };
    EXPECT_EQ (run_script ("for a in \"$@\"; do printf '[%s]' \"$a\" >&3; done", args),
               "[two words][$HOME][*]['quoted'][-n][]");
}

TEST (ChildProcess, ExitCodesAndSignalsComeBack)
{
    struct case_
    {
        const char* script;
        int expected;
    };
    for (const auto& c : { case_ { "exit 0", 0 }, case_ { "exit 3", 3 }, case_ { "kill -TERM $$", 128 + SIGTERM } })
    {
        korva::child_process child;
        ASSERT_EQ (child.start ({ "/bin/sh", "-c", c.script }), 0) << c.script;
        EXPECT_TRUE (child.started());
        EXPECT_EQ (child.wait(), c.expected) << c.script;
        EXPECT_FALSE (child.started());
        EXPECT_EQ (child.wait(), -1) << "a second wait has no child";
    }
}

TEST (ChildProcess, AProgramNotFoundIsReportedAtStart)
{
    korva::child_process child;
    EXPECT_EQ (child.start ({ "korva-no-such-program-anywhere" }), ENOENT);
    EXPECT_EQ (child.start ({ "/nonexistent/korva-program" }), ENOENT);
    EXPECT_FALSE (child.started());
    EXPECT_EQ (child.start ({}), EINVAL);
}

TEST (ChildProcess, LeadsASessionAndProcessGroupOfItsOwn)
{
    // /proc/<pid>/stat: pid (name) state ppid pgrp session ...
    std::istringstream stat (run_script ("read -r line < /proc/$$/stat; echo \"$line\" >&3"));
    long pid = 0, ppid = 0, group = 0, session = 0;
    std::string name, state;
    stat >> pid >> name >> state >> ppid >> group >> session;
    ASSERT_GT (pid, 0);
    EXPECT_EQ (ppid, (long) getpid());
    EXPECT_EQ (group, pid);
    EXPECT_EQ (session, pid);
    EXPECT_NE (group, (long) getpgrp());
}

TEST (ChildProcess, KeepsOnlyTheDescriptorsHandedToIt)
{
    // A descriptor of this process that is not marked close-on-exec, above
    // the handed one: the child must not see it.
    const int stray = fcntl (STDERR_FILENO, F_DUPFD, 10);
    ASSERT_GE (stray, 10);
    const auto listed = run_script ("for f in /proc/$$/fd/*; do printf '%s ' \"${f##*/}\" >&3; done");
    close (stray);
    std::istringstream words (listed);
    std::vector<int> open_fds;
    for (int fd; words >> fd;)
        open_fds.push_back (fd);
    EXPECT_NE (std::find (open_fds.begin(), open_fds.end(), 3), open_fds.end()) << listed;
    // The shell lists the folder through a descriptor of its own, the lowest
    // free one: 4 when nothing else reached it.
    for (int fd : open_fds)
        EXPECT_LE (fd, 4) << "descriptor " << fd << " reached the child: " << listed;
    EXPECT_EQ (std::find (open_fds.begin(), open_fds.end(), stray), open_fds.end()) << listed;
}

TEST (ChildProcess, StartsWithDefaultSignalHandling)
{
    // This process ignores SIGTERM and blocks SIGUSR1; the child must do neither.
    auto* const before = std::signal (SIGTERM, SIG_IGN);
    sigset_t usr1, old_mask;
    sigemptyset (&usr1);
    sigaddset (&usr1, SIGUSR1);
    pthread_sigmask (SIG_BLOCK, &usr1, &old_mask);

    // /proc/<pid>/status lists blocked (SigBlk) and ignored (SigIgn) signals
    // as hexadecimal masks.
    const auto masks = run_script ("while read -r key value; do case $key in SigBlk:|SigIgn:) echo \"$key $value\" >&3;; esac; done < /proc/$$/status");

    pthread_sigmask (SIG_SETMASK, &old_mask, nullptr);
    std::signal (SIGTERM, before);

    std::istringstream lines (masks);
    int seen = 0;
    for (std::string key, value; lines >> key >> value; ++seen)
    {
        const auto bits = std::stoull (value, nullptr, 16);
        EXPECT_EQ (bits & (1ull << (SIGTERM - 1)), 0u) << key << " " << value;
        EXPECT_EQ (bits & (1ull << (SIGUSR1 - 1)), 0u) << key << " " << value;
    }
    EXPECT_EQ (seen, 2) << masks;
}

TEST (ChildProcess, AChildStillRunningIsEndedAndCollectedWithItsObject)
{
    long id = -1;
    {
        korva::child_process child;
        ASSERT_EQ (child.start ({ "sleep", "600" }), 0);
        id = child.process_id();
        ASSERT_GT (id, 0);
    }
    // Collected: it is no longer a child of this process, not even a zombie.
    EXPECT_EQ (waitpid ((pid_t) id, nullptr, WNOHANG), -1);
    EXPECT_EQ (errno, ECHILD);
}

TEST (ChildProcess, StopEndsARunningChild)
{
    korva::child_process child;
    ASSERT_EQ (child.start ({ "sleep", "600" }), 0);
    EXPECT_EQ (child.stop(), 128 + SIGTERM);
    EXPECT_FALSE (child.started());
}
