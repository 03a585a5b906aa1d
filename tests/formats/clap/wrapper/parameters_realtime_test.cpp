// Sending the changes that the processor's windows made to the host, at the
// end of a block on the audio thread, under the probe that counts allocation,
// locks and waits.

#include "clap_params.h"
#include "realtime_probe.h"
#include "wrapper_fixture.h"

#include <gtest/gtest.h>

namespace
{
TEST (WrapperParametersRealtime, SendingQueuedChangesNeitherAllocatesNorLocksNorWaits)
{
    std::unique_ptr<juce::AudioProcessor> processor { createPluginFilter() };
    korva::clap::parameters params { *processor };
    counting_host host;
    params.set_host (&host.host, &host.params);

    for (int i = 0; i < 20; ++i)
        user_change (*processor->getParameters()[i % 10], (float) i / 20.0f);

    int pushed = 0;
    const clap_output_events sink { &pushed, [] (const clap_output_events* list, const clap_event_header*) {
                                       ++*static_cast<int*> (list->ctx);
                                       return true;
                                   } };
    probe_counts counts;
    {
        probe_scope probe;
        params.around_block (nullptr, &sink, [] {});
        counts = probe.counts();
    }
    EXPECT_EQ (counts.allocations, 0u);
    EXPECT_EQ (counts.locks, 0u);
    EXPECT_EQ (counts.waits, 0u);
    EXPECT_EQ (pushed, 60) << "begin, value and end of each change";
}
} // namespace
