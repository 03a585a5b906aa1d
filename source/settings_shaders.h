#pragma once
// Shader texts of the settings window: the scrolling background, the knob
// bars, the row labels and the credits panel.

namespace korva::shaders
{
extern const char* const background_vertex;
extern const char* const background_fragment;
extern const char* const knob_vertex;
extern const char* const knob_fragment;
extern const char* const label_vertex;
extern const char* const label_fragment;
extern const char* const credits_vertex;
extern const char* const credits_fragment;
} // namespace korva::shaders
