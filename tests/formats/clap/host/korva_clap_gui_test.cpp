// Korva's editor inside a window of the host's own (the test display, set by
// with-xvfb): created, embedded, shown, resized, hidden and destroyed several
// times, and its picture read back from the host's window once; a click on
// it with the display's real pointer opens the settings window, whose drags
// reach the host as parameter gestures.

#include "korva_clap_fixture.h"

#include "host_window.h"
#include "x_pointer.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

namespace
{
constexpr unsigned long magenta = 0xff00ff;

/** The mean of one channel (the byte at this shift: 16 red, 8 green, 0
    blue) over a picture, 0 to 255. */
double mean_channel (const std::vector<uint32_t>& pixels, int shift)
{
    double sum = 0.0;
    for (auto p : pixels)
        sum += (p >> shift) & 0xff;
    return pixels.empty() ? 0.0 : sum / (double) pixels.size();
}

/** The mean of the red, green and blue levels over a picture, 0 to 255. */
double mean_level (const std::vector<uint32_t>& pixels)
{
    return (mean_channel (pixels, 16) + mean_channel (pixels, 8) + mean_channel (pixels, 0)) / 3.0;
}

class KorvaClapGui : public KorvaClapWithEditor
{
protected:
    std::pair<uint32_t, uint32_t> size() const
    {
        uint32_t w = 0, h = 0;
        EXPECT_TRUE (gui->get_size (get(), &w, &h));
        return { w, h };
    }

    /** Creates the editor at scale 1 in the host's window, shows it and
        waits until it draws there. */
    void open_editor (host_window& parent)
    {
        ASSERT_TRUE (gui->create (get(), CLAP_WINDOW_API_X11, false));
        ASSERT_TRUE (gui->set_scale (get(), 1.0));
        clap_window window { CLAP_WINDOW_API_X11, {} };
        window.x11 = parent.id();
        ASSERT_TRUE (gui->set_parent (get(), &window));
        ASSERT_TRUE (gui->show (get()));
        const auto [width, height] = size();
        ASSERT_TRUE (pump_until ([&] { return shows_an_editor (parent.picture ((int) width, (int) height), magenta); }))
            << "the editor draws in the host's window";
    }

    /** Software rendering next to other tests can be slow: waits for what a
        person would wait for, up to a generous limit. */
    bool pump_until (const std::function<bool()>& done) { return ::pump_until (host, done); }

    /** With the editor open in the host's window (at the top left of the
        bare test display), a left click on the scope opens the settings
        window. Waits until the editor has placed it, centred on itself, and
        it has drawn its first frame (its blue-violet tiles), so that it takes
        presses. */
    std::optional<screen_rect> open_settings_window (x_pointer& pointer)
    {
        const auto [width, height] = size();
        pointer.move_to ((int) width / 2, (int) height / 3);
        host.pump (std::chrono::milliseconds (50));
        pointer.press();
        host.pump (std::chrono::milliseconds (50));
        pointer.release();
        const auto centred = [&] {
            const auto w = settings_window (pointer);
            return w && std::abs (w->x + w->width / 2 - (int) width / 2) <= 1
                   && std::abs (w->y + w->height / 2 - (int) height / 2) <= 1;
        };
        if (! pump_until (centred))
        {
            ADD_FAILURE() << "a left click opens \"Korva Settings\" centred on the editor";
            return std::nullopt;
        }
        const auto window = settings_window (pointer);
        if (! pump_until ([&] { return mean_channel (pointer.picture (*window), 0) > 100.0; }))
        {
            ADD_FAILURE() << "the settings window draws its background";
            return std::nullopt;
        }
        return window;
    }

    static std::optional<screen_rect> settings_window (x_pointer& pointer) { return pointer.find_window ("Korva Settings"); }

    /** Clicks a button at a point of the screen. */
    void click_at (x_pointer& pointer, int x, int y, unsigned button = 1)
    {
        pointer.move_to (x, y);
        host.pump (std::chrono::milliseconds (100));
        pointer.press (button);
        host.pump (std::chrono::milliseconds (50));
        pointer.release();
        host.pump (std::chrono::milliseconds (50));
    }
};

/** The editor open in a window of the host's own, with the display's real
    pointer to click it. */
class KorvaClapEditorOpen : public KorvaClapGui
{
protected:
    void SetUp() override
    {
        KorvaClapGui::SetUp();
        ASSERT_TRUE (pointer.ok()) << "the test display offers XTest";
        ASSERT_TRUE (parent.ok());
        open_editor (parent);
    }

    // The editor goes before the window it lives in.
    void TearDown() override
    {
        if (gui != nullptr)
            gui->destroy (get());
    }

    x_pointer pointer;
    host_window parent { 1000, 800, magenta };
};

TEST_F (KorvaClapGui, OffersAnEmbeddedX11WindowOnly)
{
    EXPECT_TRUE (gui->is_api_supported (get(), CLAP_WINDOW_API_X11, false));
    EXPECT_FALSE (gui->is_api_supported (get(), CLAP_WINDOW_API_X11, true));
    EXPECT_FALSE (gui->is_api_supported (get(), CLAP_WINDOW_API_WAYLAND, false));
    const char* api = nullptr;
    bool floating = true;
    ASSERT_TRUE (gui->get_preferred_api (get(), &api, &floating));
    EXPECT_STREQ (api, CLAP_WINDOW_API_X11);
    EXPECT_FALSE (floating);
    EXPECT_FALSE (gui->create (get(), CLAP_WINDOW_API_X11, true));
    EXPECT_FALSE (gui->create (get(), CLAP_WINDOW_API_WIN32, false));
}

TEST_F (KorvaClapGui, EmbedsShowsResizesHidesAndDestroysAgainAndAgain)
{
    host_window parent (1000, 800, magenta);
    ASSERT_TRUE (parent.ok());

    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE (testing::Message() << "round " << round);
        ASSERT_TRUE (gui->create (get(), CLAP_WINDOW_API_X11, false));
        EXPECT_TRUE (gui->set_scale (get(), 1.0));
        const auto [width, height] = size();
        ASSERT_GT (width, 0u);
        ASSERT_GT (height, 0u);

        clap_window window { CLAP_WINDOW_API_X11, {} };
        window.x11 = parent.id();
        ASSERT_TRUE (gui->set_parent (get(), &window));
        ASSERT_TRUE (gui->show (get()));

        if (round == 0)
        {
            EXPECT_TRUE (pump_until ([&] { return shows_an_editor (parent.picture ((int) width, (int) height), magenta); }));
            const auto pixels = parent.picture ((int) width, (int) height);
            ASSERT_EQ (pixels.size(), (size_t) width * height);
            write_ppm ("clap-editor.ppm", pixels, (int) width, (int) height);
            EXPECT_TRUE (shows_an_editor (pixels, magenta))
                << "the editor covers its part of the host's window and draws more than one colour";
        }

        // A resize as a host's window would do it: asked, adjusted, applied.
        if (gui->can_resize (get()))
        {
            uint32_t w = width + 120, h = height + 60;
            ASSERT_TRUE (gui->adjust_size (get(), &w, &h));
            parent.resize ((int) w, (int) h);
            EXPECT_TRUE (gui->set_size (get(), w, h));
            pump_until ([&] { return size() == std::make_pair (w, h); });
            EXPECT_EQ (size(), std::make_pair (w, h));
            EXPECT_TRUE (gui->set_size (get(), width, height));
            parent.resize (1000, 800);
        }

        EXPECT_TRUE (gui->hide (get()));
        host.pump (std::chrono::milliseconds (50));
        EXPECT_TRUE (gui->show (get()));
        host.pump (std::chrono::milliseconds (50));
        EXPECT_TRUE (gui->hide (get()));
        gui->destroy (get());
        host.pump (std::chrono::milliseconds (50));
        EXPECT_FALSE (gui->show (get())) << "nothing to show once destroyed";
    }
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
}

TEST_F (KorvaClapGui, HostScaleSetsThePhysicalSize)
{
    ASSERT_TRUE (gui->create (get(), CLAP_WINDOW_API_X11, false));
    ASSERT_TRUE (gui->set_scale (get(), 1.0));
    const auto one = size();
    ASSERT_TRUE (gui->set_scale (get(), 2.0));
    const auto two = size();
    EXPECT_NEAR (two.first, 2.0 * one.first, 1.0);
    EXPECT_NEAR (two.second, 2.0 * one.second, 1.0);
    EXPECT_FALSE (gui->set_scale (get(), 0.0));
    EXPECT_FALSE (gui->set_scale (get(), -1.0));
    ASSERT_TRUE (gui->set_scale (get(), 1.0));
    EXPECT_EQ (size(), one);
    gui->destroy (get());
}

TEST (KorvaClapMixedHosts, AnInstanceWithoutHostTimersLeavesAnEditorWorking)
{
    // Some hosts scan a plug-in through a host side without timers while
    // instances with timers run: JUCE's loop then moves between threads.
    test_host::module module (korva_clap_file());
    ASSERT_TRUE (module.loaded()) << module.error();
    host_window parent (1000, 800, magenta);
    ASSERT_TRUE (parent.ok());

    test_host::host scanning_host;
    scanning_host.offer_timers = false;
    auto scanned = std::make_unique<test_host::instance> (module, scanning_host, korva_id);
    ASSERT_TRUE (*scanned);

    test_host::host host;
    test_host::instance plugin (module, host, korva_id);
    ASSERT_TRUE (plugin);
    const auto* gui = plugin.ext<clap_plugin_gui> (CLAP_EXT_GUI);
    ASSERT_TRUE (gui->create (plugin.get(), CLAP_WINDOW_API_X11, false));
    clap_window window { CLAP_WINDOW_API_X11, {} };
    window.x11 = parent.id();
    ASSERT_TRUE (gui->set_parent (plugin.get(), &window));
    ASSERT_TRUE (gui->show (plugin.get()));
    uint32_t w = 0, h = 0;
    ASSERT_TRUE (gui->get_size (plugin.get(), &w, &h));
    EXPECT_TRUE (pump_until (host, [&] { return shows_an_editor (parent.picture ((int) w, (int) h), magenta); }));

    // The scanning instance goes; the editor still repaints what it newly shows.
    scanned = nullptr;
    uint32_t bigger_w = w + 200, bigger_h = h + 150;
    ASSERT_TRUE (gui->adjust_size (plugin.get(), &bigger_w, &bigger_h));
    ASSERT_TRUE (gui->set_size (plugin.get(), bigger_w, bigger_h));
    EXPECT_TRUE (pump_until (host, [&] { return shows_an_editor (parent.picture ((int) bigger_w, (int) bigger_h), magenta); }));
    gui->destroy (plugin.get());
}

/** Korva's editor in a window of a host whose timer fires only every 100
    ms, a host that watches JUCE's descriptors or one that does not. */
class slow_timer_editor
{
public:
    explicit slow_timer_editor (bool offer_fd_support)
    {
        host.offer_fd_support = offer_fd_support;
        host.shortest_timer_ms = 100;
        EXPECT_TRUE (module.loaded()) << module.error();
        EXPECT_TRUE (parent.ok() && pointer.ok());
        instance = std::make_unique<test_host::instance> (module, host, korva_id);
        gui = *instance ? instance->ext<clap_plugin_gui> (CLAP_EXT_GUI) : nullptr;
        if (gui == nullptr || ! gui->create (get(), CLAP_WINDOW_API_X11, false))
        {
            gui = nullptr;
            return;
        }
        gui->set_scale (get(), 1.0);
        clap_window window { CLAP_WINDOW_API_X11, {} };
        window.x11 = parent.id();
        gui->set_parent (get(), &window);
        gui->show (get());
        gui->get_size (get(), &w, &h);
        opened = pump_until (host, [&] { return shows_an_editor (parent.picture ((int) w, (int) h), magenta); });
    }

    const clap_plugin* get() const { return instance->get(); }

    /** Runs the host's loop until the banner strip, which scrolls at every
        frame, has shown `wanted` new pictures or `seconds` (stretched in a
        slower build) have passed; how many it showed. */
    int banner_changes (int wanted, double seconds)
    {
        const auto banner = [&] { return parent.picture_part (0, (int) h - 16, (int) w, 8); };
        int changes = 0;
        auto last = banner();
        korva_test::wait_until ([&] { return changes >= wanted; },
                                [&] {
                                    host.pump (std::chrono::milliseconds (5));
                                    auto now = banner();
                                    if (now != last)
                                        ++changes;
                                    last = std::move (now);
                                },
                                seconds);
        return changes;
    }

    /** A click on the scope, which opens the settings window. */
    void click_the_scope()
    {
        pointer.move_to ((int) w / 2, (int) h / 3);
        host.pump (std::chrono::milliseconds (30));
        pointer.press();
        host.pump (std::chrono::milliseconds (30));
        pointer.release();
    }

    bool settings_shown() { return pointer.find_window ("Korva Settings").has_value(); }

    /** Closes the editor with the host's timer running and ends the instance. */
    void close()
    {
        host.timers_running = true;
        if (gui != nullptr)
            gui->destroy (get());
        host.pump (std::chrono::milliseconds (100));
        instance = nullptr;
        EXPECT_TRUE (host.watched_fds.empty()) << "every descriptor is given back with the instance's loop";
        EXPECT_EQ (host.wrong_thread_calls.load(), 0);
    }

    test_host::module module { korva_clap_file() };
    host_window parent { 1000, 800, magenta };
    x_pointer pointer;
    test_host::host host;
    std::unique_ptr<test_host::instance> instance;
    const clap_plugin_gui* gui = nullptr;
    uint32_t w = 0, h = 0;
    bool opened = false;
};

TEST (KorvaClapFdSupport, AHostWatchingJucesDescriptorsKeepsTheEditorLivelyWhenItsTimerStops)
{
    // Watched, the descriptors wake JUCE's message thread whenever it has
    // something to do: frames and clicks go on with the host's timer
    // stopped altogether.
    {
        slow_timer_editor editor (true);
        ASSERT_TRUE (editor.opened) << "the editor draws in the host's window";
        EXPECT_GE (editor.host.watched_fds.size(), 2u) << "the display connection and JUCE's message queue";
        editor.host.timers_running = false;
        const int fd_calls = editor.host.fd_calls;
        EXPECT_EQ (editor.banner_changes (8, 30.0), 8) << "new frames come with the timer stopped";
        editor.click_the_scope();
        EXPECT_TRUE (pump_until (editor.host, [&] { return editor.settings_shown(); }, 30.0))
            << "a click opens the settings window with the timer stopped";
        EXPECT_GT (editor.host.fd_calls, fd_calls);
        editor.close();
    }

    // The same host without descriptors: its timer alone runs JUCE's
    // messages. Stopped, it stops the editor (but for a frame already under
    // way); running again, it brings frames and the click's answer back.
    // This shows that the frames above came from the descriptors.
    slow_timer_editor editor (false);
    ASSERT_TRUE (editor.opened) << "the editor draws in the host's window";
    EXPECT_TRUE (editor.host.watched_fds.empty());
    editor.host.timers_running = false;
    EXPECT_LE (editor.banner_changes (3, 1.0), 1) << "frames came with neither the timer nor descriptors";
    editor.click_the_scope();
    editor.host.pump (std::chrono::milliseconds (500));
    EXPECT_FALSE (editor.settings_shown()) << "a click was answered with neither the timer nor descriptors";
    editor.host.timers_running = true;
    EXPECT_TRUE (pump_until (editor.host, [&] { return editor.settings_shown(); }, 30.0))
        << "the timer answers the click once it runs";
    EXPECT_EQ (editor.banner_changes (3, 30.0), 3) << "frames come back with the timer";
    editor.close();
}

TEST_F (KorvaClapGui, TheEditorComesAndGoesWhileAudioRuns)
{
    host_window parent (800, 600, magenta);
    ASSERT_TRUE (parent.ok());
    ASSERT_TRUE (activate (48000, 256));
    test_host::audio_io io (2, 2, 256, false);

    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 }, mismatches { 0 };
    std::thread audio ([&] {
        test_host::audio_io own (2, 2, 256, false);
        uint32_t seed = 0;
        while (running.load())
        {
            own.fill_noise (++seed);
            if (own.process (get(), host, 256) != CLAP_PROCESS_CONTINUE || own.output (0) != own.input (0))
                ++mismatches;
            ++blocks;
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
    });

    // Audio goes on while each editor opens, draws and closes.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE (testing::Message() << "round " << round);
        const int blocks_before = blocks.load();
        ASSERT_TRUE (gui->create (get(), CLAP_WINDOW_API_X11, false));
        clap_window window { CLAP_WINDOW_API_X11, {} };
        window.x11 = parent.id();
        ASSERT_TRUE (gui->set_parent (get(), &window));
        ASSERT_TRUE (gui->show (get()));
        uint32_t w = 0, h = 0;
        ASSERT_TRUE (gui->get_size (get(), &w, &h));
        EXPECT_TRUE (pump_until ([&] { return shows_an_editor (parent.picture ((int) w, (int) h), magenta); }));
        EXPECT_TRUE (pump_until ([&] { return blocks.load() >= blocks_before + 5; })) << "the audio thread stalled";
        gui->destroy (get());
    }
    running = false;
    audio.join();
    deactivate();

    EXPECT_EQ (mismatches.load(), 0);
}

TEST_F (KorvaClapEditorOpen, AClickOpensTheSettingsWindowWhoseDragsReachTheHostAndItComesBackWithTheEditor)
{
    const auto value_id = id_named ("Value");
    const double value_before = value (value_id);
    const auto [width, height] = size();
    const auto before = parent.picture ((int) width, (int) height);
    ASSERT_FALSE (settings_window (pointer));

    const auto opened = open_settings_window (pointer);
    ASSERT_TRUE (opened);
    const auto window = *opened;
    EXPECT_EQ (window.width, 200);
    EXPECT_EQ (window.height, 24 * 10 + 54);

    // The ninth row (XY, Time, Scale, Hold, Sync, Grid, Hue, Saturation,
    // Value) dragged 100 units down: Value falls by a half.
    const int row_y = window.y + 8 * 24 + 10;
    pointer.move_to (window.centre_x(), row_y);
    host.pump (std::chrono::milliseconds (100));
    pointer.press();
    host.pump (std::chrono::milliseconds (50));
    for (int step = 1; step <= 10; ++step)
    {
        pointer.move_to (window.centre_x(), row_y + 10 * step);
        host.pump (std::chrono::milliseconds (30));
    }
    pointer.release();
    ASSERT_TRUE (pump_until ([&] { return value (value_id) < value_before - 0.45; }))
        << "Value is " << value (value_id) << " after the drag";

    // The host hears of it as one gesture, asked for by a flush request. The
    // release may reach the settings window some ticks after the last move
    // on a busy machine: the host flushes until the gesture has ended.
    EXPECT_GE (host.flush_requests.load(), 1);
    test_host::event_list out;
    pump_until ([&] {
        params->flush (get(), nullptr, out.output());
        return out.size() > 0 && out.at (out.size() - 1)->type == CLAP_EVENT_PARAM_GESTURE_END;
    });
    std::vector<uint16_t> kinds;
    double last_sent = -1.0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const auto* header = out.at (i);
        kinds.push_back (header->type);
        if (header->type == CLAP_EVENT_PARAM_VALUE)
        {
            const auto* event = reinterpret_cast<const clap_event_param_value*> (header);
            EXPECT_EQ (event->param_id, value_id);
            last_sent = event->value;
        }
        else
        {
            EXPECT_EQ (reinterpret_cast<const clap_event_param_gesture*> (header)->param_id, value_id);
        }
    }
    ASSERT_GE (kinds.size(), 3u);
    EXPECT_EQ (kinds.front(), CLAP_EVENT_PARAM_GESTURE_BEGIN);
    EXPECT_EQ (kinds.back(), CLAP_EVENT_PARAM_GESTURE_END);
    EXPECT_EQ (std::count (kinds.begin(), kinds.end(), CLAP_EVENT_PARAM_GESTURE_BEGIN), 1);
    EXPECT_NEAR (last_sent, value_before - 0.5, 0.03);
    EXPECT_EQ (value (value_id), last_sent);

    // The scope is drawn darker at the lower brightness.
    pump_until ([&] { return mean_level (parent.picture ((int) width, (int) height)) < mean_level (before) * 0.8; });
    const auto after = parent.picture ((int) width, (int) height);
    write_ppm ("clap-editor-darker.ppm", after, (int) width, (int) height);
    EXPECT_LT (mean_level (after), mean_level (before) * 0.8)
        << "before " << mean_level (before) << ", after " << mean_level (after);

    // The window goes with the editor and comes back with the next one.
    gui->destroy (get());
    EXPECT_TRUE (pump_until ([&] { return ! settings_window (pointer); })) << "the settings window goes with the editor";
    open_editor (parent);
    EXPECT_TRUE (pump_until ([&] { return settings_window (pointer).has_value(); }))
        << "the settings window reopens with the editor";
    gui->destroy (get());
    EXPECT_TRUE (pump_until ([&] { return ! settings_window (pointer); })) << "the settings window goes with the editor";
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
}

/** The same with a host that calls on_main_thread when asked, or never. */
class KorvaClapDirtyMarks : public KorvaClapEditorOpen, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        host.serve_callbacks = GetParam();
        KorvaClapEditorOpen::SetUp();
    }
};

TEST_P (KorvaClapDirtyMarks, MarkTheProjectDirtyWhenTheWindowsRememberSomethingNewAndOnlyThen)
{
    // Waits for the marks expected, then a little longer for any extra one.
    const auto dirty_after = [&] (const char* what, int expected) {
        pump_until ([&] { return host.dirty_marks >= expected; });
        host.pump (std::chrono::milliseconds (200));
        EXPECT_EQ (host.dirty_marks, expected) << what;
    };
    const auto [width, height] = size();
    dirty_after ("opening the editor", 0);

    // The host sizes the editor on its own (as when it opens its window at
    // the size it saved, or fits its frame): no change of the project.
    uint32_t w = width + 80, h = height + 60;
    ASSERT_TRUE (gui->adjust_size (get(), &w, &h));
    ASSERT_TRUE (gui->set_size (get(), w, h));
    dirty_after ("a size the host sets", 0);

    // The user drags the host window's edge (a mouse button held, away from
    // the editor): its height is remembered once; the same size again
    // remembers nothing new.
    pointer.move_to (1275, 1019);
    pointer.press();
    w = width + 160, h = height + 120;
    ASSERT_TRUE (gui->adjust_size (get(), &w, &h));
    ASSERT_TRUE (gui->set_size (get(), w, h));
    dirty_after ("a resize by hand", 1);
    ASSERT_TRUE (gui->set_size (get(), w, h));
    dirty_after ("the same size again", 1);
    pointer.release();

    // Parameter changes are the host's own business.
    test_host::event_list in, out;
    in.add_param_value (id_named ("Hue"), 0.25);
    params->flush (get(), in.input(), out.output());
    dirty_after ("a parameter change", 1);

    // Opening the settings window is remembered, its placement by the editor is not.
    const auto opened = open_settings_window (pointer);
    ASSERT_TRUE (opened);
    host.pump (std::chrono::milliseconds (1000));
    dirty_after ("opening the settings window", 2);

    // The user moves it. Moves count once the placement is over (about a
    // second of ticks after opening, which a busy machine stretches): it is
    // moved to a new place until its position is remembered, once.
    int x = opened->x;
    for (int step = 1; step <= 30 && host.dirty_marks <= 2; ++step)
    {
        x = opened->x + 8 * step;
        ASSERT_TRUE (pointer.move_window ("Korva Settings", x, opened->y));
        for (int i = 0; i < 10 && host.dirty_marks <= 2; ++i)
            host.pump (std::chrono::milliseconds (50));
    }
    dirty_after ("moving the settings window", 3);
    ASSERT_TRUE (pointer.move_window ("Korva Settings", x, opened->y));
    dirty_after ("the same place again", 3);

    // A click on the scope, beside the settings window, closes it.
    click_at (pointer, 10, 10);
    ASSERT_TRUE (pump_until ([&] { return ! settings_window (pointer); }));
    dirty_after ("closing the settings window", 4);

    // The editor closes and opens again as it was: nothing new to remember.
    gui->destroy (get());
    dirty_after ("closing the editor", 4);
    open_editor (parent);
    ASSERT_FALSE (HasFatalFailure());
    host.pump (std::chrono::milliseconds (500));
    dirty_after ("opening the editor again", 4);
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
}

INSTANTIATE_TEST_SUITE_P (Hosts, KorvaClapDirtyMarks, testing::Values (true, false), [] (const auto& info) {
    return info.param ? std::string ("calling_back") : std::string ("never_calling_back");
});

/** The same with a host that offers parameter menus under the id given. */
class KorvaClapGuiMenus : public KorvaClapEditorOpen, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        host.context_menu_id = GetParam();
        KorvaClapEditorOpen::SetUp();
    }
};

TEST_P (KorvaClapGuiMenus, ARightClickOnAParametersRowAsksTheHostForItsMenuThereAndChangesNothing)
{
    const auto opened = open_settings_window (pointer);
    ASSERT_TRUE (opened);
    const auto before = save();

    // Rows: XY, Time, Scale, Hold (a toggle), ...
    struct row_case { const char* name; int row; };
    for (const auto& c : { row_case { "Scale", 2 }, row_case { "Hold", 3 } })
    {
        SCOPED_TRACE (c.name);
        host.menu_popups.clear();
        const int x = opened->centre_x() + 30, y = opened->y + c.row * 24 + 10;
        click_at (pointer, x, y, 3);
        ASSERT_TRUE (pump_until ([&] { return ! host.menu_popups.empty(); })) << "the host is asked for its menu";
        ASSERT_EQ (host.menu_popups.size(), 1u);
        const auto& popup = host.menu_popups.front();
        EXPECT_EQ (popup.target.kind, korva::clap::context_menu_target_param);
        EXPECT_EQ (popup.target.id, id_named (c.name));
        // At the pointer, relative to the editor's window, which lies at the
        // top left of the host's window at the top left of the display.
        EXPECT_NEAR (popup.x, x, 1);
        EXPECT_NEAR (popup.y, y, 1);
    }

    host.pump (std::chrono::milliseconds (200));
    EXPECT_EQ (save(), before) << "no value changed, the toggle did not flip";
    test_host::event_list out;
    params->flush (get(), nullptr, out.output());
    EXPECT_EQ (out.size(), 0u) << "no gesture reached the host";
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
}

INSTANTIATE_TEST_SUITE_P (Ids, KorvaClapGuiMenus, testing::Values ("clap.context-menu/1", "clap.context-menu.draft/0"),
                          [] (const auto& info) { return info.index == 0 ? std::string ("final") : std::string ("draft"); });
} // namespace
