#pragma once
// Whole-word access to a plain float that another thread reads or writes.

#include <atomic>

namespace dorvane
{
inline float load_relaxed (const float& value)
{
    // Reading through an atomic reference does not change the value; the
    // reference type itself only exists for non-const objects.
    return std::atomic_ref<float> (const_cast<float&> (value)).load (std::memory_order_relaxed);
}

inline void store_relaxed (float& value, float new_value)
{
    std::atomic_ref<float> (value).store (new_value, std::memory_order_relaxed);
}
} // namespace dorvane
