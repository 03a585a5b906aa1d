#pragma once
// Shader texts of the oscilloscope picture: fading, strips, compositing.

#include <juce_core/juce_core.h>

namespace korva::shaders
{
/** Blur steps of the composite, in texture coordinates along (0.25, 0.333). */
inline constexpr float trace_blur_step = 0.007f;
inline constexpr float glow_blur_step = 0.105f;

extern const char* const fade_vertex;
extern const char* const fade_fragment;
extern const char* const line_vertex;
extern const char* const line_fragment;
extern const char* const composite_vertex;
/** The composite fragment text, joined from fixed pieces and the blur steps. */
juce::String composite_fragment();
} // namespace korva::shaders
