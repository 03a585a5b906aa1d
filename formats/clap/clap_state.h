#pragma once
// The processor's state (getStateInformation / setStateInformation) through
// CLAP streams. Streams may move fewer bytes per call than asked; both
// directions keep going until everything has passed or the stream fails.

#include <clap/stream.h>

#include <juce_audio_processors/juce_audio_processors.h>

namespace korva::clap
{
/** Largest state accepted from a host; anything longer is not a state of ours. */
inline constexpr size_t max_state_bytes = 64u << 20;

/** Writes the processor's state; false when the stream fails. */
bool save_state (juce::AudioProcessor& processor, const clap_ostream* stream);

/** Reads a whole state and hands it to the processor. False, without
    touching the processor, when the stream fails, is empty or too long;
    false too when the processor refuses the state before taking any of its
    values. A state the processor takes in part counts as loaded. */
bool load_state (juce::AudioProcessor& processor, const clap_istream* stream);

/** Writes all of `data`; false when the stream fails or stops taking bytes. */
bool write_all (const clap_ostream* stream, const void* data, size_t size);

/** Reads until the end of the stream; false on a read error or past `limit`. */
bool read_all (const clap_istream* stream, juce::MemoryBlock& dest, size_t limit);
} // namespace korva::clap
