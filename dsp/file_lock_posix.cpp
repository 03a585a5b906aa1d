// flock() locks belong to the open file, so two objects of one process that
// each open the lock file also exclude each other.

#include "file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace dorvane
{
std::intptr_t file_lock::open_file (const juce::File& lock_file)
{
    const int fd = ::open (lock_file.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return fd < 0 ? -1 : (std::intptr_t) fd;
}

bool file_lock::try_lock (std::intptr_t handle)
{
    int result;
    do
        result = ::flock ((int) handle, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

void file_lock::release (std::intptr_t handle, bool was_locked)
{
    if (was_locked)
        ::flock ((int) handle, LOCK_UN);
    ::close ((int) handle);
}
} // namespace dorvane
