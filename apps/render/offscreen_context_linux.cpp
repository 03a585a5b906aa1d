/*
 * Makes an OpenGL 3.2 core context on EGL's surfaceless platform and binds it to the calling
 * thread without any surface. create() stores the display and then the context in the members as
 * each becomes ready, so that the destructor can tell what to release after a failure part-way.
 * Each step needs the one before it, and JUCE's entry points are loaded last.
 */
#include "offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

namespace juce::gl
{
void loadFunctions();
}

namespace korva_render
{
offscreen_context::~offscreen_context()
{
    if (display != nullptr)
    {
        // Unbinds first, because EGL puts off destroying a context that is still current.
        eglMakeCurrent ((EGLDisplay) display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != nullptr)
            eglDestroyContext ((EGLDisplay) display, (EGLContext) context);
        eglTerminate ((EGLDisplay) display);
    }
}

bool offscreen_context::create (std::string& error)
{
    auto get_platform_display = (PFNEGLGETPLATFORMDISPLAYEXTPROC) eglGetProcAddress ("eglGetPlatformDisplayEXT");
    if (get_platform_display == nullptr)
    {
        error = "EGL has no eglGetPlatformDisplayEXT (is libegl-mesa0 installed?)";
        return false;
    }

    auto egl_display = get_platform_display (EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (egl_display == EGL_NO_DISPLAY || eglInitialize (egl_display, &major, &minor) != EGL_TRUE)
    {
        error = "cannot open Mesa's surfaceless EGL display";
        return false;
    }
    // Stored only once initialised, so the destructor never terminates a display that did not
    // open.
    display = egl_display;

    // eglCreateContext makes a context for the API bound to the thread, which is OpenGL ES unless
    // changed.
    if (eglBindAPI (EGL_OPENGL_API) != EGL_TRUE)
    {
        error = "EGL offers no desktop OpenGL";
        return false;
    }

    const EGLint config_attributes[] = { EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                         EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                         EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                         EGL_NONE };
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // eglChooseConfig can succeed with no match, so the count is tested as well.
    if (eglChooseConfig (egl_display, config_attributes, &config, 1, &configs) != EGL_TRUE || configs < 1)
    {
        error = "EGL has no configuration for off-screen OpenGL";
        return false;
    }

    const EGLint context_attributes[] = { EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 2,
                                          EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                          EGL_NONE };
    auto egl_context = eglCreateContext (egl_display, config, EGL_NO_CONTEXT, context_attributes);
    if (egl_context == EGL_NO_CONTEXT)
    {
        error = "cannot make an OpenGL 3.2 core context through EGL";
        return false;
    }
    context = egl_context;

    if (eglMakeCurrent (egl_display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_context) != EGL_TRUE)
    {
        error = "cannot make the off-screen OpenGL context current";
        return false;
    }

    juce::gl::loadFunctions();
    return true;
}
} // namespace korva_render
