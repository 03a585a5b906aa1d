#pragma once
// A loaded Korva.clap with one initialised instance, and helpers that reach
// it only through CLAP.

#include "clap_host.h"
#include "korva_clap_file.h"
#include "support/test_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

inline constexpr const char* korva_id = "com.quillfen.Korva";

/** Runs the host's loop until `done` holds; false if it still does not
    once `seconds` (stretched in a slower build) have passed. */
inline bool pump_until (test_host::host& host, const std::function<bool()>& done, double seconds = 20.0)
{
    return korva_test::wait_until (done, [&] { host.pump (std::chrono::milliseconds (20)); }, seconds);
}

class KorvaClap : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (module.loaded()) << korva_clap_file() << ": " << module.error();
        plugin = std::make_unique<test_host::instance> (module, host, korva_id);
        ASSERT_TRUE (*plugin);
        params = plugin->ext<clap_plugin_params> (CLAP_EXT_PARAMS);
        state = plugin->ext<clap_plugin_state> (CLAP_EXT_STATE);
        ASSERT_NE (params, nullptr);
        ASSERT_NE (state, nullptr);
    }

    const clap_plugin* get() const { return plugin->get(); }

    /** The id and cookie of the parameter with this host name. */
    clap_param_info info_named (const std::string& name) const
    {
        for (uint32_t i = 0; i < params->count (get()); ++i)
        {
            clap_param_info info {};
            params->get_info (get(), i, &info);
            if (name == info.name)
                return info;
        }
        ADD_FAILURE() << "no parameter " << name;
        return {};
    }

    clap_id id_named (const std::string& name) const { return info_named (name).id; }

    double value (clap_id id) const
    {
        double v = -1.0;
        EXPECT_TRUE (params->get_value (get(), id, &v));
        return v;
    }

    std::vector<uint8_t> save (size_t chunk = SIZE_MAX) const
    {
        test_host::out_stream out (chunk);
        EXPECT_TRUE (state->save (get(), &out.clap));
        return out.bytes;
    }

    bool activate (double rate, uint32_t max_frames)
    {
        return get()->activate (get(), rate, 1, max_frames) && get()->start_processing (get());
    }

    void deactivate()
    {
        get()->stop_processing (get());
        get()->deactivate (get());
    }

    test_host::module module { korva_clap_file() };
    test_host::host host;
    std::unique_ptr<test_host::instance> plugin;
    const clap_plugin_params* params = nullptr;
    const clap_plugin_state* state = nullptr;
};

/** The same, for tests of the editor on the test display. */
class KorvaClapWithEditor : public KorvaClap
{
protected:
    void SetUp() override
    {
        KorvaClap::SetUp();
        ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "run under tests/support/with-xvfb";
        gui = plugin->ext<clap_plugin_gui> (CLAP_EXT_GUI);
        ASSERT_NE (gui, nullptr);
    }

    const clap_plugin_gui* gui = nullptr;
};

/** The program text of the default values. */
inline constexpr const char* default_program_text = "1,0,0.4,0.4,0,0,1,1,0.54,0.9,0.65,";

/** The blob a fresh processor saves, without its closing zero byte; with
    `settings_open`, the settings window was open (at no stored position). */
inline std::string fresh_state_text (const std::string& program_text = default_program_text, bool settings_open = false)
{
    std::string text = std::string ("1\n400\n-999\n-999\n") + (settings_open ? "1" : "0") + "\n0\n";
    for (int k = 0; k < 20; ++k)
        text += (k == 0 ? std::string ("Default") : "Program " + std::to_string (k)) + "\n"
              + (k == 0 ? program_text : std::string (default_program_text)) + "\n";
    return text;
}

inline std::vector<uint8_t> blob_of (const std::string& text)
{
    std::vector<uint8_t> bytes (text.begin(), text.end());
    bytes.push_back (0);
    return bytes;
}
