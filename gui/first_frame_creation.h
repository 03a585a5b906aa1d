#pragma once
// Stands between a window's OpenGL context and the window as its renderer.
// JUCE announces a new context on its render thread before it takes the
// message-thread lock, while the window's resizing and layout run on the
// message thread and walk the same registries of GL objects and read the
// same sizes that creation fills and reads. This renderer holds the
// announcement back and passes it on at the start of the context's first
// frame: JUCE draws every frame holding the message-thread lock (component
// painting stays enabled), so the window's newOpenGLContextCreated runs
// under that lock like its renderOpenGL.

#include <juce_opengl/juce_opengl.h>

#include <atomic>

class first_frame_creation : public juce::OpenGLRenderer
{
public:
    explicit first_frame_creation (juce::OpenGLRenderer& window);

    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    /** Passed on only when the window was told of the context. */
    void openGLContextClosing() override;

private:
    juce::OpenGLRenderer& window;
    std::atomic<bool> announced { false };
    std::atomic<bool> created { false };
};
