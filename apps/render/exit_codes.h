#pragma once
// What korva-render's exit code says (also listed by --help).

namespace korva_render::exit_code
{
constexpr int ok = 0;
constexpr int usage = 2;       // the command line: options, sizes, rates, output name, an output there already
constexpr int input = 3;       // the input file is missing, not audio, too wide or damaged
constexpr int parameters = 4;  // --set, --program or --state
constexpr int output = 5;      // the output cannot be written
constexpr int rendering = 6;   // OpenGL or the video encoder (missing or failing)
constexpr int interrupted = 130;
} // namespace korva_render::exit_code
