#pragma once
// OpenGL objects held by their raw names, for drawing code that must run on
// whatever context is current: one that a window's juce::OpenGLContext made,
// or one made without JUCE (an off-screen renderer). Nothing here asks JUCE
// for its current context; the GL entry points are juce::gl's, loaded once
// by whoever made the context.
//
// Every call needs the context current on the calling thread. Destructors
// free nothing: release() does, while the context is still current.

#include <juce_opengl/juce_opengl.h>

#include <functional>

/** Told of a stage that did not compile: a title ("Vertex shader error") and
    the driver's log. */
using shader_error_handler = std::function<void (const juce::String& title, const juce::String& log)>;

/** A linked program of a vertex and a fragment stage. */
class gl_program
{
public:
    /** Compiles both stages and links them, telling `on_error` of each stage
        that does not compile; building goes on with what compiled. Returns
        whether both stages compiled and the link succeeded. */
    bool build (const juce::String& vertex_source, const juce::String& fragment_source,
                const shader_error_handler& on_error);
    void use() const;
    GLint attribute (const char* name) const;
    void set (const char* name, float a) const;
    void set (const char* name, float a, float b) const;
    void set (const char* name, float a, float b, float c) const;
    void set (const char* name, int a) const;
    void release();

    GLuint id = 0;
};

/** A 2D texture made from an image, rows uploaded bottom-up as JUCE's own
    textures are, so that texture coordinate y = 0 is the image's last row. */
class gl_texture
{
public:
    void load (const juce::Image& image, int min_filter, int mag_filter, int wrap_s, int wrap_t);
    void release();

    GLuint id = 0;
    int width = 0;
    int height = 0;
};

/** A framebuffer drawing into an RGBA texture of its own, cleared to opaque
    black when made. */
class gl_frame_buffer
{
public:
    /** Makes it at this size; an existing one is released first. */
    void create (int width, int height);
    void release();
    bool valid() const { return frame_buffer != 0; }

    GLuint frame_buffer = 0;
    GLuint texture = 0;
    int width = 0;
    int height = 0;
};
