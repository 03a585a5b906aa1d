#pragma once
// Puts a processor's parameters where the command line asks: the built-in
// defaults, then a saved state, then a program text, then each --set in the
// order given, through the parameters' own text parsers.

#include "KorvaAudioProcessor.h"
#include "render_options.h"

namespace korva_render
{
/** False with a one-line reason when a file, text or value is refused. */
bool set_up_parameters (KorvaAudioProcessor& processor, const render_options& options, std::string& error);

/** Whether a parameter's parser would read a number (or, for a toggle, a
    state) from this text rather than fall back to zero. */
bool text_reads_as_value (const juce::RangedAudioParameter& parameter, const juce::String& text);
} // namespace korva_render
