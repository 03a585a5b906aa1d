// Korva's settings window where a host's windows nest the editor: the host
// embeds it in a frame inside its top-level window. A settings window that
// was open comes back with the editor centred on it, where the screen shows
// the editor, and belongs to the host's top-level window; another editor of
// the host's elsewhere on the screen makes no difference.

#include "korva_clap_fixture.h"

#include "x_pointer.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{
/** A host's top-level window with a frame inside it, as toolkits nest the
    window that holds an editor. */
class nested_host_window
{
public:
    nested_host_window (int x, int y, int width, int height, int frame_x, int frame_y)
        : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            return;
        top = XCreateSimpleWindow (display, DefaultRootWindow (display), x, y, (unsigned) width, (unsigned) height, 0,
                                   0, 0x404040);
        frame = XCreateSimpleWindow (display, top, frame_x, frame_y, (unsigned) (width - frame_x),
                                     (unsigned) (height - frame_y), 0, 0, 0x808080);
        XMapWindow (display, frame);
        XMapWindow (display, top);
        XSync (display, False);
    }

    ~nested_host_window()
    {
        if (display == nullptr)
            return;
        XDestroyWindow (display, top);
        XCloseDisplay (display);
    }

    bool ok() const { return display != nullptr; }
    Window top_level() const { return top; }
    Window holder() const { return frame; }

    /** Where the frame's top-left corner is on the screen. */
    std::pair<int, int> holder_on_screen() const
    {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates (display, frame, DefaultRootWindow (display), 0, 0, &x, &y, &child);
        return { x, y };
    }

private:
    Display* display = nullptr;
    Window top = 0, frame = 0;
};

class KorvaClapSettingsWindow : public KorvaClapWithEditor
{
protected:
    bool pump_until (const std::function<bool()>& done) { return ::pump_until (host, done); }
};

TEST_F (KorvaClapSettingsWindow, ComesBackCentredOnTheEditorAndBelongingToTheHostsWindow)
{
    x_pointer screen;
    ASSERT_TRUE (screen.ok());
    // The pointer rests away from every window (entering one tells its
    // editor where that one is).
    screen.move_to (1279, 1023);

    // Another instance's editor, in a window of the host's at the top left.
    test_host::host other_host;
    test_host::instance other (module, other_host, korva_id);
    ASSERT_TRUE (other);
    const auto* other_gui = other.ext<clap_plugin_gui> (CLAP_EXT_GUI);
    nested_host_window other_window (0, 0, 600, 500, 0, 0);
    ASSERT_TRUE (other_gui->create (other.get(), CLAP_WINDOW_API_X11, false));
    const std::unique_ptr<const clap_plugin_gui, std::function<void (const clap_plugin_gui*)>> other_goes_first (
        other_gui, [&] (const clap_plugin_gui* g) { g->destroy (other.get()); });
    clap_window other_parent { CLAP_WINDOW_API_X11, {} };
    other_parent.x11 = other_window.holder();
    ASSERT_TRUE (other_gui->set_parent (other.get(), &other_parent));
    ASSERT_TRUE (other_gui->show (other.get()));
    other_host.pump (std::chrono::milliseconds (300));

    // This instance's editor in a frame of a window further in, with the
    // settings window open when its state was saved.
    nested_host_window host_window (150, 120, 900, 700, 37, 23);
    ASSERT_TRUE (host_window.ok());
    const std::unique_ptr<const clap_plugin_gui, std::function<void (const clap_plugin_gui*)>> editor_goes_first (
        gui, [this] (const clap_plugin_gui* g) { g->destroy (get()); });
    test_host::in_stream stream (blob_of (fresh_state_text (default_program_text, true)));
    ASSERT_TRUE (state->load (get(), &stream.clap));
    ASSERT_TRUE (gui->create (get(), CLAP_WINDOW_API_X11, false));
    ASSERT_TRUE (gui->set_scale (get(), 1.0));
    clap_window window { CLAP_WINDOW_API_X11, {} };
    window.x11 = host_window.holder();
    ASSERT_TRUE (gui->set_parent (get(), &window));
    uint32_t width = 0, height = 0;
    ASSERT_TRUE (gui->get_size (get(), &width, &height));
    ASSERT_TRUE (gui->show (get()));

    // The window comes back at the editor's first tick and is placed at the
    // next one. Meanwhile the pointer passes over the other editor (where
    // neither this host's window nor the new settings window covers it).
    const auto settings_window = [&] { return screen.find_window ("Korva Settings"); };
    ASSERT_TRUE (korva_test::wait_until ([&] { return settings_window().has_value(); },
                                         [&] { host.pump (std::chrono::milliseconds (1)); }, 20.0))
        << "the settings window comes back";
    screen.move_to (400, 60);

    const auto [editor_x, editor_y] = host_window.holder_on_screen();
    ASSERT_EQ (editor_x, 150 + 37);
    const int centre_x = editor_x + (int) width / 2, centre_y = editor_y + (int) height / 2;
    const auto centred = [&] {
        const auto w = settings_window();
        return w && std::abs (w->centre_x() - centre_x) <= 1 && std::abs (w->centre_y() - centre_y) <= 1;
    };
    EXPECT_TRUE (pump_until (centred)) << "centred at " << settings_window()->centre_x() << ", "
                                       << settings_window()->centre_y() << " instead of " << centre_x << ", " << centre_y;
    EXPECT_EQ (screen.transient_for (settings_window()->id), host_window.top_level())
        << "the settings window belongs to the host's top-level window";
    EXPECT_EQ (host.wrong_thread_calls.load(), 0);
    EXPECT_EQ (other_host.wrong_thread_calls.load(), 0);
}
} // namespace
