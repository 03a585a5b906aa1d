#pragma once
// Whole-word access to a plain float that another thread reads or writes.

#include <atomic>

namespace dorvane
{
inline float load_relaxed (float& value)
{
    return std::atomic_ref<float> (value).load (std::memory_order_relaxed);
}

inline void store_relaxed (float& value, float new_value)
{
    std::atomic_ref<float> (value).store (new_value, std::memory_order_relaxed);
}
} // namespace dorvane
