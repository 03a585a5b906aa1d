#pragma once
// Counts, on the calling thread only, every call into the C library that
// allocates memory, takes a lock or waits, while a probe_scope is alive.

#include <cstdint>

extern "C" {
extern thread_local int korva_probe_watching;
extern thread_local unsigned long korva_probe_allocations;
extern thread_local unsigned long korva_probe_locks;
extern thread_local unsigned long korva_probe_waits;
}

struct probe_counts
{
    unsigned long allocations = 0, locks = 0, waits = 0;
};

class probe_scope
{
public:
    probe_scope()
    {
        korva_probe_allocations = korva_probe_locks = korva_probe_waits = 0;
        korva_probe_watching = 1;
    }
    ~probe_scope() { korva_probe_watching = 0; }

    probe_counts counts() const
    {
        return { korva_probe_allocations, korva_probe_locks, korva_probe_waits };
    }
};
