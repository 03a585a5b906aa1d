/*
 * Copies the viewport's pixels into a juce::Image and runs the message loop in 10 ms slices until
 * a condition holds or time runs out.
 */
#include "frame_support.h"

#include "support/test_time.h"

#include <juce_opengl/juce_opengl.h>

#include <vector>

using namespace juce::gl;

juce::Image read_back_viewport()
{
    GLint viewport[4] {};
    glGetIntegerv (GL_VIEWPORT, viewport);
    const int w = viewport[2], h = viewport[3];
    std::vector<juce::uint8> rgba ((size_t) (w * h * 4));
    glPixelStorei (GL_PACK_ALIGNMENT, 1);
    glReadPixels (0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    // GL hands rows over bottom row first.
    juce::Image image (juce::Image::RGB, w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Image row y comes from buffer row h - 1 - y: with h = 30, y = 0 reads row 29, the
            // last one GL delivered.
            const auto* p = &rgba[(size_t) (((h - 1 - y) * w + x) * 4)];
            image.setPixelAt (x, y, juce::Colour (p[0], p[1], p[2]));
        }
    return image;
}

bool run_message_loop_until (const std::function<bool()>& done, double seconds)
{
    return korva_test::wait_until (done, [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (10); },
                                   seconds);
}
