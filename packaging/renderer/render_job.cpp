#include "render_job.h"
#include "KorvaScopePicture.h"
#include "audio_input.h"
#include "banner_strip.h"
#include "dorvane_images.h"
#include "exit_codes.h"
#include "offscreen_context.h"
#include "picture_setup.h"

#include <cmath>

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

/** The banner strip's height, whole pixels, as the editor's at that scale. */
int banner_pixels (int width)
{
    return std::max (1, (int) std::floor (21.0f * ui_scale_for (width)));
}

KorvaScopePicture::settings settings_of (KorvaAudioProcessor& processor)
{
    auto value = [&] (const char* id) { return processor.tree_state.getParameter (id)->getValue(); };
    KorvaScopePicture::settings s;
    s.xy = value ("xy");
    s.time = value ("time");
    s.timexy = value ("timexy");
    s.scale = value ("scale");
    s.sync = value ("sync");
    s.grid = value ("grid");
    s.hue = value ("hue");
    s.saturation = value ("saturation");
    s.value = value ("value");
    return s;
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

    stereo_audio audio;
    std::string error;
    if (! read_audio (options.input, audio, error))
        return fail (exit_code::input, error);

    KorvaAudioProcessor processor;
    processor.prepareToPlay (audio.sample_rate, block_size);
    if (! set_up_parameters (processor, options, error))
        return fail (exit_code::parameters, error);

    const auto start = settings_of (processor);
    // The editor draws XY figures with the right channel positive downwards;
    // the right channel goes in negated to turn them the other way up.
    const bool negate_right = options.flip_y && start.xy >= 0.5f;

    offscreen_context context;
    if (! context.create (error))
        return fail (exit_code::rendering, "no off-screen OpenGL: " + error);

    if (! sink.open (options.width, options.height, options.fps, error))
        return fail (exit_code::output, error);

    KorvaScopePicture picture (start, options.fps);
    picture.seed_grain (grain_seed);
    std::string shader_errors;
    const shader_error_handler collect_errors = [&] (const juce::String& title, const juce::String& log) {
        shader_errors += (title + ": " + log.trim()).toStdString();
    };
    picture.create_gl (collect_errors);

    // A core context draws only with a vertex array object bound.
    GLuint vertex_array = 0;
    glGenVertexArrays (1, &vertex_array);
    glBindVertexArray (vertex_array);

    const int strip = options.banner ? banner_pixels (options.width) : 0;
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

    const auto total_samples = (long long) audio.left.size();
    const int total_frames = frame_count_for (audio.file_seconds, options.fps);
    juce::AudioBuffer<float> block (2, block_size);
    juce::MidiBuffer midi;
    long long fed = 0;

    for (int frame = 0; frame < total_frames; ++frame)
    {
        if (stop.load())
        {
            sink.abandon();
            return fail (exit_code::interrupted, "interrupted after " + std::to_string (frame) + " frames");
        }

        // The audio up to the end of this frame, then one tick and one frame.
        const auto frame_end = std::min (total_samples, (long long) std::llround ((double) (frame + 1) * audio.sample_rate / options.fps));
        while (fed < frame_end)
        {
            const int n = (int) std::min<long long> (block_size, frame_end - fed);
            block.setSize (2, n, false, false, true);
            for (int s = 0; s < n; ++s)
            {
                block.setSample (0, s, audio.left[(size_t) (fed + s)]);
                block.setSample (1, s, negate_right ? -audio.right[(size_t) (fed + s)] : audio.right[(size_t) (fed + s)]);
            }
            processor.processBlock (block, midi);
            fed += n;
        }
        processor.blocks_unread.store (0);
        picture.tick (processor.store, processor.sample_rate.load(), settings_of (processor));

        glBindFramebuffer (GL_FRAMEBUFFER, output.target.frame_buffer);
        glViewport (0, 0, options.width, options.height);
        glClearColor (0.0f, 0.0f, 0.0f, 1.0f);
        glClear (GL_COLOR_BUFFER_BIT);
        picture.draw (layout);
        if (options.banner)
            banner.draw(); // the picture leaves its unit quad bound
        output.read (options.width, options.height);

        if (! sink.write (output.top_down, error))
        {
            sink.abandon();
            return fail (exit_code::output, error);
        }
        result.frames = frame + 1;
        if (progress)
            progress (frame + 1, total_frames);
    }

    picture.release_gl();
    banner.release_gl();
    output.target.release();
    glDeleteVertexArrays (1, &vertex_array);

    if (! sink.finish (error))
        return fail (exit_code::output, error);
    return result;
}
} // namespace korva_render
