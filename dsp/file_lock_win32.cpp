// LockFileEx on the first byte of the lock file; the file is opened with
// every sharing mode so that other processes can open it to wait.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "file_lock.h"

namespace dorvane
{
std::intptr_t file_lock::open_file (const juce::File& lock_file)
{
    const HANDLE file = ::CreateFileW (lock_file.getFullPathName().toWideCharPointer(),
                                       GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? -1 : (std::intptr_t) file;
}

bool file_lock::try_lock (std::intptr_t handle)
{
    OVERLAPPED where {};
    return ::LockFileEx ((HANDLE) handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where) != 0;
}

void file_lock::release (std::intptr_t handle, bool was_locked)
{
    if (was_locked)
    {
        OVERLAPPED where {};
        ::UnlockFileEx ((HANDLE) handle, 0, 1, 0, &where);
    }
    ::CloseHandle ((HANDLE) handle);
}
} // namespace dorvane
