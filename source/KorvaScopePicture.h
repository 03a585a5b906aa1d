#pragma once
// The oscilloscope's picture, apart from any window: the trace geometry made
// from the capture store at every tick, and the frame drawn from it (the
// trace pass, the glow pass and the composite with the screen images). The
// editor owns one and draws it into its window; the command-line renderer
// owns one and draws it into a framebuffer of its own on a context that JUCE
// did not make.
//
// Threads: tick on the thread that owns the picture (the editor's message
// thread); create_gl, draw and release_gl with the context current, never at
// the same time as tick (the editor draws while JUCE holds the message-thread
// lock). The GL objects are made by create_gl and freed by release_gl only.

#include "capture_store.h"
#include "damped_value.h"
#include "gl_objects.h"
#include "trace_geometry.h"

#include <juce_graphics/juce_graphics.h>

class KorvaScopePicture
{
public:
    /** The parameters the picture depends on, normalised 0 to 1. */
    struct settings
    {
        float xy = 0.0f, time = 0.4f, timexy = 0.4f, scale = 0.0f, sync = 1.0f;
        float grid = 1.0f, hue = 0.0f, saturation = 0.0f, value = 0.5f;
        trace_geometry::settings trace() const { return { xy, time, timexy, scale, sync }; }
    };

    /** Where one frame goes. The viewport is set by the caller and covers
        the display area with the banner strip (if any) below it. */
    struct frame_layout
    {
        GLuint output_frame_buffer = 0;   // bound again after the persistent passes
        int trace_buffer_width = 1;       // device pixels of the trace framebuffer
        int trace_buffer_height = 1;
        float display_width_px = 1.0f;    // the display area in device pixels
        float display_height_px = 1.0f;
        float banner_share = 0.0f;        // of the viewport height, at the bottom
        float ratio = 1.0f;               // display width × 0.75 / display height
    };

    /** The smoothed values start where `start` puts them; smoothing and the
        phosphor's persistence follow `ticks_per_second` (30 in the editor; a
        fractional rate such as 29.97 too),
        and at another rate the strips are drawn fainter or stronger so that
        a steady figure settles as bright as at 30. */
    explicit KorvaScopePicture (const settings& start, double ticks_per_second = 30.0);

    /** Makes the grain's movement the same from run to run. */
    void seed_grain (juce::int64 seed) { noise_random.setSeed (seed); }

    /** One tick: takes the newest slots of the store into the strips (the
        editor's window), or with every_sample all the slots collected since
        the last tick. */
    void tick (capture_store& store, int sample_rate, const settings& now);

    /** Each tick draws every slot written since the last one, not only the
        newest window; the store's slots are then collected (trace.collect)
        often enough that it does not wrap between two calls. */
    bool every_sample = false;

    /** The share of the display's width and height that the graticule and
        a full-scale trace take: the 4:3 face that fits inside the display,
        so that circles stay round and divisions square at any shape. */
    static juce::Point<float> face_share (float ratio);

    /** The trace colour for a hue and saturation. */
    static juce::Colour trace_colour_for (float hue, float saturation);

    void create_gl (const shader_error_handler& on_error);
    /** Draws one frame with the settings of the last tick; the trace
        framebuffer is made again (black) when the layout's size differs. */
    void draw (const frame_layout& layout);
    void release_gl();

    trace_geometry trace;
    damped_value scale_smoother;
    settings current;

private:
    struct pass_settings
    {
        float fade_opacity = 0.0f;
        bool additive = false; // strips added (trace) or blended (glow)
        float scaling = 1.0f, line_opacity = 1.0f;
        float buffer_scale_x = 1.0f, buffer_scale_y = 1.0f;
        juce::Point<float> face { 1.0f, 1.0f }; // face_share of the display
    };
    void draw_persistent_pass (const gl_frame_buffer& target, const pass_settings& pass,
                               const std::vector<float>& vertices, const frame_layout& layout);
    void draw_strips (const std::vector<float>& vertices);
    void draw_composite (const frame_layout& layout);
    void upload_quad();

    float trace_fade, glow_fade;
    float trace_opacity, glow_opacity;
    damped_value grid_smoother, red_smoother, green_smoother, blue_smoother, value_smoother;
    juce::Random noise_random;

    gl_program fade_program, line_program, composite_program;
    // Decoded where the picture is made (the message thread in an editor),
    // not on the render thread; held here, so that the image cache keeps
    // them for every picture of the process while any is alive.
    juce::Image base_image, noise_image;
    gl_texture base_texture, noise_texture;
    gl_frame_buffer render_frame_buffer, downscale_frame_buffer;
    GLuint quad_buffer = 0;
};
