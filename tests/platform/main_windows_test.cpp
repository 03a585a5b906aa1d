// The main windows of other instances of the program, found on the X server:
// windows another process marked, wherever a window manager nests them, and
// only while they are shown; this process's own marked window is not among
// them.

#include "support/test_time.h"
#include "window_relations.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <unistd.h>

namespace
{
class OtherMainWindows : public testing::Test
{
protected:
    void SetUp() override
    {
        display = XOpenDisplay (nullptr);
        ASSERT_NE (display, nullptr);
    }

    void TearDown() override
    {
        for (auto w : made)
            XDestroyWindow (display, w);
        XCloseDisplay (display);
    }

    /** A window of this size at this place inside `parent` (the root if 0),
        mapped. */
    ::Window make (int x, int y, int width, int height, ::Window parent = 0)
    {
        const auto w = XCreateSimpleWindow (display, parent != 0 ? parent : DefaultRootWindow (display), x, y,
                                            (unsigned) width, (unsigned) height, 0, 0, 0);
        XMapWindow (display, w);
        made.insert (made.begin(), w); // children go before their parents
        return w;
    }

    /** Marks a window as another process's main window, as that process's
        mark_main_window does. */
    void mark (::Window w, long pid)
    {
        const auto atom = XInternAtom (display, "_KORVA_MAIN_WINDOW", False);
        XChangeProperty (display, w, atom, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*> (&pid), 1);
        XSync (display, False);
    }

    static bool listed (juce::Rectangle<int> area)
    {
        const auto all = korva::other_main_windows();
        return std::find (all.begin(), all.end(), area) != all.end();
    }

    ::Display* display = nullptr;
    std::vector<::Window> made;
    const long other_process = (long) getppid();
};

TEST_F (OtherMainWindows, AreFoundWhereTheyAreOnTheScreenWhileShown)
{
    // One on the root, one in a window manager's frame inside a frame.
    const auto plain = make (210, 120, 300, 200);
    mark (plain, other_process);
    const auto outer = make (600, 300, 400, 300);
    const auto inner = make (5, 20, 390, 275, outer);
    const auto framed = make (3, 4, 350, 250, inner);
    mark (framed, other_process);
    // Unmarked windows are not main windows.
    make (40, 40, 100, 100);

    EXPECT_TRUE (listed ({ 210, 120, 300, 200 }));
    EXPECT_TRUE (listed ({ 608, 324, 350, 250 })) << "the nested window at its place on the screen";
    EXPECT_FALSE (listed ({ 40, 40, 100, 100 }));

    // Hidden, it is not where a new window would cover it.
    XUnmapWindow (display, plain);
    XSync (display, False);
    EXPECT_FALSE (listed ({ 210, 120, 300, 200 }));
    XUnmapWindow (display, outer);
    XSync (display, False);
    EXPECT_FALSE (listed ({ 608, 324, 350, 250 })) << "its frame is unmapped";
}

TEST_F (OtherMainWindows, LeaveOutThisProcesssOwnWindow)
{
    juce::Component window;
    window.setBounds (150, 170, 320, 240);
    window.addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
    window.setVisible (true);
    korva::mark_main_window (window);
    const auto foreign = make (150, 170, 320, 240);
    mark (foreign, other_process);

    // Both at the same place, both shown: the other process's window is
    // listed, this process's is not.
    const auto own_window_id = (::Window) window.getPeer()->getNativeHandle();
    XWindowAttributes attributes {};
    ASSERT_TRUE (korva_test::wait_until (
        [&] { return XGetWindowAttributes (display, own_window_id, &attributes) && attributes.map_state == IsViewable; },
        [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }, 20.0));
    const auto all = korva::other_main_windows();
    EXPECT_EQ (std::count (all.begin(), all.end(), juce::Rectangle<int> (150, 170, 320, 240)), 1);

    XUnmapWindow (display, foreign);
    XSync (display, False);
    EXPECT_FALSE (listed ({ 150, 170, 320, 240 })) << "this process's own window listed";
}
} // namespace
