// Any bytes given to setStateInformation: no crash, no hang, and nothing but
// valid values reach the programs, the running values and the host.

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& p = fuzz_processor();
    p.setStateInformation (data, (int) size);
    check_invariants (p);

    // What was loaded saves and loads again without a complaint.
    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    const auto log_before = p.get_log_text();
    p.setStateInformation (saved.getData(), (int) saved.getSize());
    if (p.get_log_text() != log_before)
        std::abort();
    return 0;
}
