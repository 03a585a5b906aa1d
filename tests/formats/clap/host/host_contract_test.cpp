// The same checks for every CLAP plug-in file: Korva.clap and third-party
// plug-ins from Debian's zam-plugins, whose passing shows that the test host
// itself keeps the CLAP contract.

#include "clap_host.h"
#include "korva_clap_file.h"

#include <gtest/gtest.h>

// After gtest: X11 defines names that gtest uses.
#include "host_window.h"
#include "support/test_time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace
{
// Runs one set of checks on each plug-in file, reaching the plug-ins through their CLAP factory
// and extensions. The list of files built here becomes the test parameter, and the fixture loads
// the file and picks its first plug-in before a test body starts. Each body then makes its own
// instances, so no plug-in state passes from one test to the next. Extensions a plug-in may lack
// lead to a skip, not a failure.
std::vector<std::string> plugin_files()
{
    std::vector<std::string> files { korva_clap_file() };
    for (auto& f : test_host::third_party_plugins())
        files.push_back (f);
    return files;
}

// Turns a path into the test's name suffix: "/a/b/Foo.clap" gives "Foo". Without a slash,
// find_last_of returns npos, and adding 1 wraps to 0, so the whole text is kept. GoogleTest needs
// these names unique, so two files that differ only in folder or extension would clash.
std::string file_name (const testing::TestParamInfo<std::string>& info)
{
    auto name = info.param.substr (info.param.find_last_of ('/') + 1);
    return name.substr (0, name.find ('.'));
}

class HostContract : public testing::TestWithParam<std::string>
{
protected:
    // A fatal failure here keeps the test body from running, so the bodies use factory and
    // first_id unchecked.
    void SetUp() override
    {
        ASSERT_TRUE (module.loaded()) << GetParam() << ": " << module.error();
        factory = module.factory();
        ASSERT_NE (factory, nullptr);
        ASSERT_GE (factory->get_plugin_count (factory), 1u);
        // The other tests look at this first plug-in alone; only the descriptor test creates every
        // plug-in of a file.
        first_id = factory->get_plugin_descriptor (factory, 0)->id;
    }

    // Declared first and so destroyed last: the host goes before the module, and factory points to
    // data of the loaded file.
    test_host::module module { GetParam() };
    test_host::host host;
    const clap_plugin_factory* factory = nullptr;
    std::string first_id;
};

TEST_P (HostContract, DescriptorsAreCompleteAndEveryIdMakesAPlugIn)
{
    std::set<std::string> ids;
    for (uint32_t i = 0; i < factory->get_plugin_count (factory); ++i)
    {
        const auto* d = factory->get_plugin_descriptor (factory, i);
        ASSERT_NE (d, nullptr);
        EXPECT_TRUE (clap_version_is_compatible (d->clap_version));
        ASSERT_NE (d->id, nullptr);
        ASSERT_NE (d->name, nullptr);
        EXPECT_STRNE (d->id, "");
        EXPECT_STRNE (d->name, "");
        EXPECT_TRUE (ids.insert (d->id).second) << "id twice: " << d->id;
        ASSERT_NE (d->features, nullptr);

        test_host::instance plugin (module, host, d->id);
        EXPECT_TRUE (plugin) << d->id;
        if (plugin)
            EXPECT_STREQ (plugin->desc->id, d->id);
    }
}

TEST_P (HostContract, ParametersDescribeThemselvesAndConvertTexts)
{
    test_host::instance plugin (module, host, first_id.c_str());
    ASSERT_TRUE (plugin);
    const auto* params = plugin.ext<clap_plugin_params> (CLAP_EXT_PARAMS);
    if (params == nullptr)
        GTEST_SKIP() << "no parameters";

    std::set<clap_id> ids;
    for (uint32_t i = 0; i < params->count (plugin.get()); ++i)
    {
        clap_param_info info {};
        ASSERT_TRUE (params->get_info (plugin.get(), i, &info));
        SCOPED_TRACE (info.name);
        EXPECT_TRUE (ids.insert (info.id).second);
        EXPECT_LE (info.min_value, info.default_value);
        EXPECT_LE (info.default_value, info.max_value);

        // NAN fails both comparisons below, so a plug-in that returns true without writing a value
        // is caught.
        double v = NAN;
        ASSERT_TRUE (params->get_value (plugin.get(), info.id, &v));
        EXPECT_GE (v, info.min_value);
        EXPECT_LE (v, info.max_value);

        char text[CLAP_NAME_SIZE] = {};
        ASSERT_TRUE (params->value_to_text (plugin.get(), info.id, info.default_value, text, sizeof (text)));
        EXPECT_STRNE (text, "");
        double back = NAN;
        // A plug-in may refuse its own text, but a value it does return must lie in range. It is
        // not compared with the default, because the text may be rounded.
        if (params->text_to_value (plugin.get(), info.id, text, &back))
        {
            EXPECT_GE (back, info.min_value);
            EXPECT_LE (back, info.max_value);
        }
    }
}

TEST_P (HostContract, ProcessesAtCommonRatesAndBlockSizesAgainAndAgain)
{
    test_host::instance plugin (module, host, first_id.c_str());
    ASSERT_TRUE (plugin);
    // One instance goes through six activations, so anything left from an earlier rate or block
    // size meets the next one.
    for (double rate : { 44100.0, 48000.0, 96000.0 })
        for (uint32_t max_frames : { 64u, 1024u })
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, " << max_frames << " frames");
            ASSERT_TRUE (plugin->activate (plugin.get(), rate, 1, max_frames));
            ASSERT_TRUE (plugin->start_processing (plugin.get()));
            auto io = test_host::audio_io::for_plugin (plugin.get(), max_frames);
            // The largest block comes first, then shorter ones: with 64 frames the sizes are 64, 1
            // and 21, with 1024 they are 1024, 1 and 341.
            for (uint32_t frames : { max_frames, 1u, max_frames / 3 })
            {
                io.fill_noise (frames);
                const auto status = io.process (plugin.get(), host, frames);
                ASSERT_NE (status, CLAP_PROCESS_ERROR);
                ASSERT_TRUE (io.outputs_finite());
            }
            plugin->stop_processing (plugin.get());
            plugin->deactivate (plugin.get());
        }
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
}

TEST_P (HostContract, StateSurvivesASaveAndALoadOneBytePerRead)
{
    test_host::instance first (module, host, first_id.c_str());
    ASSERT_TRUE (first);
    const auto* state = first.ext<clap_plugin_state> (CLAP_EXT_STATE);
    if (state == nullptr)
        GTEST_SKIP() << "no state";

    // Move every parameter away from its default, so the state says something.
    if (const auto* params = first.ext<clap_plugin_params> (CLAP_EXT_PARAMS))
    {
        test_host::event_list in, out;
        for (uint32_t i = 0; i < params->count (first.get()); ++i)
        {
            clap_param_info info {};
            params->get_info (first.get(), i, &info);
            // Three quarters of the way up the range: -60 to 0 gives -15.
            in.add_param_value (info.id, info.min_value + (info.max_value - info.min_value) * 0.75);
        }
        // The instance was never activated, so flush, not process, has to deliver the values.
        params->flush (first.get(), in.input(), out.output());
    }

    // Small chunks make the plug-in carry on after partial writes here and partial reads below.
    test_host::out_stream saved (3);
    ASSERT_TRUE (state->save (first.get(), &saved.clap));
    ASSERT_FALSE (saved.bytes.empty());

    // The state goes into a new instance with its own host, so nothing but the saved bytes can
    // carry the values over.
    test_host::host other_host;
    test_host::instance second (module, other_host, first_id.c_str());
    ASSERT_TRUE (second);
    test_host::in_stream source (saved.bytes, 1);
    ASSERT_TRUE (second.ext<clap_plugin_state> (CLAP_EXT_STATE)->load (second.get(), &source.clap));

    test_host::out_stream again;
    ASSERT_TRUE (second.ext<clap_plugin_state> (CLAP_EXT_STATE)->save (second.get(), &again.clap));
    // Equal bytes require that saving the same state twice gives the same output, with nothing in
    // it that varies by instance.
    EXPECT_EQ (again.bytes, saved.bytes);
}

TEST_P (HostContract, EditorEmbedsInTheHostsWindowAndGoesAgain)
{
    test_host::instance plugin (module, host, first_id.c_str());
    ASSERT_TRUE (plugin);
    const auto* gui = plugin.ext<clap_plugin_gui> (CLAP_EXT_GUI);
    if (gui == nullptr || ! gui->is_api_supported (plugin.get(), CLAP_WINDOW_API_X11, false))
        GTEST_SKIP() << "no embedded X11 editor";
    ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "run under tests/support/with-xvfb";

    constexpr unsigned long background = 0x00ff00;
    host_window parent (1200, 900, background);
    ASSERT_TRUE (parent.ok());
    // The second round shows that the editor can be created again after destroy on the same
    // instance and parent window.
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_TRUE (gui->create (plugin.get(), CLAP_WINDOW_API_X11, false));
        gui->set_scale (plugin.get(), 1.0);
        uint32_t width = 0, height = 0;
        ASSERT_TRUE (gui->get_size (plugin.get(), &width, &height));
        ASSERT_GT (width * height, 0u);
        clap_window window { CLAP_WINDOW_API_X11, {} };
        window.x11 = parent.id();
        ASSERT_TRUE (gui->set_parent (plugin.get(), &window));
        ASSERT_TRUE (gui->show (plugin.get()));
        // Only the first round checks the picture, ending its wait as soon as the editor has
        // drawn; the second just runs the loop for half a second.
        if (round == 0)
            EXPECT_TRUE (korva_test::wait_until (
                [&] {
                    // Clamped to the parent's 1200 by 900, since X11 refuses to read outside a
                    // window: a 1400 by 700 editor is checked over 1200 by 700.
                    return shows_an_editor (parent.picture ((int) std::min (width, 1200u), (int) std::min (height, 900u)), background);
                },
                [&] { host.pump (std::chrono::milliseconds (20)); }, 20.0));
        else
            host.pump (std::chrono::milliseconds (500));
        gui->hide (plugin.get());
        gui->destroy (plugin.get());
        // Keeps the loop running after destroy, so that calls the plug-in still makes then are
        // counted below.
        host.pump (std::chrono::milliseconds (50));
    }
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
}

INSTANTIATE_TEST_SUITE_P (Plugins, HostContract, testing::ValuesIn (plugin_files()), file_name);
} // namespace
