// Korva's editor inside a Win32 window of the test host: offered for
// CLAP_WINDOW_API_WIN32 only, embedded as a child of the host's window,
// sized by the host's scale, resized by the host, and drawing. Its settings
// window belongs to the host's window; an editor that cannot be seen stops
// drawing and takes the settings window away until it is seen again.
//
// The picture itself is OpenGL, which wine draws outside the Win32 window's
// own pixels; the test that shows the editor prints where it is and waits
// while the runner (tests/windows/wine-clap-host) reads the picture back from
// the display and says it is done by creating the file KORVA_PICTURE_DONE.

#include "import_watch_win32.h"
#include "korva_clap_fixture.h"

#include <clap/ext/gui.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <functional>
#include <ostream>

namespace
{
/** A top-level window of the host's own, for the editor to live in. */
class host_window
{
public:
    host_window (int width, int height)
    {
        WNDCLASSW wc {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW (nullptr);
        wc.lpszClassName = L"KorvaTestHostWindow";
        wc.hbrBackground = CreateSolidBrush (RGB (255, 0, 255));
        RegisterClassW (&wc);
        RECT r { 0, 0, width, height };
        AdjustWindowRect (&r, WS_OVERLAPPEDWINDOW, FALSE);
        hwnd = CreateWindowW (L"KorvaTestHostWindow", L"Korva test host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              40, 40, r.right - r.left, r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
        ShowWindow (hwnd, SW_SHOW);
    }

    ~host_window() { DestroyWindow (hwnd); }

    HWND get() const { return hwnd; }

    /** The first child window the plug-in put into this one. */
    HWND child() const { return GetWindow (hwnd, GW_CHILD); }

private:
    HWND hwnd = nullptr;
};

class KorvaClapWin32Gui : public KorvaClap
{
protected:
    void SetUp() override
    {
        KorvaClap::SetUp();
        if (HasFatalFailure())
            return;
        host.plugin = get();
        gui = plugin->ext<clap_plugin_gui> (CLAP_EXT_GUI);
        ASSERT_NE (gui, nullptr);
    }

    void TearDown() override { host.plugin = nullptr; }

    std::pair<uint32_t, uint32_t> size() const
    {
        uint32_t w = 0, h = 0;
        EXPECT_TRUE (gui->get_size (get(), &w, &h));
        return { w, h };
    }

    const clap_plugin_gui* gui = nullptr;
};

TEST_F (KorvaClapWin32Gui, OffersAnEmbeddedWin32WindowOnly)
{
    EXPECT_TRUE (gui->is_api_supported (get(), CLAP_WINDOW_API_WIN32, false));
    EXPECT_FALSE (gui->is_api_supported (get(), CLAP_WINDOW_API_WIN32, true));
    EXPECT_FALSE (gui->is_api_supported (get(), CLAP_WINDOW_API_X11, false));
    const char* api = nullptr;
    bool floating = true;
    ASSERT_TRUE (gui->get_preferred_api (get(), &api, &floating));
    EXPECT_STREQ (api, CLAP_WINDOW_API_WIN32);
    EXPECT_FALSE (floating);
    EXPECT_FALSE (gui->create (get(), CLAP_WINDOW_API_X11, false));
    EXPECT_FALSE (gui->create (get(), CLAP_WINDOW_API_WIN32, true));
}

TEST_F (KorvaClapWin32Gui, HostScaleSetsThePhysicalSize)
{
    ASSERT_TRUE (gui->create (get(), CLAP_WINDOW_API_WIN32, false));
    ASSERT_TRUE (gui->set_scale (get(), 1.0));
    const auto one = size();
    EXPECT_GT (one.first, 100u);
    EXPECT_NEAR ((double) one.first / (double) one.second, 533.0 / 421.0, 0.01) << "4:3 display and the strip";
    ASSERT_TRUE (gui->set_scale (get(), 1.5));
    const auto larger = size();
    EXPECT_NEAR (larger.first, 1.5 * one.first, 1.0);
    EXPECT_NEAR (larger.second, 1.5 * one.second, 1.0);
    EXPECT_FALSE (gui->set_scale (get(), 0.0));
    ASSERT_TRUE (gui->set_scale (get(), 1.0));
    EXPECT_EQ (size(), one);
    gui->destroy (get());
}

TEST_F (KorvaClapWin32Gui, EmbedsInTheHostsWindowResizesAndDraws)
{
    ASSERT_TRUE (gui->create (get(), CLAP_WINDOW_API_WIN32, false));
    ASSERT_TRUE (gui->set_scale (get(), 1.0));
    const auto [width, height] = size();
    host_window parent ((int) width, (int) height);
    ASSERT_NE (parent.get(), nullptr);

    clap_window window { CLAP_WINDOW_API_WIN32, {} };
    window.win32 = parent.get();
    ASSERT_TRUE (gui->set_parent (get(), &window));
    ASSERT_TRUE (gui->show (get()));

    // The editor is a child of the host's window, of the size it reported.
    RECT area {};
    const auto client_size = [&] (HWND w) {
        GetClientRect (w, &area);
        return std::make_pair ((uint32_t) area.right, (uint32_t) area.bottom);
    };
    pump_until (host, [&] { return parent.child() != nullptr && IsWindowVisible (parent.child()); });
    const HWND editor = parent.child();
    ASSERT_NE (editor, nullptr) << "nothing was embedded in the host's window";
    GetClientRect (editor, &area);
    EXPECT_EQ (std::make_pair ((uint32_t) area.right, (uint32_t) area.bottom), std::make_pair (width, height));
    EXPECT_TRUE (IsWindowVisible (editor));

    // The host makes it larger, as a user dragging the host's window would.
    uint32_t w = width * 3 / 2, h = height * 3 / 2;
    ASSERT_TRUE (gui->adjust_size (get(), &w, &h));
    EXPECT_TRUE (gui->set_size (get(), w, h));
    pump_until (host, [&] { return client_size (editor) == std::make_pair (w, h); });
    GetClientRect (editor, &area);
    EXPECT_EQ (std::make_pair ((uint32_t) area.right, (uint32_t) area.bottom), std::make_pair (w, h));
    EXPECT_TRUE (gui->set_size (get(), width, height));

    // Frames come while the host's loop runs; the runner reads the picture
    // back until it shows the scope and says when it is done.
    std::printf ("KORVA EDITOR SHOWN %ux%u\n", width, height);
    std::fflush (stdout);
    if (const char* done = std::getenv ("KORVA_PICTURE_DONE"))
        EXPECT_TRUE (pump_until (host, [&] { return std::filesystem::exists (done); }, 60.0))
            << "the runner did not read the picture";

    EXPECT_TRUE (gui->hide (get()));
    gui->destroy (get());
    EXPECT_TRUE (pump_until (host, [&] { return parent.child() == nullptr; })) << "the editor's window is gone with the editor";
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
}

/** The editor open in the host's window with its settings window, opened by
    a click on the scope; what Korva.clap draws and how often its windows
    look at themselves are counted (import_watch). */
class KorvaClapWin32Settings : public KorvaClapWin32Gui
{
protected:
    void SetUp() override
    {
        KorvaClapWin32Gui::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE (import_watch::watch (L"Korva.clap")) << "Korva.clap imports SwapBuffers and IsWindowVisible";
        ASSERT_TRUE (gui->create (get(), CLAP_WINDOW_API_WIN32, false));
        ASSERT_TRUE (gui->set_scale (get(), 1.0));
        std::tie (width, height) = size();
        parent = std::make_unique<host_window> ((int) width, (int) height);
        clap_window window { CLAP_WINDOW_API_WIN32, {} };
        window.win32 = parent->get();
        ASSERT_TRUE (gui->set_parent (get(), &window));
        ASSERT_TRUE (gui->show (get()));
        ASSERT_TRUE (pump_until (host, [&] { return editor_frames() > 0; })) << "the editor draws no frame";
        editor = parent->child();
        ASSERT_NE (editor, nullptr);

        // A left click on the scope, as the window system delivers it.
        const auto at = MAKELPARAM (width / 2, height / 3);
        PostMessageW (editor, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW (editor, WM_LBUTTONUP, 0, at);
        ASSERT_TRUE (pump_until (host, [&] {
            settings = FindWindowW (nullptr, L"Korva Settings");
            return settings != nullptr && IsWindowVisible (settings) && settings_frames() > 0;
        })) << "a click on the scope opens \"Korva Settings\", drawing";
    }

    void TearDown() override
    {
        if (gui != nullptr && parent != nullptr)
            gui->destroy (get());
        parent.reset();
        KorvaClapWin32Gui::TearDown();
    }

    int editor_frames() const { return import_watch::frames_in (parent->get()); }
    int settings_frames() const { return import_watch::frames_in (settings); }
    /** The editor's ticks: it looks at its own window once in each. */
    int editor_ticks() const { return import_watch::visibility_checks_of (editor); }

    uint32_t width = 0, height = 0;
    std::unique_ptr<host_window> parent;
    HWND editor = nullptr, settings = nullptr;
};

TEST_F (KorvaClapWin32Settings, TheSettingsWindowBelongsToTheHostsWindow)
{
    // Owned by the host's top-level window: above it, minimised with it, and
    // without a taskbar button of its own (no WS_EX_APPWINDOW on an owned
    // window).
    EXPECT_EQ (GetWindow (settings, GW_OWNER), parent->get());
    EXPECT_EQ (GetWindowLongPtrW (settings, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0) << "a taskbar button of its own";
    EXPECT_EQ (GetWindowLongPtrW (settings, GWL_STYLE) & WS_CHILD, 0) << "a window of its own, not inside the host's";
    EXPECT_TRUE (IsWindowVisible (settings));
    EXPECT_GT (settings_frames(), 0);

    // Closed and opened again, it belongs to the host's window again.
    PostMessageW (settings, WM_CLOSE, 0, 0);
    ASSERT_TRUE (pump_until (host, [&] { return ! IsWindow (settings); })) << "the settings window did not close";
    const auto at = MAKELPARAM (width / 2, height / 3);
    PostMessageW (editor, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW (editor, WM_LBUTTONUP, 0, at);
    HWND again = nullptr;
    ASSERT_TRUE (pump_until (host, [&] { return (again = FindWindowW (nullptr, L"Korva Settings")) != nullptr; }));
    EXPECT_EQ (GetWindow (again, GW_OWNER), parent->get());
    EXPECT_EQ (GetWindowLongPtrW (again, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
}

/** A way for the host to take the editor out of sight, and to bring it
    back. (The editor's own window hidden is left out: the editor then
    stops its visibility checks, which are what counts its ticks here.) */
struct unseen_case
{
    const char* name;
    std::function<void (HWND host_window, HWND editor)> hide, show;
};

std::ostream& operator<< (std::ostream& out, const unseen_case& c) { return out << c.name; }

class EachWayTheEditorIsNotSeen : public KorvaClapWin32Settings, public testing::WithParamInterface<unseen_case>
{
};

TEST_P (EachWayTheEditorIsNotSeen, StopsFramesAndHidesTheSettingsWindowUntilSeenAgain)
{
    const auto& way = GetParam();
    RECT settings_place {};
    GetWindowRect (settings, &settings_place);

    way.hide (parent->get(), editor);
    ASSERT_TRUE (pump_until (host, [&] { return ! IsWindowVisible (settings); })) << "the settings window stayed";
    ASSERT_TRUE (IsWindow (settings)) << "hidden, not closed";

    // A frame asked for just before the change may still come; after that,
    // ticks pass without one.
    const int ticks = editor_ticks();
    ASSERT_TRUE (pump_until (host, [&] { return editor_ticks() >= ticks + 2; })) << "the editor stopped ticking";
    const int frames = editor_frames(), settings_frames_hidden = settings_frames();
    const int later = editor_ticks();
    ASSERT_TRUE (pump_until (host, [&] { return editor_ticks() >= later + 10; })) << "the editor stopped ticking";
    EXPECT_EQ (editor_frames(), frames) << "frames drawn while not seen";
    EXPECT_EQ (settings_frames(), settings_frames_hidden) << "the hidden settings window drew";

    way.show (parent->get(), editor);
    EXPECT_TRUE (pump_until (host, [&] { return editor_frames() > frames; })) << "no frame once seen again";
    ASSERT_TRUE (pump_until (host, [&] { return IsWindowVisible (settings) != FALSE; }))
        << "the settings window did not come back";
    EXPECT_TRUE (pump_until (host, [&] { return settings_frames() > settings_frames_hidden; }))
        << "the settings window does not draw again";
    RECT place {};
    GetWindowRect (settings, &place);
    EXPECT_TRUE (EqualRect (&place, &settings_place)) << "not where it was";
    EXPECT_EQ (GetWindow (settings, GW_OWNER), parent->get());
}

INSTANTIATE_TEST_SUITE_P (
    Ways, EachWayTheEditorIsNotSeen,
    testing::Values (
        unseen_case { "HostWindowHidden",
                      [] (HWND h, HWND) { ShowWindow (h, SW_HIDE); },
                      [] (HWND h, HWND) { ShowWindow (h, SW_SHOW); } },
        unseen_case { "HostWindowMinimised",
                      [] (HWND h, HWND) { ShowWindow (h, SW_MINIMIZE); },
                      [] (HWND h, HWND) { ShowWindow (h, SW_RESTORE); } }),
    [] (const testing::TestParamInfo<unseen_case>& row) { return std::string (row.param.name); });
} // namespace
