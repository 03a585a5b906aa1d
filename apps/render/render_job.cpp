#include "render_job.h"
#include "KorvaScopePicture.h"
#include "audio_input.h"
#include "banner_strip.h"
#include "dorvane_images.h"
#include "exit_codes.h"
#include "frame_writers.h"
#include "offscreen_context.h"
#include "picture_setup.h"
#include "scope_front_end.h"
#include "writable_place.h"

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
    banner_layer (int width, int height, int strip, double fps)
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

/** The framebuffer a frame is drawn into, and its read-back a frame late:
    glReadPixels into one of two pixel buffers starts the copy, which is
    mapped and turned top side up only after the next frame has been drawn,
    so the drawing does not wait for the copy to land. */
class frame_reader
{
public:
    gl_frame_buffer target;

    void create (int w, int h)
    {
        width = w;
        height = h;
        target.create (w, h);
        glGenBuffers (2, pixel_buffers);
        for (auto buffer : pixel_buffers)
        {
            glBindBuffer (GL_PIXEL_PACK_BUFFER, buffer);
            glBufferData (GL_PIXEL_PACK_BUFFER, (GLsizeiptr) bytes(), nullptr, GL_STREAM_READ);
        }
        glBindBuffer (GL_PIXEL_PACK_BUFFER, 0);
    }

    size_t bytes() const { return (size_t) width * 4 * (size_t) height; }

    /** Starts reading the frame just drawn into the next pixel buffer. */
    void start_reading()
    {
        next = 1 - next;
        glBindFramebuffer (GL_FRAMEBUFFER, target.frame_buffer);
        glBindBuffer (GL_PIXEL_PACK_BUFFER, pixel_buffers[next]);
        glPixelStorei (GL_PACK_ALIGNMENT, 1);
        glReadPixels (0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindBuffer (GL_PIXEL_PACK_BUFFER, 0);
        pending[next] = true;
    }

    /** Whether a frame started earlier than the last one waits. */
    bool has_earlier() const { return pending[1 - next]; }
    /** Whether the last frame started waits. */
    bool has_last() const { return pending[next]; }

    /** Copies the earlier (or else the last) frame waiting into `into`, top
        row first; false when the driver would not map it. */
    bool collect (bool earlier, std::vector<std::uint8_t>& into)
    {
        const int which = earlier ? 1 - next : next;
        pending[which] = false;
        glBindBuffer (GL_PIXEL_PACK_BUFFER, pixel_buffers[which]);
        const auto* pixels = static_cast<const std::uint8_t*> (glMapBufferRange (GL_PIXEL_PACK_BUFFER, 0, (GLsizeiptr) bytes(), GL_MAP_READ_BIT));
        if (pixels != nullptr)
        {
            const auto row = (size_t) width * 4;
            into.resize (bytes());
            for (int y = 0; y < height; ++y)
                std::memcpy (into.data() + (size_t) y * row, pixels + (size_t) (height - 1 - y) * row, row);
            glUnmapBuffer (GL_PIXEL_PACK_BUFFER);
        }
        glBindBuffer (GL_PIXEL_PACK_BUFFER, 0);
        return pixels != nullptr;
    }

    void release()
    {
        target.release();
        if (pixel_buffers[0] != 0)
            glDeleteBuffers (2, pixel_buffers);
        pixel_buffers[0] = pixel_buffers[1] = 0;
    }

private:
    int width = 0, height = 0;
    GLuint pixel_buffers[2] {};
    bool pending[2] {};
    int next = 0;
};
} // namespace

std::string seconds_text (double seconds)
{
    char text[32];
    std::snprintf (text, sizeof text, "%.2f s", seconds);
    return text;
}

int frame_count_for (double seconds, const frame_rate& fps)
{
    return std::max (1, (int) std::ceil (seconds * fps.num / fps.den - 1e-9));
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
        if (! options.overwrite && std::filesystem::symlink_status (file_path (first), ignored).type() != std::filesystem::file_type::not_found)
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

    if (! sink.open (options.width, options.height, options.fps.rounded(), error))
        return fail (sink.failure_code, error);

    KorvaScopePicture picture (start, options.fps.value());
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
    banner_layer banner (options.width, options.height, strip, options.fps.value());
    if (options.banner)
        banner.create_gl (collect_errors);

    frame_reader output;
    output.create (options.width, options.height);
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

    // Frame n is drawn while frame n - 1 is read back and earlier frames are
    // written on the writers' threads. Every way out below goes through
    // `stop_with` or `writers.finish`, so no writer outlives the job.
    frame_writers writers (sink, output.bytes(), 3);
    auto stop_with = [&] (int code, std::string message) {
        writers.cancel();
        sink.abandon();
        return fail (code, std::move (message));
    };
    auto interrupted = [&] (int frames) {
        return stop_with (exit_code::interrupted, "interrupted after " + std::to_string (frames) + " frames");
    };
    // A write failed: the writers end, the encoder's words are shown unless
    // the user stopped the render (Ctrl-C may reach the encoder first).
    auto stop_after_failed_write = [&] {
        std::string reason;
        writers.finish (reason); // false again, with the earliest failure
        if (stop.load())
            return interrupted (result.frames);
        sink.show_messages();
        sink.abandon();
        return fail (sink.failure_code, reason);
    };
    // Hands the frame read back earlier (or the last one) to the writers.
    enum class handed { yes, write_failed, not_mapped };
    auto hand_over = [&] (bool earlier) {
        auto* frame = writers.take();
        if (frame == nullptr)
            return handed::write_failed;
        if (! output.collect (earlier, *frame))
        {
            writers.put_back (frame);
            return handed::not_mapped;
        }
        writers.give (frame, ++result.frames);
        if (progress)
            progress (result.frames, expected_frames);
        return handed::yes;
    };
    auto not_handed = [&] (handed why) {
        if (why == handed::write_failed)
            return stop_after_failed_write();
        return stop_with (exit_code::rendering, "OpenGL could not map frame " + std::to_string (result.frames + 1) + " to read it");
    };

    for (int frame = 0;; ++frame)
    {
        if (stop.load())
            return interrupted (result.frames);

        // A frame shows the audio that ends at its presentation time (frame
        // n at n × den / num seconds, as the video presents it): the audio up
        // to then, then one tick and one frame.
        const auto frame_end = (long long) std::llround ((double) frame * rate * options.fps.den / options.fps.num);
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
            // The frames drawn before the damage are written, each whole.
            if (output.has_last())
                hand_over (false);
            std::string ignored;
            writers.finish (ignored);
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
        output.start_reading();
        if (const auto gl_error = glGetError(); gl_error != GL_NO_ERROR)
            return stop_with (exit_code::rendering, "OpenGL failed drawing frame " + std::to_string (frame + 1) + " (error 0x"
                                                        + juce::String::toHexString ((int) gl_error).toStdString() + ")");
        if (output.has_earlier())
            if (const auto how = hand_over (true); how != handed::yes)
                return not_handed (how);
    }
    if (output.has_last())
        if (const auto how = hand_over (false); how != handed::yes)
            return not_handed (how);
    if (! audio.failure().empty())
        result.warning = "warning: " + options.input + " could not be read past " + seconds_text (audio.seconds_read())
                       + " (" + audio.failure() + "): rendered " + std::to_string (result.frames) + " frames up to there";

    picture.release_gl();
    banner.release_gl();
    output.release();
    glDeleteVertexArrays (1, &vertex_array);

    if (stop.load())
        return interrupted (result.frames);
    if (! writers.finish (error))
        return stop_after_failed_write();
    if (! sink.finish (error))
    {
        sink.show_messages();
        return fail (sink.failure_code, error);
    }
    return result;
}
} // namespace korva_render
