#include "trace_geometry.h"
#include "parameter_text.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
constexpr int words_per_window = (trace_geometry::history_length + 63) / 64;

int wrap (long long index, int length)
{
    const auto r = index % length;
    return (int) (r < 0 ? r + length : r);
}

/** 64 sign bits of a packed row, starting at any bit (the row has a spare word at its end). */
std::uint64_t bits_at (const std::uint64_t* row, size_t bit)
{
    const size_t word = bit / 64, shift = bit % 64;
    std::uint64_t value = row[word] >> shift;
    if (shift != 0)
        value |= row[word + 1] << (64 - shift);
    return value;
}
} // namespace

float trace_geometry::samples_per_slot (const settings& knobs, int sample_rate)
{
    const double width = knobs.xy >= 0.5f ? korva::timexy_slot_width (knobs.timexy) : korva::time_slot_width (knobs.time);
    return (float) (sample_rate * ((width + (double) 0.05f) / 48000.0));
}

int trace_geometry::points_for (float spc)
{
    const float t = spc < 1.0f ? spc : std::fmod (spc, 1.0f) + 1.0f;
    return (int) (t * 400.0f);
}

bool trace_geometry::update (capture_store& store, int sample_rate, const settings& knobs, damped_value& scale_smoother)
{
    if (! store.take_fresh())
        return false;
    strip_points.clear();

    capture_store::reader_scope view (store);
    const int channels = view.usable() ? view.channels : 0;
    if (channels < 1)
    {
        strip_count = 0;
        history_channels = 0;
        return true;
    }

    if (history_channels != channels)
    {
        history_channels = channels;
        history.assign ((size_t) (channels * history_length), 0.0f);
    }

    const bool xy = knobs.xy >= 0.5f;
    const int strips = xy ? 1 : history_channels;
    if (strip_count != strips)
    {
        strip_count = strips;
        render_vertices.resize ((size_t) (strips * floats_per_strip));
        downscale_vertices.resize ((size_t) (strips * floats_per_strip));
    }

    const int length = view.length;
    const float spc = samples_per_slot (knobs, sample_rate);

    int p = view.write_position;
    if (! xy && knobs.sync > 0.5f)
        p = align (view, spc, sample_rate);

    // The newest slot copied is p - 2: the slot at the write position is
    // still being filled, and the one before it is left out too.
    const int base = wrap ((long long) length - 801 + p, length);
    for (int t = 0; t < history_length; ++t)
    {
        const int i = (base + t) % length;
        for (int c = 0; c < history_channels; ++c)
            history[(size_t) (c * history_length + t)] = view.sample (c, i);
        rms_flags[(size_t) t] = view.rms_mark (i);
    }
    last_position = p;

    if (! view.still_consistent())
    {
        // The store was laid out anew while it was copied: keep the old
        // strips and let the next fresh slots rebuild them.
        std::fill (history.begin(), history.end(), 0.0f);
        return false;
    }

    const double d = 40.0 * scale_smoother.step_towards (knobs.scale);
    const float gain = d > -100.0 ? (float) std::pow (10.0, 0.05 * d) : 0.0f;

    point_count = points_for (spc);
    for (int s = 0; s < strip_count; ++s)
        build_strip (s, xy, gain);
    return true;
}

int trace_geometry::align (const capture_store::reader_scope& view, float spc, int sample_rate)
{
    const int length = view.length;
    const int wp = view.write_position;
    const int whole = std::max (1, (int) std::floor (spc));
    const double span = (double) (sample_rate / 30) / whole;
    const int start = (int) (wp - span);
    const int end = wp;
    if (start >= end)
        return wp;

    // After silence there is nothing to keep in step with (and silence
    // agrees best with more silence, which would hold back a sound that has
    // just begun for a tick): the newest slots are shown, as in XY mode.
    if (std::all_of (history.begin(), history.end(), [] (float x) { return std::abs (x) < 1.0e-4f; }))
        return wp;

    // Each candidate position j compares the signs of the 800 slots it would
    // copy with the signs of what history holds; the score counts agreements.
    // Signs are packed 64 to a word so a candidate costs a few popcounts.
    const int candidates = end - start;
    const size_t store_bits = (size_t) (candidates + history_length);
    const size_t store_words = (store_bits + 63) / 64 + 1;
    store_signs.assign (store_words * (size_t) history_channels, 0);
    history_signs.assign ((size_t) (words_per_window * history_channels), 0);

    for (int c = 0; c < history_channels; ++c)
    {
        auto* row = store_signs.data() + (size_t) c * store_words;
        for (size_t k = 0; k < store_bits; ++k)
            if (view.sample (c, wrap ((long long) length - 801 + start + (long long) k, length)) > 0.0f)
                row[k / 64] |= std::uint64_t (1) << (k % 64);

        auto* hist = history_signs.data() + (size_t) (c * words_per_window);
        for (int t = 0; t < history_length; ++t)
            if (history[(size_t) (c * history_length + t)] > 0.0f)
                hist[t / 64] |= std::uint64_t (1) << (t % 64);
    }

    const std::uint64_t last_mask = (std::uint64_t (1) << (history_length % 64)) - 1;
    auto score = [&] (int j) {
        int agree = 0;
        for (int c = 0; c < history_channels; ++c)
        {
            const auto* row = store_signs.data() + (size_t) c * store_words;
            const auto* hist = history_signs.data() + (size_t) (c * words_per_window);
            for (int w = 0; w < words_per_window; ++w)
            {
                std::uint64_t same = ~(bits_at (row, (size_t) (j - start) + (size_t) w * 64) ^ hist[w]);
                if (w == words_per_window - 1)
                    same &= last_mask;
                agree += std::popcount (same);
            }
        }
        return agree;
    };

    int best = -1, best_position = wp;
    auto consider = [&] (int j) {
        const int s = score (j);
        if (s >= best)
        {
            best = s;
            best_position = j;
        }
    };

    for (int j = start; j < end; j += 2)
        consider (j);

    const int coarse = best_position;
    if (coarse > start)
        consider (coarse - 1);
    if (coarse < end - 1)
        consider (coarse + 1);

    return best >= 0 ? wrap (best_position, length) : wp;
}

namespace
{
/** Fills a thin and a wide strip of n points: position (n, x, y) places
    point n, marked (n) tells an RMS slot (drawn as a bar from its mirror
    image up to it), weight (n) is its luminance. */
template <typename position_fn, typename mark_fn, typename weight_fn>
void fill_strip (float* thin, float* wide, int n_points, position_fn&& position, mark_fn&& marked, weight_fn&& weight)
{
    float x_prev = 0, y_prev = 0, x = 0, y = 0, x_next = 0, y_next = 0;
    position (0, x, y);
    x_prev = x;
    y_prev = y;
    float g = 0.0f;

    for (int n = 0; n < n_points; ++n)
    {
        const bool has_next = n + 1 < n_points;
        if (has_next)
            position (n + 1, x_next, y_next);

        float l = std::atan2 (y - y_prev, x - x_prev);
        if (has_next)
            g = std::atan2 (y - y_next, x - x_next);
        while ((double) l - (double) g < -1.5707963268)
            l += 6.283185307f;
        while ((double) l - (double) g > 1.5707963268)
            l -= 6.283185307f;
        const float m = (g + l) / 2.0f;
        const float cm = std::cos (m), sm = std::sin (m);

        const float w = weight (n);

        float a[3], b[3], z_wide;
        if (marked (n))
        {
            const float q = y / 0.0075f + w;
            a[0] = x; a[1] = y + 0.0075f; a[2] = q;
            b[0] = x; b[1] = -(y + 0.0075f); b[2] = -q;
            z_wide = 0.08f * q;
        }
        else
        {
            a[0] = x + 0.01f * cm; a[1] = y + 0.0075f * sm; a[2] = w;
            b[0] = x - 0.01f * cm; b[1] = y - 0.0075f * sm; b[2] = -w;
            z_wide = w;
        }

        float* t = thin + 6 * n;
        float* v = wide + 6 * n;
        t[0] = a[0]; t[1] = a[1]; t[2] = a[2];
        t[3] = b[0]; t[4] = b[1]; t[5] = b[2];
        v[0] = a[0] + 0.15f * cm; v[1] = a[1] + 0.1125f * sm; v[2] = z_wide;
        v[3] = b[0] - 0.15f * cm; v[4] = b[1] - 0.1125f * sm; v[5] = -z_wide;

        x_prev = x; y_prev = y;
        x = x_next; y = y_next;
    }
}
} // namespace

void trace_geometry::build_strip (int strip, bool xy, float gain)
{
    const int n_points = point_count;
    const float dx = 2.0f / (float) (n_points - 1);
    auto position = [&] (int n, float& x, float& y) {
        const int k = history_length - n_points + n;
        if (xy)
        {
            const float left = history[(size_t) k];
            const float right = history[(size_t) ((history_channels > 1 ? history_length : 0) + k)];
            x = 0.75f * gain * left;
            y = -gain * right;
        }
        else
        {
            x = n == 0 ? -1.0f : (float) n * dx - 1.0f;
            y = gain * history[(size_t) (strip * history_length + k)];
        }
    };
    auto marked = [&] (int n) { return rms_flags[(size_t) (history_length - n_points + n)]; };
    // An XY path fades in over its oldest part.
    auto weight = [&] (int n) { return xy ? 1.0f - (float) std::pow (1.0 - (double) n / n_points, 4.0) : 1.0f; };
    fill_strip (render_vertices.data() + strip * floats_per_strip, downscale_vertices.data() + strip * floats_per_strip,
                n_points, position, marked, weight);
}

int trace_geometry::add_strip (int points)
{
    const int s = strip_count++;
    const auto needed = (size_t) strip_count * floats_per_strip;
    if (render_vertices.size() < needed)
    {
        render_vertices.resize (needed);
        downscale_vertices.resize (needed);
    }
    strip_points.push_back (points);
    return s;
}

void trace_geometry::collect (capture_store& store)
{
    capture_store::reader_scope view (store);
    if (! view.usable() || view.channels < 1)
        return;

    if (view.channels != collect_channels || view.length != collect_length)
    {
        // A store laid out anew: what was collected belongs to another lay-out.
        collected.clear();
        collected_marks.clear();
        have_last_drawn = false;
        sweep_at = -1;
        sweep_wait = 0;
        trigger_previous = unarmed;
        collect_channels = view.channels;
        collect_length = view.length;
        collect_position = 0;
    }

    const int end = view.write_position;
    const int count = wrap ((long long) end - collect_position, view.length);
    const auto kept = collected.size();
    for (int i = 0; i < count; ++i)
    {
        const int slot = (collect_position + i) % view.length;
        for (int c = 0; c < view.channels; ++c)
            collected.push_back (view.sample (c, slot));
        collected_marks.push_back (view.rms_mark (slot) ? 1 : 0);
    }
    if (! view.still_consistent())
    {
        collected.resize (kept);
        collected_marks.resize (kept / (size_t) view.channels);
        collect_length = 0; // start again at the next call
        return;
    }
    collect_position = end;
}

void trace_geometry::build_collected (int sample_rate, const settings& knobs, damped_value& scale_smoother)
{
    strip_count = 0;
    strip_points.clear();
    const int channels = collect_channels;
    if (channels < 1)
        return;
    history_channels = channels;

    const double d = 40.0 * scale_smoother.step_towards (knobs.scale);
    const float gain = d > -100.0 ? (float) std::pow (10.0, 0.05 * d) : 0.0f;
    const bool xy = knobs.xy >= 0.5f;
    const int count = (int) collected_marks.size();

    // Slot i of the collected ones; -1 is the last one drawn before them.
    auto value = [&] (int i, int c) {
        return i < 0 ? last_drawn[(size_t) c] : collected[(size_t) (i * channels + c)];
    };
    auto marked = [&] (int i) { return i < 0 ? last_drawn_mark : collected_marks[(size_t) i] != 0; };
    auto always_lit = [] (int) { return 1.0f; };

    if (xy)
    {
        // One path through every slot, cut into strips that share their
        // joining point.
        const int right = channels > 1 ? 1 : 0;
        int first = have_last_drawn ? -1 : 0;
        while (count - first >= 2)
        {
            const int points = std::min (history_length, count - first);
            const int s = add_strip (points);
            fill_strip (render_vertices.data() + s * floats_per_strip, downscale_vertices.data() + s * floats_per_strip, points,
                        [&] (int n, float& x, float& y) {
                            x = 0.75f * gain * value (first + n, 0);
                            y = -gain * value (first + n, right);
                        },
                        [&] (int n) { return marked (first + n); }, always_lit);
            first += points - 1;
        }
    }
    else
    {
        const float spc = samples_per_slot (knobs, sample_rate);
        const int sweep = std::max (2, points_for (spc));
        const float dx = 2.0f / (float) (sweep - 1);
        const bool triggered = knobs.sync > 0.5f;
        // Without a trigger for a twentieth of a second (and at least a
        // sweep) the sweep runs anyway, so a level or a slow wave still shows.
        const int slots_per_second = sample_rate / std::max (1, (int) std::floor (spc));
        const int patience = std::max (sweep, slots_per_second / 20);

        // A run of slots [from, to] of one sweep, the first at place `at`;
        // a run that goes on from the last frame starts at the slot before.
        auto draw_run = [&] (int from, int to, int at) {
            const bool joined = at > 0 && have_last_drawn;
            const int first = joined ? from - 1 : from;
            const int first_at = joined ? at - 1 : at;
            const int points = to - first + 1;
            if (points < 2)
                return;
            for (int c = 0; c < channels; ++c)
            {
                const int s = add_strip (points);
                fill_strip (render_vertices.data() + s * floats_per_strip, downscale_vertices.data() + s * floats_per_strip, points,
                            [&] (int n, float& x, float& y) {
                                const int k = first_at + n;
                                x = k == 0 ? -1.0f : (float) k * dx - 1.0f;
                                y = gain * value (first + n, c);
                            },
                            [&] (int n) { return marked (first + n); }, always_lit);
            }
        };

        int run_from = 0, run_at = sweep_at;
        for (int i = 0; i < count; ++i)
        {
            const float level = value (i, 0);
            if (sweep_at < 0)
            {
                const bool rises = trigger_previous <= 0.0f && level > 0.0f;
                if (triggered && ! rises && sweep_wait < patience)
                {
                    ++sweep_wait;
                    trigger_previous = level;
                    continue;
                }
                sweep_at = 0;
                sweep_wait = 0;
                run_from = i;
                run_at = 0;
            }
            trigger_previous = level;
            if (++sweep_at == sweep)
            {
                draw_run (run_from, i, run_at);
                sweep_at = -1;
            }
        }
        if (sweep_at > 0)
            draw_run (run_from, count - 1, run_at);
    }

    if (count > 0)
    {
        last_drawn.assign (collected.end() - channels, collected.end());
        last_drawn_mark = collected_marks.back() != 0;
        have_last_drawn = true;
    }
    collected.clear();
    collected_marks.clear();
    point_count = strip_count > 0 ? strip_points.back() : 0;
}
