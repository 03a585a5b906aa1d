#pragma once
// The texts Korva shows for its parameter values and the rules that read
// typed text back. Values are real values from 0 to 1.

#include <juce_core/juce_core.h>

namespace korva
{
/** Milliseconds that 400 display slots span, for a "time" value. */
float time_span_ms (float v);
/** Milliseconds that 400 display slots span, for a "timexy" value. */
float timexy_span_ms (float v);

juce::String time_text (float v);
juce::String timexy_text (float v);
juce::String scale_text (float v);
juce::String toggle_text (bool on);

float time_parse (const juce::String& text);
float timexy_parse (const juce::String& text);
float scale_parse (const juce::String& text);
bool toggle_parse (const juce::String& text);

/** Samples per display slot: (width + 0.05) / 48000 × sample rate. */
float samples_per_slot (double slot_width, double sample_rate);
/** Slot width of "time": v⁵ × 240. */
double time_slot_width (float v);
/** Slot width of "timexy": v⁴ × 16. */
double timexy_slot_width (float v);
} // namespace korva
