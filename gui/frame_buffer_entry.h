#pragma once
// One registered framebuffer: what size it wants, whether that size follows the
// display's pixel scale, and how its texture is sampled.

#include <juce_opengl/juce_opengl.h>

struct frame_buffer_entry
{
    juce::OpenGLFrameBuffer* frame_buffer; // a member of the window, not owned
    int width;                              // in component units
    int height;
    bool scale_width;                       // multiply width by the pixel scale
    bool scale_height;
    int min_filter;                         // GL_TEXTURE_MIN_FILTER
    int mag_filter;                         // GL_TEXTURE_MAG_FILTER
    int wrap_s;                             // GL_TEXTURE_WRAP_S
    int wrap_t;                             // GL_TEXTURE_WRAP_T
    bool changed;                           // re-create at the next frame
};
