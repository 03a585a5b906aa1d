#pragma once
// An advisory lock between processes, held on a file that exists only to be
// locked. A file that is replaced by renaming cannot carry the lock itself:
// the rename gives the name a new file, and a second writer would lock that
// one while the first still holds the old.

#include <juce_core/juce_core.h>

#include <cstdint>

namespace dorvane
{
class file_lock
{
public:
    /** Creates the file if needed and waits up to wait_ms for the lock. */
    file_lock (const juce::File& lock_file, int wait_ms);
    /** Releases the lock; the file stays for the next writer. */
    ~file_lock();

    /** False when the file could not be opened or another process kept the
        lock for longer than the wait. */
    bool held() const noexcept { return locked; }

private:
    // The system's part (file_lock_posix.cpp, file_lock_win32.cpp). A handle
    // is a file descriptor or a system handle; -1 means none.
    static std::intptr_t open_file (const juce::File& lock_file);
    static bool try_lock (std::intptr_t handle);
    static void release (std::intptr_t handle, bool was_locked);

    std::intptr_t handle = -1;
    bool locked = false;

    JUCE_DECLARE_NON_COPYABLE (file_lock)
};
} // namespace dorvane
