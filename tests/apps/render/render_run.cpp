/*
 * Runs programs as child processes for the tests and hands back their exit codes and output.
 * start() spawns a program with its output going to scratch files, wait_exit() reaps it, and only
 * then are the files read and removed. Runs in one process share scratch names, so they must come
 * one after another. Rendering runs lose the inherited DISPLAY, while command_output() keeps it.
 */
#include "render_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace render_test
{
namespace
{
/** Starts a program with stdout and stderr going into files. */
pid_t start (const std::vector<std::string>& args, const std::string& out_file, const std::string& err_file,
             bool keep_display, const run_setup& setup = {}, bool own_group = false)
{
    // posix_spawnp takes pointers to writable characters, so the arguments are copied. The
    // pointers hold only while `copy` stays unchanged.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back (a.data());
    argv.push_back (nullptr);

    // The renderer must not need a display: it runs without one.
    std::vector<std::string> env_copy;
    // True when the setup has a variable of the same name. The '=' is compared too, so PATHS=/bin
    // does not replace PATH=/bin.
    auto replaced = [&] (const std::string& e) {
        for (const auto& mine : setup.environment)
            if (e.substr (0, e.find ('=') + 1) == mine.substr (0, mine.find ('=') + 1))
                return true;
        return false;
    };
    for (char** e = environ; *e != nullptr; ++e)
        if ((keep_display || std::string (*e).rfind ("DISPLAY=", 0) != 0) && ! replaced (*e))
            env_copy.push_back (*e);
    env_copy.insert (env_copy.end(), setup.environment.begin(), setup.environment.end());
    std::vector<char*> envp;
    // Pointers are taken once env_copy has stopped growing, as growth could move the strings.
    for (auto& e : env_copy)
        envp.push_back (e.data());
    envp.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, STDIN_FILENO, setup.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init (&attributes);
    if (own_group)
    {
        // Group 0 means a new group with the child's pid as its id. kill (-pid) needs that to
        // reach the child's whole group without stopping the test itself.
        posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup (&attributes, 0);
    }
    pid_t pid = -1;
    // Gives an error number on failure and 0 on success; a failure becomes pid -1, for which
    // wait_exit() returns -1.
    const int failed = posix_spawnp (&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy (&attributes);
    posix_spawn_file_actions_destroy (&actions);
    return failed == 0 ? pid : -1;
}

int wait_exit (pid_t pid, long* peak_kb = nullptr)
{
    int status = 0;
    rusage usage {};
    if (pid < 0 || wait4 (pid, &status, 0, &usage) < 0)
        return -1;
    if (peak_kb != nullptr)
        *peak_kb = usage.ru_maxrss;
    // A program ended by a signal counts as 128 plus the signal's number: SIGINT, 2, gives 130.
    return WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);
}

std::string read_file (const std::string& path)
{
    std::ifstream in (path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pid keeps test processes that run at the same time out of each other's files.
std::string scratch (const char* what)
{
    return (std::filesystem::temp_directory_path() / ("korva-render-" + std::to_string (getpid()) + "-" + what)).string();
}

std::vector<std::string> with_renderer (const std::vector<std::string>& args, const run_setup& setup = {})
{
    std::vector<std::string> all = setup.wrapper;
    all.push_back (setup.program);
    all.insert (all.end(), args.begin(), args.end());
    return all;
}
} // namespace

run_result run_renderer (const std::vector<std::string>& args, const run_setup& setup)
{
    const auto out = scratch ("out"), err = scratch ("err");
    run_result result;
    result.exit_code = wait_exit (start (with_renderer (args, setup), out, err, false, setup), &result.peak_kb);
    result.err = read_file (err);
    std::filesystem::remove (out);
    std::filesystem::remove (err);
    return result;
}

run_result interrupt_renderer (const std::vector<std::string>& args, const std::function<bool()>& ready, stop_by how)
{
    const auto out = scratch ("out"), err = scratch ("err");
    // The closed input is a named pipe that this side alone holds open for
    // writing (read and write, so that opening it does not wait; closed on
    // exec, or the renderer would hold its own input open) until the moment
    // comes.
    run_setup setup;
    auto all = args;
    int writer = -1;
    if (how == stop_by::closed_input)
    {
        setup.input = scratch ("in");
        // mkfifo fails on a name that exists, so a leftover has to go first.
        std::filesystem::remove (setup.input);
        EXPECT_EQ (mkfifo (setup.input.c_str(), 0600), 0);
        writer = open (setup.input.c_str(), O_RDWR | O_CLOEXEC);
        all.push_back ("--stop-when-stdin-closes");
    }
    const pid_t pid = start (with_renderer (all), out, err, false, setup, true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (60);
    bool was_ready = false;
    // ready() is asked before the clock, so was_ready holds its last answer when the deadline ends
    // the loop.
    while (! (was_ready = ready()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    // EXPECT rather than ASSERT: the child must still be stopped and reaped below.
    EXPECT_TRUE (was_ready) << "the render never got going";
    if (how == stop_by::closed_input)
    {
        // With the last writing end gone, the renderer reads end of file on its stdin.
        close (writer);
        std::filesystem::remove (setup.input);
    }
    else
        kill (-pid, SIGINT);
    run_result result;
    result.exit_code = wait_exit (pid);
    result.err = read_file (err);
    std::filesystem::remove (out);
    std::filesystem::remove (err);
    return result;
}

std::vector<std::filesystem::path> files_in (const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory (folder))
        for (const auto& entry : std::filesystem::directory_iterator (folder))
            files.push_back (entry.path());
    // A directory is listed in no fixed order; sorting gives the tests the same one each time.
    std::sort (files.begin(), files.end());
    return files;
}

juce::Image load_png (const std::filesystem::path& file)
{
    return juce::ImageFileFormat::loadFrom (juce::File (file.string()));
}

std::string command_output (const std::vector<std::string>& args)
{
    const auto out = scratch ("cmd-out"), err = scratch ("cmd-err");
    const int code = wait_exit (start (args, out, err, true));
    auto text = read_file (out);
    // The error file is read only when the code is not 0, so this must come before the files are
    // removed.
    EXPECT_EQ (code, 0) << args[0] << ": " << read_file (err);
    std::filesystem::remove (out);
    std::filesystem::remove (err);
    return text;
}
} // namespace render_test
