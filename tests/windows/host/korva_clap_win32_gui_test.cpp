// Korva's editor inside a Win32 window of the test host: offered for
// CLAP_WINDOW_API_WIN32 only, embedded as a child of the host's window,
// sized by the host's scale, resized by the host, and drawing.
//
// The picture itself is OpenGL, which wine draws outside the Win32 window's
// own pixels; the test that shows the editor prints where it is and waits
// while the runner (tests/windows/wine-clap-host) reads the picture back from
// the display and says it is done by creating the file KORVA_PICTURE_DONE.

#include "korva_clap_fixture.h"

#include <clap/ext/gui.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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
} // namespace
