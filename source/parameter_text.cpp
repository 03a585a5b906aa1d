/*
 * Turns parameter values into display text and typed text back into values. A time value becomes a
 * slot width, then milliseconds, then rounded text, and the parsers invert those steps. They take
 * numbers up to 1 as the value itself and larger ones in the displayed unit, then clamp to 0..1.
 */
#include "parameter_text.h"

#include <cmath>

namespace korva
{
namespace
{
    // The slot-length constant is the single-precision 0.05 widened to double.
    const double slot_offset = (double) 0.05f;

    float span_ms (double slot_width)
    {
        // 400 slots times 1000 ms gives the 400000. At width 0 the offset alone leaves about 0.42
        // ms.
        return (float) ((slot_width + slot_offset) / 48000.0 * 400000.0);
    }

    juce::String ms_text (float ms)
    {
        float rounded;
        if (ms < 10.0f)
            rounded = std::round (ms * 100.0f) / 100.0f;
        else if (ms < 100.0f)
            rounded = std::round (ms * 10.0f) / 10.0f;
        else
            rounded = std::round (ms);
        return juce::String (rounded) + "ms";
    }

    float clamp_unit (float x)
    {
        if (! (x >= 0.0f)) // also catches NaN
            return 0.0f;
        return x > 1.0f ? 1.0f : x;
    }

    float leading_number (const juce::String& text)
    {
        // Reading stops at the unit, so "10ms" gives 10; text without a leading number gives 0.
        return (float) text.getDoubleValue();
    }
} // namespace

double time_slot_width (float v) { return std::pow ((double) v, 5.0) * 240.0; }
double timexy_slot_width (float v) { return std::pow ((double) v, 4.0) * 16.0; }

float samples_per_slot (double slot_width, double sample_rate)
{
    return (float) ((slot_width + slot_offset) / 48000.0 * sample_rate);
}

float time_span_ms (float v) { return span_ms (time_slot_width (v)); }
float timexy_span_ms (float v) { return span_ms (timexy_slot_width (v)); }

juce::String time_text (float v) { return ms_text (time_span_ms (v)); }
juce::String timexy_text (float v) { return ms_text (timexy_span_ms (v)); }

juce::String scale_text (float v)
{
    return juce::String (std::round (v * 400.0f) * 0.1f) + "dB";
}

juce::String toggle_text (bool on) { return on ? "On" : "Off"; }

float time_parse (const juce::String& text)
{
    float x = leading_number (text);
    // Above 1 ms the base of the power is at least 0.07 / 240, so it is never negative. For 10 ms
    // it is 1.15 / 240, which gives about 0.344.
    if (x > 1.0f)
        x = (float) std::pow (((double) x / 400000.0 * 48000.0 - slot_offset) / 240.0, 0.2);
    return clamp_unit (x);
}

float timexy_parse (const juce::String& text)
{
    float x = leading_number (text);
    // Multiplying by 0.0625 undoes the 16: 10 ms gives about 0.518, and anything over 133.75 ms
    // clamps to 1.
    if (x > 1.0f)
        x = (float) std::pow (((double) x / 400000.0 * 48000.0 - slot_offset) * 0.0625, 0.25);
    return clamp_unit (x);
}

float scale_parse (const juce::String& text)
{
    float x = leading_number (text);
    // The full range is 40 dB, so "20dB" gives 0.5.
    if (x > 1.0f)
        x = x / 40.0f;
    return clamp_unit (x);
}

bool toggle_parse (const juce::String& text)
{
    // The order decides mixed text: "10" is on because 1 is tested before 0. Text with none of
    // these characters, even empty, is on.
    if (text.contains ("n"))
        return true;
    if (text.contains ("f"))
        return false;
    if (text.contains ("1"))
        return true;
    if (text.contains ("0"))
        return false;
    return true;
}
} // namespace korva
