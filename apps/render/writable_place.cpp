/*
 * Derives the temporary name that stands beside an output, and turns UTF-8 names into filesystem
 * paths and back through char8_t strings.
 */
#include "writable_place.h"
#include "render_system.h"

namespace korva_render
{
std::string temporary_name_beside (const std::string& path)
{
    const auto slash = path.find_last_of (folder_separators);
    const auto folder = slash == std::string::npos ? std::string() : path.substr (0, slash + 1);
    // The dot is sought in the name alone, so one in a folder's name is not taken for an
    // extension: "a.b/take.mp4" in process 41 gives "a.b/.take.part-41.mp4".
    const auto name = slash == std::string::npos ? path : path.substr (slash + 1);
    const auto dot = name.rfind ('.');
    const auto stem = dot == std::string::npos ? name : name.substr (0, dot);
    const auto extension = dot == std::string::npos ? std::string() : name.substr (dot);
    return folder + "." + stem + ".part-" + std::to_string (process_number()) + extension;
}

std::filesystem::path file_path (const std::string& name)
{
    return std::filesystem::path (std::u8string (name.begin(), name.end()));
}

std::string utf8_name (const std::filesystem::path& path)
{
    const auto text = path.u8string();
    return std::string (text.begin(), text.end());
}
} // namespace korva_render
