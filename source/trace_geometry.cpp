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

void trace_geometry::build_strip (int strip, bool xy, float gain)
{
    const int n_points = point_count;
    const float dx = 2.0f / (float) (n_points - 1);
    float* thin = render_vertices.data() + strip * floats_per_strip;
    float* wide = downscale_vertices.data() + strip * floats_per_strip;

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

        const float w = xy ? 1.0f - (float) std::pow (1.0 - (double) n / n_points, 4.0) : 1.0f;
        const int k = history_length - n_points + n;

        float a[3], b[3], z_wide;
        if (rms_flags[(size_t) k])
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
