// Korva.clap as a CLAP host sees it: identity, parameters and their texts,
// audio ports, audio passing through, parameter events, state streams, and
// activation at common rates and block sizes.

#include "clap_more_extensions.h"
#include "korva_clap_fixture.h"

#include <clap/ext/latency.h>

#include <cstdlib>

#include <cmath>
#include <cstring>
#include <numeric>

namespace
{
using korva::clap::audio_ports_config;
using korva::clap::plugin_audio_ports_config;
using korva::clap::plugin_tail;
using namespace korva::clap;

// Building a std::string from a null pointer is undefined, so null becomes "(null)". A descriptor
// field left null then fails its comparison with a readable message, and is told apart from the
// empty texts expected for manual_url and support_url.
std::string text_of (const char* s)
{
    return s == nullptr ? std::string ("(null)") : std::string (s);
}

TEST_F (KorvaClap, EntryAndDescriptorCarryKorvasIdentity)
{
    const auto* entry = module.get_entry();
    EXPECT_EQ (entry->clap_version.major, 1u);
    EXPECT_EQ (entry->clap_version.minor, 2u);
    EXPECT_EQ (entry->clap_version.revision, 0u);
    EXPECT_EQ (entry->get_factory ("clap.preset-discovery-factory"), nullptr);

    const auto* factory = module.factory();
    ASSERT_NE (factory, nullptr);
    ASSERT_EQ (factory->get_plugin_count (factory), 1u);
    // With a count of 1, index 1 is the first past the end and must give null rather than a stray
    // pointer.
    EXPECT_EQ (factory->get_plugin_descriptor (factory, 1), nullptr);

    const auto* d = factory->get_plugin_descriptor (factory, 0);
    ASSERT_NE (d, nullptr);
    EXPECT_EQ (d->clap_version.major, 1u);
    EXPECT_EQ (d->clap_version.minor, 2u);
    EXPECT_EQ (d->clap_version.revision, 0u);
    EXPECT_EQ (text_of (d->id), "com.quillfen.Korva");
    EXPECT_EQ (text_of (d->name), "Korva");
    EXPECT_EQ (text_of (d->vendor), "quillfen");
    EXPECT_EQ (text_of (d->url), "https://quillfen.net");
    EXPECT_EQ (text_of (d->manual_url), "");
    EXPECT_EQ (text_of (d->support_url), "");
    EXPECT_EQ (text_of (d->version), "1.0.0");
    EXPECT_EQ (text_of (d->description), "Cool oscilloscope.");

    std::vector<std::string> features;
    // The feature list ends with a null pointer. A missing list leaves the vector empty, which
    // fails the comparison below instead of crashing here.
    for (auto** f = d->features; f != nullptr && *f != nullptr; ++f)
        features.emplace_back (*f);
    // Comparing vectors also fixes the order of the features, not just which ones are there.
    EXPECT_EQ (features, (std::vector<std::string> { "analyzer", "utility", "mono", "stereo" }));

    // The instance carries the same descriptor.
    EXPECT_EQ (get()->desc, d);
}

TEST (KorvaClapFactory, CreatesAPlugInOnlyForKorvasId)
{
    test_host::module module (korva_clap_file());
    ASSERT_TRUE (module.loaded()) << module.error();
    test_host::host host;
    const auto* factory = module.factory();

    // Near misses of the real id: other case, a trailing space or newline, one character more, a
    // bare prefix, the name alone. They pass together only if the factory compares the whole
    // string exactly.
    for (const char* id : { "", "com.quillfen.korva", "com.quillfen.Korva ", "com.quillfen.Korva2", "com.quillfen",
                            "Korva", "com.quillfen.Korva\n" })
        EXPECT_EQ (factory->create_plugin (factory, host.get(), id), nullptr) << "id '" << id << "'";

    auto* plugin = factory->create_plugin (factory, host.get(), korva_id);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (plugin->init (plugin));
    // The plug-in's code lives in the module, so it is destroyed here, before the host and then
    // the module go out of scope.
    plugin->destroy (plugin);
}

// What one parameter must report. The position of a row in the table is the index the parameter is
// asked for, so reordering parameters fails the test even when their ids stay the same.
struct parameter_row
{
    const char* name;
    clap_id id; // stable: hosts keep it in their projects
    double default_value;
    bool stepped;
};

TEST_F (KorvaClap, ParametersAreTheTenWithStableIdsRangesAndDefaults)
{
    const parameter_row rows[] = {
        { "XY", 0x58637fda, 0.0, true },
        { "Time", 0x5d3c9be4, 0.4, false },
        { "Time XY", 0xd83cb717, 0.4, false },
        { "Scale", 0x82971c71, 0.0, false },
        { "Hold", 0xadc649b8, 0.0, true },
        { "Sync", 0x097acf9a, 1.0, true },
        { "Grid", 0xaf871a91, 1.0, true },
        { "Hue", 0xe38d6359, 0.54, false },
        { "Saturation", 0xf5a2e289, 0.9, false },
        { "Value", 0x425ed3ca, 0.65, false },
    };

    // This has to stop the test on failure: the loop below asks for an index per row and would
    // otherwise run past the plug-in's list.
    ASSERT_EQ (params->count (get()), std::size (rows));
    for (uint32_t i = 0; i < std::size (rows); ++i)
    {
        const auto& row = rows[i];
        clap_param_info info {};
        ASSERT_TRUE (params->get_info (get(), i, &info));
        SCOPED_TRACE (row.name);
        EXPECT_STREQ (info.name, row.name);
        EXPECT_EQ (info.id, row.id);
        EXPECT_STREQ (info.module, "");
        EXPECT_EQ (info.min_value, 0.0);
        EXPECT_EQ (info.max_value, 1.0);
        // Values such as 0.4 have no exact binary form. Held as a float and widened again, 0.4 is
        // about 0.400000006, so an exact comparison with the double 0.4 would fail.
        EXPECT_NEAR (info.default_value, row.default_value, 1e-6);
        // In a new instance the current value and the advertised default must agree, since a host
        // may take one for the other before it loads anything.
        EXPECT_NEAR (value (info.id), row.default_value, 1e-6);
        EXPECT_TRUE (info.flags & CLAP_PARAM_IS_AUTOMATABLE);
        EXPECT_EQ ((info.flags & CLAP_PARAM_IS_STEPPED) != 0, row.stepped);
        // Masks out the two flags checked above. Anything left, such as a hidden or read-only
        // flag, is a change in what hosts are told and fails here.
        EXPECT_EQ (info.flags & ~(CLAP_PARAM_IS_AUTOMATABLE | CLAP_PARAM_IS_STEPPED), 0u);
    }
    clap_param_info past_end {};
    EXPECT_FALSE (params->get_info (get(), (uint32_t) std::size (rows), &past_end));
}

// Pairs a value with a text and serves both directions: the text a value must show, and the value
// a typed text must give.
struct text_row
{
    const char* name;
    double value;
    const char* text;
};

TEST_F (KorvaClap, ValuesShowTheParametersOwnTexts)
{
    // Scale runs linearly from 0 to 40 dB, so 0.5 shows as 20dB. For Time just the ends are
    // checked, 0.42ms and 2000ms.
    const text_row rows[] = {
        { "Time", 0.0, "0.42ms" }, { "Time", 1.0, "2000ms" },   { "Time XY", 0.0, "0.42ms" },
        { "Scale", 0.5, "20dB" },  { "Scale", 0.0, "0dB" },     { "Scale", 1.0, "40dB" },
        { "XY", 1.0, "On" },       { "XY", 0.0, "Off" },        { "Grid", 1.0, "On" },
    };
    for (const auto& row : rows)
    {
        // Filled beforehand so that a call that returns true without writing is caught by the
        // comparison.
        char display[CLAP_NAME_SIZE] = "untouched";
        ASSERT_TRUE (params->value_to_text (get(), id_named (row.name), row.value, display, sizeof (display)));
        EXPECT_STREQ (display, row.text) << row.name << " at " << row.value;
    }

    // A display too small gets a cut, terminated text.
    char tiny[4];
    // "2000ms" needs seven bytes with its terminator. Four bytes leave room for three characters
    // and the zero, and the call still counts as a success.
    ASSERT_TRUE (params->value_to_text (get(), id_named ("Time"), 1.0, tiny, sizeof (tiny)));
    EXPECT_EQ (std::strlen (tiny), 3u);
}

TEST_F (KorvaClap, TypedTextsBecomeValues)
{
    // A plain number can be meant in two ways: for Scale both "20" (20 of 40 dB) and "0.5"
    // (already normalized) give 0.5. Numbers beyond the range stop at its ends, so "80" gives 1.0
    // and "-5" gives 0.0. A unit after the number is accepted, on/off words match in other case
    // too, and an empty text turns a switch on.
    const text_row rows[] = {
        { "Scale", 0.5, "20" },   { "Scale", 0.5, "0.5" },    { "Scale", 1.0, "80" },      { "Scale", 0.5, "20dB" },
        { "XY", 1.0, "ON" },      { "XY", 0.0, "Off" },       { "XY", 0.0, "0" },          { "XY", 1.0, "" },
        { "Time", 1.0, "2000ms" }, { "Time", 0.0, "-5" },     { "Time", 0.25, "0.25" },
    };
    for (const auto& row : rows)
    {
        // -1.0 lies outside the 0 to 1 range, so a result that was never written cannot pass for a
        // valid one.
        double v = -1.0;
        ASSERT_TRUE (params->text_to_value (get(), id_named (row.name), row.text, &v));
        EXPECT_NEAR (v, row.value, 1e-4) << row.name << " typed '" << row.text << "'";
    }
}

TEST_F (KorvaClap, UnknownParameterIdsAreRefused)
{
    // Matches none of the ten ids in the parameter table above.
    const clap_id unknown = 12345;
    double v = 0;
    char display[16];
    EXPECT_FALSE (params->get_value (get(), unknown, &v));
    EXPECT_FALSE (params->value_to_text (get(), unknown, 0.5, display, sizeof (display)));
    EXPECT_FALSE (params->text_to_value (get(), unknown, "1", &v));

    // An event for an unknown id changes nothing and does no harm.
    ASSERT_TRUE (activate (48000, 256));
    test_host::event_list in;
    in.add_param_value (unknown, 1.0);
    test_host::audio_io io (2, 2, 256, false);
    EXPECT_EQ (io.process (get(), host, 256, &in), CLAP_PROCESS_CONTINUE);
    // Comparing the whole saved state with a fresh one covers the ten values at once, so an event
    // that landed on the wrong parameter would show.
    EXPECT_EQ (save(), blob_of (fresh_state_text()));
}

TEST_F (KorvaClap, PortsAreStereoInputAndOutputWithMonoLayoutsAndNoLatencyOrTail)
{
    const auto* ports = plugin->ext<clap_plugin_audio_ports> (CLAP_EXT_AUDIO_PORTS);
    ASSERT_NE (ports, nullptr);
    for (bool is_input : { true, false })
    {
        ASSERT_EQ (ports->count (get(), is_input), 1u);
        clap_audio_port_info info {};
        ASSERT_TRUE (ports->get (get(), 0, is_input, &info));
        EXPECT_STREQ (info.name, is_input ? "Input" : "Output");
        EXPECT_EQ (info.id, 0u);
        EXPECT_EQ (info.channel_count, 2u);
        EXPECT_STREQ (info.port_type, CLAP_PORT_STEREO);
        EXPECT_EQ (info.flags, (uint32_t) CLAP_AUDIO_PORT_IS_MAIN);
        // Both ports have id 0, so each names the port on the other side as the one it may share a
        // buffer with.
        EXPECT_EQ (info.in_place_pair, 0u);
        EXPECT_FALSE (ports->get (get(), 1, is_input, &info));
    }

    const auto* latency = plugin->ext<clap_plugin_latency> (CLAP_EXT_LATENCY);
    const auto* tail = plugin->ext<plugin_tail> (korva::clap::ext_tail);
    ASSERT_NE (latency, nullptr);
    ASSERT_NE (tail, nullptr);
    // Zero is what the pass-through tests rely on: they compare output with input at the same
    // sample index, with no offset.
    EXPECT_EQ (latency->get (get()), 0u);
    EXPECT_EQ (tail->get (get()), 0u);

    const auto* configs = plugin->ext<plugin_audio_ports_config> (korva::clap::ext_audio_ports_config);
    ASSERT_NE (configs, nullptr);
    std::vector<std::pair<uint32_t, uint32_t>> layouts;
    for (uint32_t i = 0; i < configs->count (get()); ++i)
    {
        audio_ports_config c {};
        ASSERT_TRUE (configs->get (get(), i, &c));
        EXPECT_EQ (c.input_port_count, 1u);
        EXPECT_EQ (c.output_port_count, 1u);
        EXPECT_TRUE (c.has_main_input && c.has_main_output);
        layouts.emplace_back (c.main_input_channel_count, c.main_output_channel_count);
    }
    // The order matters beyond this list: the tests select layouts by the ids 0 to 3, which follow
    // it. Id 1 is mono, 2 is mono to stereo and 3 is stereo to mono.
    EXPECT_EQ (layouts, (std::vector<std::pair<uint32_t, uint32_t>> { { 2, 2 }, { 1, 1 }, { 1, 2 }, { 2, 1 } }));

    // Mono: the ports follow; a stereo pair can no longer be processed in place
    // with the other side of another size.
    ASSERT_TRUE (configs->select (get(), 1));
    clap_audio_port_info info {};
    ASSERT_TRUE (ports->get (get(), 0, true, &info));
    EXPECT_EQ (info.channel_count, 1u);
    EXPECT_STREQ (info.port_type, CLAP_PORT_MONO);
    ASSERT_TRUE (configs->select (get(), 2));
    ASSERT_TRUE (ports->get (get(), 0, true, &info));
    // Layout 2 has one channel in and two out. The buffers differ in size, so the port must name
    // no partner for processing in place.
    EXPECT_EQ (info.in_place_pair, CLAP_INVALID_ID);

    // No switching while active, and no made-up layouts.
    ASSERT_TRUE (activate (48000, 64));
    // Layout 0 is valid and is accepted again below once deactivated, so being active is the sole
    // reason for this refusal.
    EXPECT_FALSE (configs->select (get(), 0));
    deactivate();
    EXPECT_FALSE (configs->select (get(), 99));
    EXPECT_TRUE (configs->select (get(), 0));
}

// One run of the pass-through test: the layout to select, the channels its input and output port
// have, and whether both sides share buffers. The channel counts must agree with the layout the id
// selects.
struct layout_case
{
    const char* name;
    clap_id config;
    uint32_t inputs, outputs;
    bool in_place;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo (const layout_case& c, std::ostream* os) { *os << c.name; }

// The fixture already is a GoogleTest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second test base.
class KorvaClapLayouts : public KorvaClap, public testing::WithParamInterface<layout_case> {};

TEST_P (KorvaClapLayouts, AudioPassesThroughUnchanged)
{
    const auto& c = GetParam();
    const auto* configs = plugin->ext<plugin_audio_ports_config> (korva::clap::ext_audio_ports_config);
    // Must come before activation, because a layout cannot be switched while the plug-in is
    // active.
    ASSERT_TRUE (configs->select (get(), c.config));
    ASSERT_TRUE (activate (48000, 512));

    test_host::audio_io io (c.inputs, c.outputs, 512, c.in_place);
    uint32_t seed = 1;
    // The blocks run within one activation and stay within its maximum of 512. Going from long to
    // single-sample to odd lengths and back shows that nothing depends on a fixed block size.
    for (uint32_t frames : { 512u, 1u, 333u, 64u, 512u })
    {
        // A new seed per block keeps output left over from the block before from passing as
        // correct.
        io.fill_noise (seed++);
        std::vector<std::vector<float>> expected;
        // Taken before processing, since in place the output overwrites the input. An output
        // channel without a matching input must be silent: in mono_to_stereo, channel 1 is
        // expected to be zeros. In stereo_to_mono just channel 0 is compared, so the second input
        // is dropped, not mixed in.
        for (uint32_t ch = 0; ch < c.outputs; ++ch)
            expected.push_back (ch < c.inputs ? io.input (ch) : std::vector<float> (512, 0.0f));
        // Marks the samples past the block with 7.0, so that a write beyond the block can be seen
        // afterwards. With 333 frames, samples 333 to 511 carry the mark.
        for (uint32_t ch = 0; ch < c.outputs; ++ch)
            std::fill (io.output (ch).begin() + frames, io.output (ch).end(), 7.0f);
        // With shared buffers the mark has just overwritten the tail of the input as well, so the
        // noise is put back there.
        if (c.in_place)
            for (uint32_t ch = 0; ch < c.outputs; ++ch)
                std::copy (expected[ch].begin() + frames, expected[ch].end(), io.output (ch).begin() + frames);

        ASSERT_EQ (io.process (get(), host, frames), CLAP_PROCESS_CONTINUE);
        // Exact equality on floats: no gain, rounding or smoothing is tolerated, even in the last
        // bit.
        for (uint32_t ch = 0; ch < c.outputs; ++ch)
            for (uint32_t s = 0; s < frames; ++s)
                ASSERT_EQ (io.output (ch)[s], expected[ch][s]) << "channel " << ch << " sample " << s << " of " << frames;
        // Nothing past the block is written.
        if (! c.in_place)
            for (uint32_t ch = 0; ch < c.outputs; ++ch)
                EXPECT_EQ (io.output (ch)[511], frames == 512 ? expected[ch][511] : 7.0f);
    }
    deactivate();
}

// After the name come the layout id, input channels, output channels and in place. Sharing buffers
// is tried just for the layouts with equal channel counts, as the mixed ones offer no in-place
// pair.
INSTANTIATE_TEST_SUITE_P (Layouts, KorvaClapLayouts, testing::Values (
    layout_case { "stereo", 0, 2, 2, false },
    layout_case { "stereo_in_place", 0, 2, 2, true },
    layout_case { "mono", 1, 1, 1, false },
    layout_case { "mono_in_place", 1, 1, 1, true },
    layout_case { "mono_to_stereo", 2, 1, 2, false },
    layout_case { "stereo_to_mono", 3, 2, 1, false }));

TEST_F (KorvaClap, ParameterEventsTakeEffectInProcessWithoutEcho)
{
    const auto scale = info_named ("Scale");
    const auto hold = info_named ("Hold");
    ASSERT_TRUE (activate (48000, 256));

    test_host::event_list in, out;
    // The two events take the two ways of finding a parameter, by the cookie the plug-in handed
    // out and by id, and sit at different sample offsets, 0 and 100, within one block.
    in.add_param_value (scale.id, 0.5, 0, scale.cookie);
    in.add_param_value (hold.id, 1.0, 100); // no cookie: found by id
    test_host::audio_io io (2, 2, 256, false);
    io.fill_noise (3);
    ASSERT_EQ (io.process (get(), host, 256, &in, &out), CLAP_PROCESS_CONTINUE);

    EXPECT_EQ (value (scale.id), 0.5);
    EXPECT_EQ (value (hold.id), 1.0);
    EXPECT_EQ (out.size(), 0u) << "the host's own changes are not sent back";
    // Values that came from the host must not make the plug-in ask for a flush either.
    EXPECT_EQ (host.flush_requests.load(), 0);
    // The processor itself took them: its current program follows them.
    EXPECT_EQ (save(), blob_of (fresh_state_text ("1,0,0.4,0.4,0.5,1,1,1,0.54,0.9,0.65,")));

    // Out of range and non-finite values are brought into range or ignored.
    in.clear();
    in.add_param_value (scale.id, 7.0);
    // Hold is 1.0 at this point, so a NaN turned into 0, or stored as it is, would fail the check
    // below. The 7.0 for Scale ends at 1.0.
    in.add_param_value (hold.id, std::nan (""));
    ASSERT_EQ (io.process (get(), host, 256, &in, &out), CLAP_PROCESS_CONTINUE);
    EXPECT_EQ (value (scale.id), 1.0);
    EXPECT_EQ (value (hold.id), 1.0);
    deactivate();
}

TEST_F (KorvaClap, FlushAppliesEventsWhileInactive)
{
    test_host::event_list in, out;
    in.add_param_value (id_named ("Grid"), 0.0);
    in.add_param_value (id_named ("Hue"), 0.25);
    // With no process calls while inactive, flush is the way for a host to deliver parameter
    // events.
    params->flush (get(), in.input(), out.output());
    EXPECT_EQ (value (id_named ("Grid")), 0.0);
    EXPECT_EQ (value (id_named ("Hue")), 0.25);
    EXPECT_EQ (out.size(), 0u);
    // Grid is the seventh parameter after the leading 1 and Hue the eighth; the other values keep
    // their defaults.
    EXPECT_EQ (save(), blob_of (fresh_state_text ("1,0,0.4,0.4,0,0,1,0,0.25,0.9,0.65,")));
}

TEST_F (KorvaClap, StateIsTheProcessorsBlobWrittenInAnyChunkSize)
{
    const auto expected = blob_of (fresh_state_text());
    // A CLAP stream may take fewer bytes than it is offered, so saving has to go on from where the
    // last write stopped. The bytes must come out the same whether taken at once, by sevens or
    // singly.
    for (size_t chunk : { SIZE_MAX, (size_t) 7, (size_t) 1 })
        EXPECT_EQ (save (chunk), expected) << "chunk " << chunk;
}

TEST_F (KorvaClap, StateLoadsBackIntoAnotherInstanceOneBytePerRead)
{
    test_host::event_list in, out;
    in.add_param_value (id_named ("Scale"), 0.25);
    in.add_param_value (id_named ("XY"), 1.0);
    params->flush (get(), in.input(), out.output());
    const auto saved = save();
    ASSERT_EQ (saved, blob_of (fresh_state_text ("1,1,0.4,0.4,0.25,0,1,1,0.54,0.9,0.65,")));

    test_host::host other_host;
    // Made from the same module while the first instance is still alive, so values kept in
    // something the two share would show up as well.
    test_host::instance other (module, other_host, korva_id);
    ASSERT_TRUE (other);
    test_host::in_stream stream (saved, 1);
    ASSERT_TRUE (other.ext<clap_plugin_state> (CLAP_EXT_STATE)->load (other.get(), &stream.clap));
    // One call per byte at the least proves that the stream really handed out single bytes and
    // that the loader kept on reading.
    EXPECT_GE (stream.calls, (int) saved.size());

    // The host learns the new values by one rescan, not as user changes.
    pump_until (other_host, [&] { return ! other_host.param_rescans.empty(); });
    EXPECT_EQ (other_host.param_rescans, (std::vector<uint32_t> { CLAP_PARAM_RESCAN_VALUES }));
    test_host::event_list other_out;
    // Null stands for no incoming events. This call just collects what the plug-in has to tell the
    // host, which must be nothing after a load.
    other.ext<clap_plugin_params> (CLAP_EXT_PARAMS)->flush (other.get(), nullptr, other_out.output());
    EXPECT_EQ (other_out.size(), 0u);
    EXPECT_EQ (other_host.flush_requests.load(), 0);

    double v = 0;
    other.ext<clap_plugin_params> (CLAP_EXT_PARAMS)->get_value (other.get(), id_named ("Scale"), &v);
    EXPECT_EQ (v, 0.25);
    test_host::out_stream again;
    ASSERT_TRUE (other.ext<clap_plugin_state> (CLAP_EXT_STATE)->save (other.get(), &again.clap));
    // Saving what was loaded gives the same bytes, so numbers lose nothing on their way through
    // text and back.
    EXPECT_EQ (again.bytes, saved);
}

TEST_F (KorvaClap, AProjectReopensUnmodifiedWithItsValues)
{
    // A host that caches the values as the parameters are listed (their
    // defaults), takes every difference a values rescan shows as an edit of
    // the project, serves no main-thread callbacks and reads the values back
    // before it saves. Its project holds values that are not the defaults.
    const auto blob = blob_of (fresh_state_text ("1,0,0.4,0.4,0.1564,0,1,0,0.3,0.9,0.5,"));
    // The same project is opened by two kinds of host, as the plug-in cannot know which one it is
    // in: one that runs the callbacks it asks for, and one that ignores them.
    for (bool serves_callbacks : { false, true })
    {
        SCOPED_TRACE (serves_callbacks ? "serving callbacks" : "serving no callbacks");
        test_host::host project_host;
        // Set before the instance is made, so that it holds from the plug-in's creation on.
        project_host.serve_callbacks = serves_callbacks;
        test_host::instance reopened (module, project_host, korva_id);
        ASSERT_TRUE (reopened);
        // Taken before the load, so the cache holds defaults. A rescan compared with this cache
        // would show each project value that differs as an edit.
        project_host.cache_parameter_values();
        const auto* reopened_params = reopened.ext<clap_plugin_params> (CLAP_EXT_PARAMS);

        test_host::in_stream stream (blob);
        ASSERT_TRUE (reopened.ext<clap_plugin_state> (CLAP_EXT_STATE)->load (reopened.get(), &stream.clap));
        // Once the cache holds the loaded values, the later rescan finds no differences and counts
        // no edits.
        if (serves_callbacks)
        {
            // Having loaded its project, the host reads the values back.
            for (auto& [id, cached] : project_host.cached_values)
                reopened_params->get_value (reopened.get(), id, &cached);
        }
        // Leaves time for anything the plug-in put off until after the load, so a late rescan is
        // counted before the check below.
        project_host.pump (std::chrono::milliseconds (50));
        EXPECT_EQ (project_host.project_edits, 0) << "the project opens modified";

        // Nothing is lost: the values read back before saving and the saved
        // state are the project's.
        for (const auto& [name, expected] : { std::pair<const char*, float> { "Scale", 0.1564f }, { "Grid", 0.0f },
                                              { "Hue", 0.3f }, { "Value", 0.5f } })
        {
            double v = -1.0;
            reopened_params->get_value (reopened.get(), id_named (name), &v);
            // The expected value is a float widened to double. 0.1564f is not equal to the double
            // 0.1564, so a double literal would fail here although the plug-in holds the right
            // value.
            EXPECT_EQ (v, expected) << name;
        }
        test_host::out_stream saved;
        ASSERT_TRUE (reopened.ext<clap_plugin_state> (CLAP_EXT_STATE)->save (reopened.get(), &saved.clap));
        EXPECT_EQ (saved.bytes, blob);
        if (serves_callbacks)
            EXPECT_EQ (project_host.param_rescans, (std::vector<uint32_t> { CLAP_PARAM_RESCAN_VALUES }));
    }
}

// A stream that must be refused, either for its bytes or because reading fails. Cases about the
// content set fail_after to SIZE_MAX, which puts a read failure out of reach.
struct bad_load
{
    const char* name;
    std::vector<uint8_t> bytes;
    size_t fail_after;
};

void PrintTo (const bad_load& c, std::ostream* os) { *os << c.name; }

class KorvaClapBadStates : public KorvaClap, public testing::WithParamInterface<bad_load> {};

TEST_P (KorvaClapBadStates, LeaveTheStateAndTheAudioAlone)
{
    const auto& c = GetParam();
    test_host::event_list in, out;
    // Hue is moved off its default of 0.54 first. A refused load that reset the values would
    // otherwise look the same as one that left them alone. 0.125 is exact in binary, so it can be
    // compared exactly later.
    in.add_param_value (id_named ("Hue"), 0.125);
    params->flush (get(), in.input(), out.output());
    const auto before = save();

    test_host::in_stream stream (c.bytes, 5);
    stream.fail_after = c.fail_after;
    EXPECT_FALSE (state->load (get(), &stream.clap)) << "the host is told that nothing was loaded";

    EXPECT_EQ (save(), before);
    EXPECT_EQ (value (id_named ("Hue")), 0.125);
    EXPECT_TRUE (host.param_rescans.empty()) << "no values to learn again";

    // The refused load must also leave the processor able to start and pass audio, not just keep
    // its values.
    ASSERT_TRUE (activate (44100, 128));
    test_host::audio_io io (2, 2, 128, false);
    io.fill_noise (9);
    ASSERT_EQ (io.process (get(), host, 128), CLAP_PROCESS_CONTINUE);
    EXPECT_EQ (io.output (1), io.input (1));
    deactivate();
}

std::vector<uint8_t> bytes_of (const std::string& s) { return { s.begin(), s.end() }; }

// Pseudo-random bytes from a fixed seed, so a failure can be repeated. The bytes are taken from
// bit 16 up because the low bits of such a generator repeat after a few steps. The first step
// gives x = 3554416254, shifted right 54236, and so the byte 220.
std::vector<uint8_t> noise_bytes()
{
    std::vector<uint8_t> b (3000);
    uint32_t x = 12345;
    for (auto& v : b)
        v = (uint8_t) ((x = x * 1103515245u + 12345u) >> 16);
    return b;
}

// Every one is refused before any value is taken: by the stream, or by the
// processor at the first two lines of the header.
INSTANTIATE_TEST_SUITE_P (Streams, KorvaClapBadStates, testing::Values (
    bad_load { "empty_stream", {}, SIZE_MAX },
    bad_load { "read_error_midway", blob_of (fresh_state_text ("1,1,1,1,1,1,1,1,1,1,1,")), 40 },
    bad_load { "text_that_is_no_state", bytes_of ("this is not a saved state\n"), SIZE_MAX },
    bad_load { "random_bytes", noise_bytes(), SIZE_MAX },
    bad_load { "a_zero_byte_alone", { 0 }, SIZE_MAX },
    bad_load { "height_that_is_no_number", blob_of ("1\ntall\n-999\n-999\n0\n0\n"), SIZE_MAX }));

TEST_F (KorvaClap, AStateReadInPartIsLoaded)
{
    // The reader keeps what it took before the blob ends or goes wrong; the
    // host is told the load worked and learns the values by one rescan once
    // its load has returned.
    struct partial { const char* name; std::string text; std::string height_line; };
    const auto whole = fresh_state_text ("1,0,0.4,0.4,0.25,0,1,1,0.54,0.9,0.65,");
    // The three heights differ, so each case proves that its own text was read and not what the
    // case before left behind. The first text ends just ahead of "Program 1" and so still has the
    // values of the program before it.
    const partial cases[] = {
        { "cut_after_the_program_values", whole.substr (0, whole.find ("Program 1")), "400" },
        { "cut_inside_the_header", "1\n300\n-999\n", "300" },
        { "bad_current_program", "1\n320\n-999\n-999\n0\n77\n", "320" },
    };
    // The cases share one instance and their order matters: the first sets Scale to 0.25, and the
    // later two stop before any program values, which is what the check after the loop relies on.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Without this, the rescan of the case before would end the wait at once and be counted
        // again.
        host.param_rescans.clear();
        test_host::in_stream stream (blob_of (c.text));
        EXPECT_TRUE (state->load (get(), &stream.clap));
        pump_until (host, [&] { return ! host.param_rescans.empty(); });
        EXPECT_EQ (host.param_rescans, (std::vector<uint32_t> { CLAP_PARAM_RESCAN_VALUES }));

        const auto saved = save();
        const std::string text (saved.begin(), saved.end());
        // The height is the second line. The first is a single character and its newline, so the
        // second starts at index 2. For "1\n300\n" the next newline is at 5, and 5 - 2 gives the
        // three characters "300".
        EXPECT_EQ (text.substr (2, text.find ('\n', 2) - 2), c.height_line) << "the editor height was taken";
    }
    EXPECT_EQ (value (id_named ("Scale")), 0.25) << "the first case's program values were taken";
}

/** A menu builder that keeps what is listed into it. */
struct listed_menu
{
    struct item
    {
        uint32_t kind;
        std::string label;
        bool enabled;
        clap_id action;
    };

    listed_menu()
    {
        // The builder points back at this object, so a listed_menu must stay where it was made: a
        // copy's callbacks would still add to the original.
        clap.ctx = this;
        // The callbacks are plain C function pointers, so the lambdas capture nothing and reach
        // the object through ctx.
        clap.add_item = [] (const context_menu_builder* b, uint32_t kind, const void* data) {
            auto& items = static_cast<listed_menu*> (b->ctx)->items;
            if (kind != context_menu_item_entry)
                return false;
            const auto* e = static_cast<const context_menu_entry*> (data);
            // The label is copied into a string, since the entry belongs to the caller and need
            // not outlast this call.
            items.push_back ({ kind, e->label, e->is_enabled, e->action_id });
            return true;
        };
        clap.supports = [] (const context_menu_builder*, uint32_t kind) { return kind == context_menu_item_entry; };
    }

    std::vector<item> items;
    context_menu_builder clap {};
};

TEST_F (KorvaClap, ListsAndCarriesOutItsOwnContextMenuEntryUnderEveryId)
{
    const auto hue = info_named ("Hue");
    // The same checks run for each id the extension goes by, on one instance, so a round must cope
    // with what the round before left.
    for (const char* id : ext_context_menu_ids)
    {
        SCOPED_TRACE (id);
        const auto* menu = plugin->ext<plugin_context_menu> (id);
        ASSERT_NE (menu, nullptr);

        const context_menu_target on_hue { context_menu_target_param, hue.id };
        listed_menu listed;
        ASSERT_TRUE (menu->populate (get(), &on_hue, &listed.clap));
        ASSERT_EQ (listed.items.size(), 1u);
        EXPECT_EQ (listed.items[0].label, "Reset to default");
        EXPECT_TRUE (listed.items[0].enabled);

        // Chosen, it puts the parameter back at its default as one gesture
        // that the host hears of through a flush.
        test_host::event_list in, out;
        // Moves Hue away from its default, so the reset has something to change in each round.
        in.add_param_value (hue.id, 0.125);
        params->flush (get(), in.input(), out.output());
        // The counter runs on across the rounds, so the request is seen as an increase and not as
        // a fixed number.
        const int flushes = host.flush_requests.load();
        ASSERT_TRUE (menu->perform (get(), &on_hue, listed.items[0].action));
        // The new value can be read at once, before the host has flushed.
        EXPECT_EQ (value (hue.id), hue.default_value);
        EXPECT_GT (host.flush_requests.load(), flushes);
        params->flush (get(), nullptr, out.output());
        // The earlier flush into the same list must not have echoed the host's own event, or there
        // would be four here. The three are the start of the gesture, the value and its end, in
        // that order.
        ASSERT_EQ (out.size(), 3u);
        EXPECT_EQ (out.at (0)->type, CLAP_EVENT_PARAM_GESTURE_BEGIN);
        EXPECT_EQ (reinterpret_cast<const clap_event_param_value*> (out.at (1))->value, hue.default_value);
        EXPECT_EQ (out.at (2)->type, CLAP_EVENT_PARAM_GESTURE_END);

        // Nothing of its own for the plug-in as a whole; nothing at all for
        // what it does not know.
        listed_menu global;
        const context_menu_target whole { context_menu_target_global, 0 };
        EXPECT_TRUE (menu->populate (get(), &whole, &global.clap));
        EXPECT_TRUE (global.items.empty());
        const context_menu_target stranger { context_menu_target_param, 12345 };
        listed_menu none;
        EXPECT_FALSE (menu->populate (get(), &stranger, &none.clap));
        EXPECT_TRUE (none.items.empty());
        // The action id is valid here and the target is not; the next two calls try the plug-in as
        // a whole, then a known parameter with an action that was not listed. Both parts have to
        // match before anything is carried out.
        EXPECT_FALSE (menu->perform (get(), &stranger, listed.items[0].action));
        EXPECT_FALSE (menu->perform (get(), &whole, listed.items[0].action));
        EXPECT_FALSE (menu->perform (get(), &on_hue, listed.items[0].action + 1));
    }
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
}

TEST_F (KorvaClap, SavingIntoAFailingStreamFailsAndReturns)
{
    test_host::out_stream refusing;
    refusing.fail_after = 0;
    EXPECT_FALSE (state->save (get(), &refusing.clap));

    // This stream takes 100 bytes per write and fails after three, so exactly 300 bytes arrive.
    // The state has to be longer than that for the failure to be reached.
    test_host::out_stream failing_later (100);
    failing_later.fail_after = 3;
    EXPECT_FALSE (state->save (get(), &failing_later.clap));
    EXPECT_EQ (failing_later.bytes.size(), 300u);

    test_host::out_stream stuck;
    stuck.take_nothing = true;
    EXPECT_FALSE (state->save (get(), &stuck.clap));
    // A stream that takes nothing and reports no error would keep a saver that simply retries in
    // an endless loop. It has to give up after the first such write.
    EXPECT_LE (stuck.calls, 1);
}

TEST_F (KorvaClap, ActivatesAgainAndAgainAtCommonRatesAndBlockSizes)
{
    const double rates[] = { 44100, 48000, 96000 };
    // 100 is no power of two and follows 4096, so buffers sized for a large block must also work
    // for a smaller, uneven one.
    const uint32_t block_sizes[] = { 32, 512, 4096, 100 };
    uint32_t seed = 0;
    // The first round uses separate buffers and the second shared ones.
    for (int round = 0; round < 2; ++round)
        for (double rate : rates)
            for (uint32_t max_frames : block_sizes)
            {
                SCOPED_TRACE (testing::Message() << rate << " Hz, up to " << max_frames << " frames");
                ASSERT_TRUE (activate (rate, max_frames));
                test_host::audio_io io (2, 2, max_frames, round == 1);
                // The lengths stay within the announced maximum: for 32 they are 32, 1, 17 and 32,
                // for 100 they are 100, 1, 51 and 100.
                for (uint32_t frames : { max_frames, 1u, max_frames / 2 + 1, max_frames })
                {
                    io.fill_noise (++seed);
                    // These are copies, needed in the second round, where processing writes over
                    // the input.
                    const auto left = io.input (0), right = io.input (1);
                    ASSERT_EQ (io.process (get(), host, frames), CLAP_PROCESS_CONTINUE);
                    ASSERT_TRUE (std::equal (left.begin(), left.begin() + frames, io.output (0).begin()));
                    ASSERT_TRUE (std::equal (right.begin(), right.begin() + frames, io.output (1).begin()));
                }
                get()->reset (get());
                // Activating while already active is refused, so the next combination depends on
                // this.
                deactivate();
            }
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
}

TEST (KorvaClapWithoutHostTimers, RunsJucesLoopOnItsOwnThreadAndMakesNoEditor)
{
    test_host::module module (korva_clap_file());
    ASSERT_TRUE (module.loaded()) << module.error();
    // The second round makes a new host and instance from the same loaded module after the first
    // pair is gone, so shutting down must leave the library able to start again.
    for (int round = 0; round < 2; ++round)
    {
        test_host::host host;
        // Has to be set before the instance is made, so the plug-in finds no timer support when it
        // looks for it.
        host.offer_timers = false;
        test_host::instance plugin (module, host, korva_id);
        ASSERT_TRUE (plugin);
        // Without timers from the host the plug-in must not offer its own side of that extension,
        // as nothing would call it.
        EXPECT_EQ (plugin->get_extension (plugin.get(), CLAP_EXT_TIMER_SUPPORT), nullptr);
        // A host that lists its plug-ins through an instance made this way
        // (with no timers) learns that there is an editor for X11 windows,
        // and offers it on its real instances; this one cannot make it
        // without the host's timer.
        const auto* gui = plugin.ext<clap_plugin_gui> (CLAP_EXT_GUI);
        ASSERT_NE (gui, nullptr);
        EXPECT_TRUE (gui->is_api_supported (plugin.get(), CLAP_WINDOW_API_X11, false));
        const char* api = nullptr;
        bool floating = true;
        EXPECT_TRUE (gui->get_preferred_api (plugin.get(), &api, &floating));
        EXPECT_STREQ (api, CLAP_WINDOW_API_X11);
        EXPECT_FALSE (gui->create (plugin.get(), CLAP_WINDOW_API_X11, false));

        ASSERT_TRUE (plugin->activate (plugin.get(), 48000, 1, 128));
        ASSERT_TRUE (plugin->start_processing (plugin.get()));
        test_host::audio_io io (2, 2, 128, true);
        io.fill_noise (4);
        const auto left = io.input (0);
        ASSERT_EQ (io.process (plugin.get(), host, 128), CLAP_PROCESS_CONTINUE);
        EXPECT_EQ (io.output (0), left);
        plugin->stop_processing (plugin.get());
        plugin->deactivate (plugin.get());

        test_host::out_stream out;
        ASSERT_TRUE (plugin.ext<clap_plugin_state> (CLAP_EXT_STATE)->save (plugin.get(), &out.clap));
        EXPECT_EQ (out.bytes, blob_of (fresh_state_text()));
        // The plug-in must not have registered a timer by some other way either.
        EXPECT_TRUE (host.timers.empty());
    }
}

TEST_F (KorvaClap, ProcessingIsRefusedWhileInactive)
{
    test_host::audio_io io (2, 2, 64, false);
    // The plug-in has to answer with an error here: a new instance has no sample rate or block
    // size to work with yet.
    EXPECT_EQ (io.process (get(), host, 64), CLAP_PROCESS_ERROR);
    // A rate of 0 and a largest block of 0 are refused, and the valid activation after them shows
    // that a refusal leaves the plug-in usable.
    EXPECT_FALSE (get()->activate (get(), 0.0, 1, 64));
    EXPECT_FALSE (get()->activate (get(), 48000, 1, 0));
    ASSERT_TRUE (activate (48000, 64));
    EXPECT_FALSE (get()->activate (get(), 48000, 1, 64)) << "already active";
    deactivate();
}
} // namespace
