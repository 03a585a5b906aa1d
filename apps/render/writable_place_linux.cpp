// Files on Linux: open, write and rename, which give errno's reasons.

#include "writable_place.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korva_render
{
namespace
{
// "take.mp4" gives ".", "/take.mp4" gives "/" and "a/b/take.mp4" gives "a/b".
std::string folder_of (const std::string& path)
{
    const auto slash = path.rfind ('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr (0, slash);
}
} // namespace

bool check_writable_place (const std::string& path, std::string& error)
{
    // Making the temporary file is the real test: permissions, read-only
    // file systems and missing folders all show here.
    const auto probe = temporary_name_beside (path);
    // O_EXCL makes the open fail when the name is already there, so the unlink below removes only
    // a file made here.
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

std::string write_whole_file (const std::string& path, const void* data, size_t size)
{
    const int fd = ::open (path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return std::strerror (errno);
    const auto* bytes = static_cast<const char*> (data);
    while (size > 0)
    {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped; one
        // interrupted by a signal is tried again.
        const auto n = ::write (fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            // The reason is copied before close, which may change errno.
            const std::string reason = n < 0 ? std::strerror (errno) : "nothing was written";
            ::close (fd);
            return reason;
        }
        bytes += n;
        size -= (size_t) n;
    }
    // Some file systems report a failed write only at close.
    if (::close (fd) != 0)
        return std::strerror (errno);
    return {};
}

std::string replace_file (const std::string& from, const std::string& to)
{
    // rename replaces an existing file in one step but cannot cross file systems, which is why the
    // temporary file sits in the output's own folder.
    return std::rename (from.c_str(), to.c_str()) == 0 ? std::string() : std::strerror (errno);
}

void remove_file (const std::string& path)
{
    std::remove (path.c_str());
}
} // namespace korva_render
