// The wrapper's parameters on Korva's processor: changes made through the
// processor's parameters (as its settings window makes them) reach the host
// as gesture and value events, the host's own changes are not sent back, and
// nothing is lost when windows and audio run at the same time.

#include "clap_params.h"
#include "wrapper_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace
{
using korva::clap::parameters;

class WrapperParameters : public testing::Test
{
protected:
    void SetUp() override { params.set_host (&host.host, &host.params); }

    juce::AudioProcessorParameter& param (int index) { return *processor->getParameters()[index]; }
    clap_id id (int index)
    {
        clap_param_info info {};
        params.get_info ((uint32_t) index, &info);
        return info.id;
    }

    std::vector<received> flush()
    {
        events e;
        params.around_block (&e.in, &e.out, [] {});
        return e.outputs;
    }

    std::unique_ptr<juce::AudioProcessor> processor { createPluginFilter() };
    parameters params { *processor };
    counting_host host;
};

constexpr auto begin = (uint16_t) CLAP_EVENT_PARAM_GESTURE_BEGIN;
constexpr auto value = (uint16_t) CLAP_EVENT_PARAM_VALUE;
constexpr auto end = (uint16_t) CLAP_EVENT_PARAM_GESTURE_END;

TEST_F (WrapperParameters, AWindowsChangeReachesTheHostAsGestureAndValue)
{
    user_change (param (3), 0.5f); // "scale"
    user_change (param (0), 1.0f); // "xy"
    EXPECT_EQ (host.flushes.load(), 1) << "one flush asked for, not one per change";

    EXPECT_EQ (flush(), (std::vector<received> { { begin, id (3), 0 }, { value, id (3), 0.5 }, { end, id (3), 0 },
                                                 { begin, id (0), 0 }, { value, id (0), 1.0 }, { end, id (0), 0 } }));
    EXPECT_TRUE (flush().empty()) << "sent once";

    user_change (param (7), 0.25f);
    EXPECT_EQ (host.flushes.load(), 2) << "asked again after the last flush";
}

TEST_F (WrapperParameters, ChangesInsideABlockGoOutWithItWithoutAFlushRequest)
{
    events e;
    params.around_block (&e.in, &e.out, [&] { user_change (param (4), 1.0f); });
    EXPECT_EQ (e.outputs, (std::vector<received> { { begin, id (4), 0 }, { value, id (4), 1.0 }, { end, id (4), 0 } }));
    EXPECT_EQ (host.flushes.load(), 0);
}

TEST_F (WrapperParameters, HostChangesAndQuietChangesAreNotSentBack)
{
    events e;
    e.add (id (3), 0.75);
    params.around_block (&e.in, &e.out, [] {});
    EXPECT_FLOAT_EQ (param (3).getValue(), 0.75f);
    EXPECT_TRUE (e.outputs.empty());

    {
        parameters::quiet_scope quiet (params);
        param (5).setValueNotifyingHost (0.0f);
    }
    EXPECT_TRUE (flush().empty());
    EXPECT_EQ (host.flushes.load(), 0);

    // Outside the scope changes are reported again.
    param (5).setValueNotifyingHost (1.0f);
    EXPECT_EQ (flush(), (std::vector<received> { { value, id (5), 1.0 } }));
}

TEST_F (WrapperParameters, AFloodOfChangesStillEndsAtTheLatestValue)
{
    // Far more changes than the queue holds before the host flushes.
    for (int i = 0; i <= 5000; ++i)
        param (7).setValueNotifyingHost ((float) (i % 100) / 100.0f);
    param (7).setValueNotifyingHost (0.33f);

    const auto out = flush();
    ASSERT_FALSE (out.empty());
    EXPECT_EQ (out.back().type, value);
    EXPECT_EQ (out.back().id, id (7));
    EXPECT_NEAR (out.back().value, 0.33, 1e-6);
}

TEST_F (WrapperParameters, WindowChangesDuringAudioBlocksArriveCompleteAndInOrder)
{
    std::atomic<bool> done { false };
    std::atomic<int> blocks { 0 };
    std::vector<received> all;
    std::thread audio ([&] {
        while (! done.load())
        {
            ++blocks;
            events e;
            e.add (id (8), 0.5); // the host keeps automating another parameter
            params.around_block (&e.in, &e.out, [] {});
            all.insert (all.end(), e.outputs.begin(), e.outputs.end());
        }
    });

    constexpr int changes = 3000;
    for (int i = 1; i <= changes; ++i)
    {
        user_change (param (1), (float) i / changes);
        // Like a window, which changes a parameter at most a few times per
        // block: wait for the audio thread now and then.
        if (i % 50 == 0)
            for (const int seen = blocks.load(); blocks.load() < seen + 2;)
                std::this_thread::yield();
    }
    // Let the audio thread take the rest.
    std::this_thread::sleep_for (std::chrono::milliseconds (20));
    done = true;
    audio.join();
    const auto rest = flush();
    all.insert (all.end(), rest.begin(), rest.end());

    ASSERT_EQ (all.size(), (size_t) changes * 3);
    for (int i = 0; i < changes; ++i)
    {
        EXPECT_EQ (all[(size_t) i * 3].type, begin);
        EXPECT_EQ (all[(size_t) i * 3 + 1], (received { value, id (1), (double) ((float) (i + 1) / changes) }));
        EXPECT_EQ (all[(size_t) i * 3 + 2].type, end);
    }
}

TEST_F (WrapperParameters, IdsAreDistinctAndFoundThroughCookiesAndIds)
{
    std::set<clap_id> ids;
    for (uint32_t i = 0; i < params.count(); ++i)
    {
        clap_param_info info {};
        ASSERT_TRUE (params.get_info (i, &info));
        EXPECT_TRUE (ids.insert (info.id).second);
        EXPECT_NE (info.id, CLAP_INVALID_ID);
        EXPECT_EQ (info.id, parameters::id_for (dynamic_cast<juce::HostedAudioProcessorParameter&> (param ((int) i)).getParameterID()));
    }

    // A cookie that is not ours, or that belongs to another id, is not trusted.
    clap_param_info grid {};
    params.get_info (6, &grid);
    events e;
    e.inputs.push_back (korva::clap::param_value_event (id (2), 0.9, 0, grid.cookie));
    int not_a_parameter = 0;
    e.inputs.push_back (korva::clap::param_value_event (id (9), 0.1, 0, &not_a_parameter));
    params.around_block (&e.in, &e.out, [] {});
    EXPECT_FLOAT_EQ (param (2).getValue(), 0.9f);
    EXPECT_FLOAT_EQ (param (6).getValue(), 1.0f);
    EXPECT_FLOAT_EQ (param (9).getValue(), 0.1f);
}
} // namespace
