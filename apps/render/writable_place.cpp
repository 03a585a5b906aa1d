#include "writable_place.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korva_render
{
namespace
{
std::string folder_of (const std::string& path)
{
    const auto slash = path.rfind ('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr (0, slash);
}
} // namespace

std::string temporary_name_beside (const std::string& path)
{
    const auto slash = path.rfind ('/');
    const auto folder = slash == std::string::npos ? std::string() : path.substr (0, slash + 1);
    const auto name = slash == std::string::npos ? path : path.substr (slash + 1);
    const auto dot = name.rfind ('.');
    const auto stem = dot == std::string::npos ? name : name.substr (0, dot);
    const auto extension = dot == std::string::npos ? std::string() : name.substr (dot);
    return folder + "." + stem + ".part-" + std::to_string ((long) getpid()) + extension;
}

bool check_writable_place (const std::string& path, std::string& error)
{
    // Making the temporary file is the real test: permissions, read-only
    // file systems and missing folders all show here.
    const auto probe = temporary_name_beside (path);
    const int fd = ::open (probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
    {
        error = "cannot write " + path + ": " + std::strerror (errno)
              + (errno == ENOENT ? " (folder " + folder_of (path) + ")" : std::string());
        return false;
    }
    ::close (fd);
    ::unlink (probe.c_str());
    return true;
}
} // namespace korva_render
