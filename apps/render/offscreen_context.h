#pragma once
// An OpenGL 3.2 core context that shows nothing: on Linux EGL on Mesa's
// surfaceless platform, with no window and no display server
// (offscreen_context_linux.cpp); on Windows WGL on a hidden window
// (offscreen_context_win32.cpp). Everything is drawn into framebuffer objects.
// The context is current on the thread that made it until it is destroyed;
// JUCE's GL entry points (juce::gl) are loaded for it.

#include <string>

namespace korva_render
{
class offscreen_context
{
public:
    offscreen_context() = default;
    ~offscreen_context();
    offscreen_context (const offscreen_context&) = delete;
    offscreen_context& operator= (const offscreen_context&) = delete;

    /** Makes the context and makes it current; on failure says why. */
    bool create (std::string& error);
    /** What the driver calls itself (GL_RENDERER). */
    std::string renderer_name() const;

private:
    void* display = nullptr; // the EGL display, or the hidden window
    void* surface = nullptr; // the window's device context (WGL)
    void* context = nullptr;
};
} // namespace korva_render
