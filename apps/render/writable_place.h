#pragma once
// Checks that an output can be written where it is named, before any work is
// done, names the temporary file that stands beside it while it is made, and
// writes, renames and removes files by their UTF-8 names. The checks and file
// calls are in writable_place_linux.cpp and writable_place_win32.cpp; CMake
// picks one.

#include <cstddef>
#include <filesystem>
#include <string>

namespace korva_render
{
/** True when the folder of `path` exists and a file can be made in it;
    otherwise false with a reason. */
bool check_writable_place (const std::string& path, std::string& error);

/** A hidden name in the same folder, ending in the same extension (an
    encoder picks its container by the extension). */
std::string temporary_name_beside (const std::string& path);

/** Writes a file whole: empty when done, otherwise the system's reason. */
std::string write_whole_file (const std::string& path, const void* data, size_t size);

/** Puts `from` in the place of `to`, replacing a file there: empty when
    done, otherwise the system's reason. */
std::string replace_file (const std::string& from, const std::string& to);

/** Removes a file, if it is there. */
void remove_file (const std::string& path);

/** A UTF-8 name as a path of this system. */
std::filesystem::path file_path (const std::string& name);

/** A path as UTF-8. */
std::string utf8_name (const std::filesystem::path& path);
} // namespace korva_render
