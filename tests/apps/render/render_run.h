#pragma once
// Runs the built korva-render as a user would, with no display in its
// environment, and reads back what it wrote.

#include <juce_graphics/juce_graphics.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace render_test
{
struct run_result
{
    int exit_code = -1;
    std::string err;  // what it printed on stderr
    long peak_kb = 0; // the largest resident size it reached
};

/** How it is started, besides its arguments. */
struct run_setup
{
    std::string input = "/dev/null";        // its standard input
    std::vector<std::string> environment;   // NAME=value, replacing those of the test
    std::vector<std::string> wrapper;       // a command it is run through ("sh", "-c", ...)
    std::string program = KORVA_RENDER_PATH; // the renderer (another build's, run through wine)
};

/** Runs korva-render with these arguments and waits for it. */
run_result run_renderer (const std::vector<std::string>& args, const run_setup& setup = {});

/** How a render is stopped from outside. */
enum class stop_by
{
    ctrl_c,     ///< SIGINT to its process group, as a terminal's Ctrl-C
    closed_input ///< with --stop-when-stdin-closes, its standard input's pipe closed, as the render dialog does
};

/** Starts it in a process group of its own, as a terminal's foreground job,
    waits until `ready` holds, then stops it `how` and waits. */
run_result interrupt_renderer (const std::vector<std::string>& args, const std::function<bool()>& ready,
                               stop_by how = stop_by::ctrl_c);

/** The files in a folder, sorted by name. */
std::vector<std::filesystem::path> files_in (const std::filesystem::path& folder);

juce::Image load_png (const std::filesystem::path& file);

/** Runs a command and returns its stdout (ffprobe). */
std::string command_output (const std::vector<std::string>& args);
} // namespace render_test
