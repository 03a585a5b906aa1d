#pragma once
// Reading back what the stand-in encoder (stand_in_encoder.c) recorded in
// its record folder: the tests of korva-render's Windows parts, cross-built,
// and the Linux test that runs korva-render.exe under wine both read it.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace stand_in_record
{
/** A file's bytes as they are. */
inline std::string read_file (const std::filesystem::path& path)
{
    std::ifstream in (path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/** The arguments it recorded, its own name first: each ended by a zero byte. */
inline std::vector<std::string> recorded_arguments (const std::filesystem::path& record)
{
    const auto text = read_file (record / "arguments");
    std::vector<std::string> arguments;
    size_t start = 0;
    for (size_t end; (end = text.find ('\0', start)) != std::string::npos; start = end + 1)
        arguments.push_back (text.substr (start, end - start));
    return arguments;
}
} // namespace stand_in_record
