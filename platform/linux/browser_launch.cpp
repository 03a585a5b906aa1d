// Opening a web page on Linux: xdg-open, or failing that a browser by name,
// gets the address. A shell started as a child process (child_process.h: a
// session of its own, so the browser outlives a closed terminal) runs them in
// the background and ends at once; the child is waited for there and then,
// so no ended process is left behind, and the background shell, adopted by
// the system, writes how it went into a pipe that the message thread polls.

#include "child_process.h"
#include "browser.h"

#include <juce_events/juce_events.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace korva
{
namespace
{
// Each opener gets the address as its one argument; the first that succeeds
// ends the search. The outcome goes to descriptor 3: '0' opened, '1' not.
constexpr const char* openers_script =
    "(\n"
    "  for opener in xdg-open x-www-browser firefox chromium google-chrome; do\n"
    "    command -v \"$opener\" >/dev/null 2>&1 || continue\n"
    "    \"$opener\" \"$1\" </dev/null >/dev/null 2>&1 3>&- && { echo 0 >&3; exit 0; }\n"
    "  done\n"
    "  echo 1 >&3\n"
    ") &\n";

constexpr int outcome_fd = 3;
constexpr int poll_interval_ms = 100;

/** Waits on the message thread for the outcome in the pipe's reading end. */
class opener_outcome final : public link_launch, private juce::Timer
{
public:
    opener_outcome (int fd, link_failure failed_) : outcome (fd), failed (std::move (failed_))
    {
        startTimer (poll_interval_ms);
    }

    ~opener_outcome() override
    {
        stopTimer();
        close (outcome);
    }

private:
    void timerCallback() override
    {
        char reply = 0;
        const auto got = read (outcome, &reply, 1);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return; // still trying
        stopTimer();
        // The pipe closed without a reply: the shell was stopped before it
        // could tell, and nothing is known to have opened the page.
        if (got != 1 || reply != '0')
            failed();
    }

    int outcome;
    link_failure failed;
};

/** Starts the openers; the reading end of the outcome pipe, or -1. */
int start_openers (const juce::String& address)
{
    int fds[2];
    if (pipe2 (fds, O_CLOEXEC) != 0)
        return -1;
    fcntl (fds[0], F_SETFL, O_NONBLOCK);

    // The pipe's writing end goes to the shell as descriptor 3; nothing else
    // of this process (display connection, audio sockets) is handed on.
    child_process shell;
    const int failed = shell.start ({ "/bin/sh", "-c", openers_script, "sh", address.toStdString() },
                                    { { fds[1], outcome_fd } });
    close (fds[1]);
    if (failed != 0)
    {
        close (fds[0]);
        return -1;
    }
    // The shell only starts the background job, so this returns at once.
    shell.wait();
    return fds[0];
}
} // namespace

std::unique_ptr<link_launch> open_in_browser (const juce::URL& url, link_failure failed)
{
    const int outcome = start_openers (url.toString (true));
    if (outcome < 0)
    {
        failed();
        return nullptr;
    }
    return std::make_unique<opener_outcome> (outcome, std::move (failed));
}
} // namespace korva
