#pragma once
// Turns the newest slots of the capture store into the triangle strips that
// the editor draws: a thin strip per channel for the trace and a wide one for
// the glow (time mode), or one strip of left against right (XY mode).
//
// Vertex layout: x and y in display coordinates (-1 to 1 over the display
// area), z = luminance with its sign telling the strip's side: z > 0 for
// vertex A, z < 0 for vertex B. Point n of strip s is 6 floats at
// s * floats_per_strip + 6n: A then B. Only the first point_count points are used.

#include "capture_store.h"
#include "damped_value.h"

#include <array>
#include <vector>

class trace_geometry
{
public:
    static constexpr int history_length = 800;
    static constexpr int floats_per_strip = history_length * 6;

    /** The knob values the geometry depends on (normalised 0 to 1). */
    struct settings
    {
        float xy = 0.0f, time = 0.4f, timexy = 0.4f, scale = 0.0f, sync = 1.0f;
    };

    /** Takes fresh slots from the store and rebuilds the strips; without
        fresh slots nothing changes. Returns true when the strips changed. */
    bool update (capture_store& store, int sample_rate, const settings& knobs, damped_value& scale_smoother);

    /** Samples per display slot for these settings, as the capture computes it. */
    static float samples_per_slot (const settings& knobs, int sample_rate);
    /** Points per strip for a slot length: between 400 and 799 for a slot of a
        sample or more, fewer for shorter ones. */
    static int points_for (float samples_per_slot);

    std::vector<float> render_vertices;
    std::vector<float> downscale_vertices;
    std::vector<float> history;
    std::array<bool, history_length> rms_flags {};
    int strip_count = 0;
    int history_channels = 0;
    int point_count = 0;

    /** Where the last copy ended (the slot after the newest one copied + 1). */
    int last_position = 0;

private:
    int align (const capture_store::reader_scope& view, float spc, int sample_rate);
    void build_strip (int strip, bool xy, float gain);

    // Scratch for the alignment search, kept to avoid allocating every tick.
    std::vector<std::uint64_t> store_signs, history_signs;
};
