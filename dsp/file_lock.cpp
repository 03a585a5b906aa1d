#include "file_lock.h"

namespace dorvane
{
file_lock::file_lock (const juce::File& lock_file, int wait_ms)
{
    handle = open_file (lock_file);
    if (handle == -1)
        return;

    // Polled rather than a blocking wait: a process that hangs while it
    // holds the lock must not hang every other one with it.
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + wait_ms;
    while (! (locked = try_lock (handle)) && juce::Time::getMillisecondCounterHiRes() < deadline)
        juce::Thread::sleep (1);
}

file_lock::~file_lock()
{
    if (handle != -1)
        release (handle, locked);
}
} // namespace dorvane
