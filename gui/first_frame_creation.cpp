#include "first_frame_creation.h"

first_frame_creation::first_frame_creation (juce::OpenGLRenderer& window_) : window (window_)
{
}

void first_frame_creation::newOpenGLContextCreated()
{
    announced.store (true);
}

void first_frame_creation::renderOpenGL()
{
    // Frames come only with the message-thread lock held; a frame without it
    // would race the message thread again.
    jassert (juce::MessageManager::existsAndIsLockedByCurrentThread());

    if (announced.exchange (false))
    {
        window.newOpenGLContextCreated();
        created.store (true);
    }
    window.renderOpenGL();
}

void first_frame_creation::openGLContextClosing()
{
    announced.store (false);
    if (created.exchange (false))
        window.openGLContextClosing();
}
