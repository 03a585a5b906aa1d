// The off-screen context on Windows: WGL needs a window's device context, so
// a window of korva-render's own class is made and never shown; an OpenGL
// 3.2 core context is made for it through WGL_ARB_create_context (a plain
// context first, as WGL hands out that entry point only while one is
// current). Everything is drawn into framebuffer objects, never into the
// window.

#include "offscreen_context.h"

#include <windows.h>

#include <GL/gl.h>

namespace juce::gl
{
void loadFunctions();
}

namespace korva_render
{
namespace
{
constexpr int context_major_version = 0x2091;  // WGL_CONTEXT_MAJOR_VERSION_ARB
constexpr int context_minor_version = 0x2092;  // WGL_CONTEXT_MINOR_VERSION_ARB
constexpr int context_profile_mask = 0x9126;   // WGL_CONTEXT_PROFILE_MASK_ARB
constexpr int context_core_profile_bit = 0x01; // WGL_CONTEXT_CORE_PROFILE_BIT_ARB
using create_context_with_attributes = HGLRC (WINAPI*) (HDC, HGLRC, const int*);

const wchar_t* const window_class = L"korva-render off-screen OpenGL";

bool register_window_class()
{
    WNDCLASSW description {};
    description.style = CS_OWNDC;
    description.lpfnWndProc = DefWindowProcW;
    description.hInstance = GetModuleHandleW (nullptr);
    description.lpszClassName = window_class;
    return RegisterClassW (&description) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
} // namespace

offscreen_context::~offscreen_context()
{
    wglMakeCurrent (nullptr, nullptr);
    if (context != nullptr)
        wglDeleteContext ((HGLRC) context);
    if (surface != nullptr)
        ReleaseDC ((HWND) display, (HDC) surface);
    if (display != nullptr)
        DestroyWindow ((HWND) display);
}

bool offscreen_context::create (std::string& error)
{
    if (! register_window_class())
    {
        error = "cannot register a window class for OpenGL";
        return false;
    }
    // Never shown: no WS_VISIBLE, and ShowWindow is never called.
    auto window = CreateWindowExW (0, window_class, L"korva-render", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                                   0, 0, 64, 64, nullptr, nullptr, GetModuleHandleW (nullptr), nullptr);
    if (window == nullptr)
    {
        error = "cannot make a hidden window for OpenGL";
        return false;
    }
    display = window;
    auto device = GetDC (window);
    surface = device;

    PIXELFORMATDESCRIPTOR format {};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.cAlphaBits = 8;
    format.iLayerType = PFD_MAIN_PLANE;
    const int chosen = ChoosePixelFormat (device, &format);
    if (chosen == 0 || ! SetPixelFormat (device, chosen, &format))
    {
        error = "the OpenGL driver has no RGBA pixel format";
        return false;
    }

    auto plain = wglCreateContext (device);
    if (plain == nullptr || ! wglMakeCurrent (device, plain))
    {
        if (plain != nullptr)
            wglDeleteContext (plain);
        error = "cannot make an OpenGL context through WGL";
        return false;
    }
    auto create_with = (create_context_with_attributes) (void*) wglGetProcAddress ("wglCreateContextAttribsARB");
    const int attributes[] = { context_major_version, 3, context_minor_version, 2,
                               context_profile_mask, context_core_profile_bit, 0 };
    auto core = create_with != nullptr ? create_with (device, nullptr, attributes) : nullptr;
    wglMakeCurrent (nullptr, nullptr);
    wglDeleteContext (plain);
    if (core == nullptr)
    {
        error = create_with == nullptr ? "the OpenGL driver offers no WGL_ARB_create_context"
                                       : "cannot make an OpenGL 3.2 core context through WGL";
        return false;
    }
    context = core;

    if (! wglMakeCurrent (device, core))
    {
        error = "cannot make the off-screen OpenGL context current";
        return false;
    }

    juce::gl::loadFunctions();
    return true;
}
} // namespace korva_render
