/*
 * Creates the processor and the window on demand, waits for frames by running the message loop,
 * and writes the captured images to disk at teardown. Frames arrive while the test thread sits in
 * that loop, so each wait polls the window's frame counter from there. The window is built on a
 * reference to the processor, which therefore has to outlive it.
 */
#include "gl_fixture.h"
#include "frame_support.h"

void gl_fixture::TearDown()
{
    // The window goes first because it holds the processor it was constructed with.
    close_window();
    dsp.reset();

    // KORVA_GL_KEEP_FRAMES=1 keeps the frames of passing tests too.
    if (! HasFailure() && juce::SystemStats::getEnvironmentVariable ("KORVA_GL_KEEP_FRAMES", {}) != "1")
        return;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = juce::File (KORVA_GL_FAILURE_FOLDER);
    folder.createDirectory();
    const auto name = (juce::String (info->test_suite_name()) + "." + info->name()).replaceCharacters ("/", "_");
    for (int i = 0; i < captured.size(); ++i)
    {
        const auto file = folder.getChildFile (name + "-" + juce::String (i) + ".png");
        // A FileOutputStream appends to an existing file, so a PNG left by an earlier run would
        // otherwise stay in front of the new one.
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (captured[i], out);
        std::cout << "frame written to " << file.getFullPathName() << std::endl;
    }
}

void gl_fixture::store_settings (const juce::StringPairArray& values)
{
    home.write_settings (values);
}

KorvaAudioProcessor& gl_fixture::processor()
{
    // Built on first use, which leaves a test time to call store_settings() beforehand.
    if (dsp == nullptr)
        dsp = std::make_unique<KorvaAudioProcessor>();
    return *dsp;
}

gl_test_window& gl_fixture::make_window (const gl_test_options& options)
{
    window = std::make_unique<gl_test_window> (processor(), options);
    return *window;
}

gl_test_window& gl_fixture::open_window (const gl_test_options& options, std::vector<text_item> texts)
{
    auto& w = make_window (options);
    // Set before the window is shown, so the first frame already draws them.
    w.set_texts (std::move (texts));
    w.addToDesktop (0);
    w.setVisible (true);
    EXPECT_TRUE (wait_frames (1)) << "no frame was drawn";
    return w;
}

void gl_fixture::close_window()
{
    // A warning box left open would outlive the window; dismiss it first.
    for (int i = juce::Desktop::getInstance().getNumComponents(); --i >= 0;)
        if (auto* box = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)))
            box->exitModalState (0);
    window.reset();
    // The condition never holds, so this simply runs the loop for the whole time and lets messages
    // still queued arrive.
    run_until ([] { return false; }, 0.05);
}

bool gl_fixture::run_until (const std::function<bool()>& done, double seconds)
{
    return run_message_loop_until (done, seconds);
}

bool gl_fixture::wait_frames (int count)
{
    // Counted from the frames already drawn: after 7 frames, a count of 2 waits for the 9th.
    const auto target = window->frames() + count;
    if (window->options.ticking)
        return run_until ([&] { return window->frames() >= target; });

    // Without the tick nothing asks for frames: ask without scrolling the banner.
    return run_until ([&]
    {
        window->context.triggerRepaint();
        return window->frames() >= target;
    });
}

juce::Image gl_fixture::capture()
{
    auto image = window->last_frame();
    captured.add (image);
    return image;
}
