#include "render_job.h"
#include "KorvaScopePicture.h"
#include "audio_input.h"
#include "banner_strip.h"
#include "dorvane_images.h"
#include "exit_codes.h"
#include "offscreen_context.h"
#include "picture_setup.h"
#include "scope_front_end.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace juce::gl;

namespace korva_render
{
namespace
{
/** The grain moves the same way in every render. */
constexpr juce::int64 grain_seed = 0x4b6f727661;
constexpr int block_size = 2048;

/** Device pixels per UI unit for an output width: the editor opens 533
    units wide (a display 400 high), so an output that wide is the editor
    at UI scale 1. */
float ui_scale_for (int width)
{
    return (float) width / 533.0f;
}

/** The banner strip below the display, drawn as the editor draws it, at the
    scale that makes the output as wide as the display. */
class banner_layer
{
public:
    banner_layer (int width, int height, int strip, int fps)
    {
        const float scale = ui_scale_for (width);
        where.width = (float) width;
        where.height = (float) height;
        where.strip = (float) strip;
        where.period = banner_strip::period_columns * scale;
        where.dpi = std::max (scale, 1.0f);
        step = banner_strip::scroll_step * 30.0f / (float) fps;
    }

    void create_gl (const shader_error_handler& on_error)
    {
        program.build (banner_strip::vertex_shader, banner_strip::fragment_shader, on_error);
        texture.load (juce::ImageCache::getFromMemory (dorvane_images::banner_png, dorvane_images::banner_pngSize),
                      GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    }

    /** One tick's scroll, then the frame's strip; the unit quad is bound. */
    void draw()
    {
        where.position = std::fmod (where.position + step, 1.0f);
        banner_strip::draw (program.id, texture.id, texture.width, texture.height, where);
    }

    void release_gl()
    {
        program.release();
        texture.release();
    }

private:
    banner_strip::layout where;
    float step = 0.0f;
    gl_program program;
    gl_texture texture;
};

/** The framebuffer a frame is drawn into and read back from. */
struct output_buffer
{
    gl_frame_buffer target;
    std::vector<std::uint8_t> bottom_up, top_down;

    void read (int width, int height)
    {
        const auto row = (size_t) width * 4;
        bottom_up.resize (row * (size_t) height);
        top_down.resize (bottom_up.size());
        glBindFramebuffer (GL_FRAMEBUFFER, target.frame_buffer);
        glPixelStorei (GL_PACK_ALIGNMENT, 1);
        glReadPixels (0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
        for (int y = 0; y < height; ++y)
            std::memcpy (top_down.data() + (size_t) y * row, bottom_up.data() + (size_t) (height - 1 - y) * row, row);
    }
};
} // namespace

std::string seconds_text (double seconds)
{
    char text[32];
    std::snprintf (text, sizeof text, "%.2f s", seconds);
    return text;
}

int frame_count_for (double seconds, int fps)
{
    return std::max (1, (int) std::ceil (seconds * fps - 1e-9));
}

job_result run_render (const render_options& options, frame_sink& sink, const std::atomic<bool>& stop,
                       const progress_callback& progress)
{
    job_result result;
    auto fail = [&] (int code, std::string message) {
        result.exit_code = code;
        result.message = std::move (message);
        return result;
    };

    // An output that is there already is replaced only when asked to.
    {
        const auto first = options.kind == output_kind::video ? options.output : frame_file_name (options.output, 1);
        std::error_code ignored;
        if (! options.overwrite && std::filesystem::symlink_status (first, ignored).type() != std::filesystem::file_type::not_found)
            return fail (exit_code::usage, first + " exists already (--overwrite replaces it)");
    }

    audio_input audio;
    std::string error;
    if (! audio.open (options.input, error))
        return fail (exit_code::input, error);
    const int rate = audio.sample_rate();
    // A mono file feeds both channels; every other channel goes in as it is
    // (time mode draws each one, XY takes the first two).
    const int file_channels = audio.channels();
    const int channels = std::max (2, file_channels);

    KorvaAudioProcessor processor;
    processor.setPlayConfigDetails (channels, channels, rate, block_size);
    processor.prepareToPlay (rate, block_size);
    if (! set_up_parameters (processor, options, error))
        return fail (exit_code::parameters, error);

    const auto start = korva::picture_settings_of (processor);
    // The editor draws XY figures with the right channel positive downwards;
    // the right channel goes in negated to turn them the other way up.
    const bool negate_right = options.flip_y && start.xy >= 0.5f;

    offscreen_context context;
    if (! context.create (error))
        return fail (exit_code::rendering, "no off-screen OpenGL: " + error);

    if (! sink.open (options.width, options.height, options.fps, error))
        return fail (sink.failure_code, error);

    KorvaScopePicture picture (start, options.fps);
    picture.seed_grain (grain_seed);
    picture.every_sample = options.every_sample;
    // Every slot is collected after each block: a block of at most a
    // thirtieth of a second stays within the store's length.
    const int feed_size = options.every_sample ? std::clamp (rate / 30, 1, block_size) : block_size;
    std::string shader_errors;
    const shader_error_handler collect_errors = [&] (const juce::String& title, const juce::String& log) {
        shader_errors += (title + ": " + log.trim()).toStdString();
    };
    picture.create_gl (collect_errors);

    // A core context draws only with a vertex array object bound.
    GLuint vertex_array = 0;
    glGenVertexArrays (1, &vertex_array);
    glBindVertexArray (vertex_array);

    const int strip = options.banner ? banner_rows_for (options.width) : 0;
    banner_layer banner (options.width, options.height, strip, options.fps);
    if (options.banner)
        banner.create_gl (collect_errors);

    output_buffer output;
    output.target.create (options.width, options.height);
    if (! shader_errors.empty() || ! output.target.valid())
    {
        sink.abandon();
        return fail (exit_code::rendering, shader_errors.empty() ? "cannot make an off-screen framebuffer of "
                                                                       + std::to_string (options.width) + "x" + std::to_string (options.height)
                                                                 : shader_errors);
    }

    KorvaScopePicture::frame_layout layout;
    layout.output_frame_buffer = output.target.frame_buffer;
    layout.trace_buffer_width = options.width;
    layout.trace_buffer_height = options.height - strip;
    layout.display_width_px = (float) options.width;
    layout.display_height_px = (float) (options.height - strip);
    layout.banner_share = (float) strip / (float) options.height;
    layout.ratio = (float) options.width * 0.75f / (float) (options.height - strip);

    // The trace's framebuffer is made at the first draw: one of its size
    // made now shows whether the driver can.
    {
        gl_frame_buffer probe;
        probe.create (layout.trace_buffer_width, layout.trace_buffer_height);
        if (! probe.valid())
        {
            sink.abandon();
            return fail (exit_code::rendering, "cannot make an off-screen framebuffer of "
                                                   + std::to_string (layout.trace_buffer_width) + "x"
                                                   + std::to_string (layout.trace_buffer_height));
        }
        probe.release();
    }
    while (glGetError() != GL_NO_ERROR)
    {
    }

    // The length is known for sure only at the end of the input; the
    // header's gives the progress bar its total.
    const int expected_frames = audio.header_seconds() > 0.0 ? frame_count_for (audio.header_seconds(), options.fps) : 0;
    juce::AudioBuffer<float> block (channels, block_size);
    juce::MidiBuffer midi;
    long long fed = 0;

    for (int frame = 0;; ++frame)
    {
        if (stop.load())
        {
            sink.abandon();
            return fail (exit_code::interrupted, "interrupted after " + std::to_string (frame) + " frames");
        }

        // A frame shows the audio that ends at its presentation time (frame
        // n at n / fps, as the video presents it): the audio up to then, then
        // one tick and one frame.
        const auto frame_end = (long long) std::llround ((double) frame * rate / options.fps);
        while (fed < frame_end && audio.has_more())
        {
            const int n = (int) std::min<long long> (feed_size, frame_end - fed);
            block.setSize (channels, n, false, false, true);
            const long got = audio.read (block.getArrayOfWritePointers(), n);
            block.setSize (channels, (int) got, true, false, true);
            if (file_channels == 1)
                block.copyFrom (1, 0, block, 0, 0, (int) got);
            if (negate_right)
                block.applyGain (1, 0, (int) got, -1.0f);
            processor.processBlock (block, midi);
            if (options.every_sample)
                picture.trace.collect (processor.store);
            fed += got;
        }
        if (! audio.failure().empty() && ! options.allow_short)
        {
            sink.abandon();
            return fail (exit_code::input, "cannot read " + options.input + " past " + seconds_text (audio.seconds_read())
                                               + ": " + audio.failure() + " (--allow-short renders what can be read)");
        }
        // Every frame presented before the end of the input, and at least one.
        if (frame > 0 && ! audio.has_more() && frame >= frame_count_for (audio.seconds_read(), options.fps))
            break;

        korva::acknowledge_captured_blocks (processor);
        picture.tick (processor.store, processor.sample_rate.load(), korva::picture_settings_of (processor));

        glBindFramebuffer (GL_FRAMEBUFFER, output.target.frame_buffer);
        glViewport (0, 0, options.width, options.height);
        glClearColor (0.0f, 0.0f, 0.0f, 1.0f);
        glClear (GL_COLOR_BUFFER_BIT);
        picture.draw (layout);
        if (options.banner)
            banner.draw(); // the picture leaves its unit quad bound
        output.read (options.width, options.height);
        if (const auto gl_error = glGetError(); gl_error != GL_NO_ERROR)
        {
            sink.abandon();
            return fail (exit_code::rendering, "OpenGL failed drawing frame " + std::to_string (frame + 1) + " (error 0x"
                                                   + juce::String::toHexString ((int) gl_error).toStdString() + ")");
        }

        if (! sink.write (output.top_down, error))
        {
            sink.abandon();
            // Ctrl-C reaches the encoder too, which may stop taking frames
            // before the stop flag is seen here.
            if (stop.load())
                return fail (exit_code::interrupted, "interrupted after " + std::to_string (frame) + " frames");
            sink.show_messages();
            return fail (sink.failure_code, error);
        }
        result.frames = frame + 1;
        if (progress)
            progress (frame + 1, std::max (expected_frames, frame + 1));
    }
    if (! audio.failure().empty())
        result.warning = "warning: " + options.input + " could not be read past " + seconds_text (audio.seconds_read())
                       + " (" + audio.failure() + "): rendered " + std::to_string (result.frames) + " frames up to there";

    picture.release_gl();
    banner.release_gl();
    output.target.release();
    glDeleteVertexArrays (1, &vertex_array);

    if (stop.load())
    {
        sink.abandon();
        return fail (exit_code::interrupted, "interrupted after " + std::to_string (result.frames) + " frames");
    }
    if (! sink.finish (error))
    {
        sink.show_messages();
        return fail (sink.failure_code, error);
    }
    return result;
}
} // namespace korva_render
