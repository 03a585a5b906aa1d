// The plug-in's process path on the audio thread: no allocation, no lock, no
// waiting, counted by the probe that interposes the C library's entry points
// for the whole test program (the dlopened plug-in included).

#include "korva_clap_fixture.h"
#include "clap_events.h"
#include "realtime_probe.h"

#include <array>
#include <initializer_list>

namespace
{
/** A process call whose host side allocates nothing either. */
class fixed_block
{
public:
    fixed_block()
    {
        for (int c = 0; c < 2; ++c)
        {
            in_ptrs[(size_t) c] = in[(size_t) c].data();
            out_ptrs[(size_t) c] = out[(size_t) c].data();
            for (size_t s = 0; s < frames; ++s)
                in[(size_t) c][s] = (float) ((s * 7 + (size_t) c * 3) % 19) / 19.0f - 0.5f;
        }
        in_buffer = { in_ptrs.data(), nullptr, 2, 0, 0 };
        out_buffer = { out_ptrs.data(), nullptr, 2, 0, 0 };
        events.ctx = this;
        events.size = [] (const clap_input_events* l) { return static_cast<fixed_block*> (l->ctx)->event_count; };
        events.get = [] (const clap_input_events* l, uint32_t i) -> const clap_event_header* {
            return &static_cast<fixed_block*> (l->ctx)->values[i].header;
        };
        sink.ctx = this;
        sink.try_push = [] (const clap_output_events* l, const clap_event_header*) {
            ++static_cast<fixed_block*> (l->ctx)->pushed;
            return true;
        };
        process.frames_count = frames;
        process.steady_time = -1;
        process.audio_inputs = &in_buffer;
        process.audio_outputs = &out_buffer;
        process.audio_inputs_count = 1;
        process.audio_outputs_count = 1;
        process.in_events = &events;
        process.out_events = &sink;
    }

    /** The next block carries these parameter values. */
    void set_events (std::initializer_list<std::pair<clap_id, double>> changes)
    {
        event_count = 0;
        for (auto [id, value] : changes)
            values[event_count++] = korva::clap::param_value_event (id, value);
    }

    static constexpr uint32_t frames = 512;
    std::array<std::array<float, frames>, 2> in {}, out {};
    std::array<float*, 2> in_ptrs {}, out_ptrs {};
    clap_audio_buffer in_buffer {}, out_buffer {};
    std::array<clap_event_param_value, 16> values {};
    uint32_t event_count = 0;
    int pushed = 0;
    clap_input_events events {};
    clap_output_events sink {};
    clap_process process {};
};

TEST_F (KorvaClap, ProbeSeesInsideThePlugIn)
{
    test_host::out_stream out;
    out.bytes.reserve (4096);
    probe_scope probe;
    state->save (get(), &out.clap);
    EXPECT_GT (probe.counts().allocations, 0u) << "saving builds the state in memory";
}

TEST_F (KorvaClap, ProcessNeitherAllocatesNorLocksNorWaits)
{
    ASSERT_TRUE (activate (48000, fixed_block::frames));
    fixed_block block;
    const auto scale = id_named ("Scale"), hue = id_named ("Hue"), xy = id_named ("XY");

    // The first blocks lay the capture out; from then on nothing may block.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ (get()->process (get(), &block.process), CLAP_PROCESS_CONTINUE);

    {
        probe_scope probe;
        for (int i = 0; i < 50; ++i)
            get()->process (get(), &block.process);
        const auto c = probe.counts();
        EXPECT_EQ (c.allocations, 0u);
        EXPECT_EQ (c.locks, 0u);
        EXPECT_EQ (c.waits, 0u);
    }
    EXPECT_EQ (block.out[1], block.in[1]);

    // Host changes in every block: applying them neither allocates nor waits.
    // Each one changes a JUCE parameter, whose listener list JUCE guards
    // with a lock of its own; the wrapper adds none.
    probe_counts with_events;
    {
        probe_scope probe;
        for (int i = 0; i < 50; ++i)
        {
            block.set_events ({ { scale, (i % 10) / 10.0 }, { hue, (i % 7) / 7.0 }, { xy, (double) (i % 2) } });
            get()->process (get(), &block.process);
        }
        with_events = probe.counts();
    }
    EXPECT_EQ (with_events.allocations, 0u);
    EXPECT_EQ (with_events.waits, 0u);
    // JUCE takes two per change: the parameter's listener lock and the
    // processor's. Any more would be the wrapper's.
    EXPECT_LE (with_events.locks, 2u * 150u);
    std::printf ("locks taken by JUCE's parameter listeners for 150 changes: %lu\n", with_events.locks);
    EXPECT_EQ (block.pushed, 0);
    deactivate();
}
} // namespace
