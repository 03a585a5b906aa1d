// A click that reached the process while another call on the same display
// connection was waiting for the X server's reply. Xlib reads everything
// that arrived before that reply off the socket into its own queue, so the
// socket falls quiet; JUCE's event loop only looks at the display when the
// socket wakes it. The render thread's buffer swaps and the windows' own
// queries of the server make such round trips all the time, so now and then
// a click or a release would wait there until the pointer moved again, and
// an unmoved pointer's release never came: a drag that did not end.

// gtest first: the X headers that JUCE is asked for define names (None,
// Bool) that gtest's own headers use.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "settings_fixture.h"
#include "support/test_time.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace
{
class WaitingInput : public settings_fixture
{
protected:
    void SetUp() override
    {
        settings_fixture::SetUp();
        pointer = XOpenDisplay (nullptr);
    }

    void TearDown() override
    {
        if (pointer != nullptr)
            XCloseDisplay (pointer);
        settings_fixture::TearDown();
    }

    /** The real pointer's button, pressed and released where it stands. */
    void click_here()
    {
        XTestFakeButtonEvent (pointer, 1, True, 0);
        XTestFakeButtonEvent (pointer, 1, False, 0);
        XSync (pointer, False);
    }

    /** Makes a round trip on JUCE's connection, as its render thread or a
        window query would; returns how many events it left in Xlib's queue. */
    static int round_trip_on_juces_display()
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        auto* display = juce::XWindowSystem::getInstance()->getDisplay();
        auto* x = juce::X11Symbols::getInstance();
        x->xSync (display, False);
        return x->xEventsQueued (display, QueuedAlready);
    }

    ::Display* pointer = nullptr;
};

TEST_F (WaitingInput, AClickThatAnotherRoundTripReadOffTheSocketIsStillAnswered)
{
    ASSERT_NE (pointer, nullptr);
    int base = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE (XTestQueryExtension (pointer, &base, &error, &major, &minor));

    auto& w = open_settings();
    auto& xy = param ("xy");
    gesture_counter gestures;
    xy.addListener (&gestures);
    // The editor places the window at its next tick; then it is put
    // somewhere known, and the pointer goes there once the server shows it.
    editor->timerCallback();
    w.setTopLeftPosition (300, 200);
    int x = 0, y = 0;
    ASSERT_TRUE (run_until ([&] {
        ::Window child = 0;
        XTranslateCoordinates (pointer, (::Window) w.getPeer()->getNativeHandle(), DefaultRootWindow (pointer), 0,
                               0, &x, &y, &child);
        return x == 300 && y == 200;
    }, 5.0)) << "the window stands at " << x << "," << y;
    // The first row, the XY toggle, flips at the press.
    XTestFakeMotionEvent (pointer, DefaultScreen (pointer), x + 100, y + 12, 0);
    XSync (pointer, False);
    ASSERT_TRUE (run_until ([&] { return w.isMouseOver (true); })) << "the window saw the pointer arrive";

    // Left to chance, a click waited anywhere from a tick to seconds (seen: 10
    // ms to 3 s, half of them over a second), and a release with the pointer
    // left still never came; answered at the next tick, well under a second.
    // The two-second deadline (longer in a slower build) leaves a busy
    // machine room and still tells the two apart.
    for (int round = 0; round < 12; ++round)
    {
        const float before = xy.getValue();
        click_here();
        // The server has sent the press and release; once they have reached
        // JUCE's socket, a round trip takes them off it into Xlib's queue
        // (the message loop does not run meanwhile, so nothing else reads them).
        int queued = 0;
        korva_test::wait_until ([&] { return (queued = round_trip_on_juces_display()) >= 2; },
                                [] { std::this_thread::sleep_for (std::chrono::milliseconds (5)); }, 10.0);
        ASSERT_GE (queued, 2) << "the press and release wait in Xlib's queue";

        EXPECT_TRUE (run_until ([&] { return xy.getValue() != before; }, 2.0))
            << "round " << round << ": the click was not answered by the next ticks";
        // The release, read off with the press, ends the gesture.
        EXPECT_TRUE (run_until ([&] { return gestures.ended == round + 1; }, 2.0))
            << "round " << round << ": the release was not answered by the next ticks";
    }
    EXPECT_EQ (gestures.begun, 12);
    xy.removeListener (&gestures);
}
} // namespace
