#pragma once
// Turns the newest slots of the capture store into the triangle strips that
// the editor draws: a thin strip per channel for the trace and a wide one for
// the glow (time mode), or one strip of left against right (XY mode).
//
// For a picture that draws every slot rather than the newest window (the
// renderer's --every-sample), the slots are collected as they are written
// and each frame's strips go through all of them: in XY mode one path from
// where the last frame ended, in time mode the sweeps that ran since the last
// frame, started at the trigger and drawn over each other.
//
// Vertex layout: x and y in display coordinates (-1 to 1 over the display
// area), z = luminance with its sign telling the strip's side: z > 0 for
// vertex A, z < 0 for vertex B. Point n of strip s is 6 floats at
// s * floats_per_strip + 6n: A then B. Only the first point_count points are used.

#include "capture_store.h"
#include "damped_value.h"

#include <array>
#include <cstdint>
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

    /** Every slot finished since the last call joins the collected ones.
        Call it before the store has written its length of slots since the
        last call. The first call takes the store's slots from its first,
        so collecting starts with a store that has just been laid out. */
    void collect (capture_store& store);

    /** Rebuilds the strips from the collected slots and forgets them: in XY
        mode one path through every slot, joined to the last one drawn; in
        time mode every sweep, or the part of one, that ran through them. A
        sweep is as long as the editor's window; with "sync" on it starts
        where the first channel rises through zero, or after waiting a
        sweep's length for that; with it off the next starts at once. */
    void build_collected (int sample_rate, const settings& knobs, damped_value& scale_smoother);

    /** Points in strip s. */
    int points_in (int strip) const
    {
        return strip_points.empty() ? point_count : strip_points[(size_t) strip];
    }

    std::vector<float> render_vertices;
    std::vector<float> downscale_vertices;
    std::vector<float> history;
    std::array<bool, history_length> rms_flags {};
    int strip_count = 0;
    int history_channels = 0;
    int point_count = 0;

    /** Points of each strip where they differ (collected slots); empty when
        every strip has point_count. */
    std::vector<int> strip_points;

    /** Where the last copy ended (the slot after the newest one copied + 1). */
    int last_position = 0;

private:
    int align (const capture_store::reader_scope& view, float spc, int sample_rate);
    void build_strip (int strip, bool xy, float gain);
    /** Room for one more strip; returns its index. */
    int add_strip (int points);

    // Collected slots, one after another, every channel of a slot together.
    std::vector<float> collected;
    std::vector<std::uint8_t> collected_marks;
    int collect_channels = 0, collect_length = 0, collect_position = 0;
    // The last slot drawn, where the next frame's path or sweep goes on from.
    std::vector<float> last_drawn;
    bool last_drawn_mark = false, have_last_drawn = false;
    // The sweep: the place in it of the next slot (-1 between sweeps), the
    // slots waited for a trigger, and the first channel's last value. The
    // trigger is armed once that has been at or below zero: a sound that
    // starts above zero is not taken for a rise.
    static constexpr float unarmed = 1.0e30f;
    int sweep_at = -1, sweep_wait = 0;
    float trigger_previous = unarmed;

    // Scratch for the alignment search, kept to avoid allocating every tick.
    std::vector<std::uint64_t> store_signs, history_signs;
};
