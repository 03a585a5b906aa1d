/*
 * Saves and loads the processor's state through CLAP streams. Both directions pass through a
 * memory block: saving fills it and hands it to write_all, loading fills it with read_all before
 * the processor sees a byte.
 */
#include "clap_state.h"

#include "dorvane_dsp.h"

namespace korva::clap
{
bool write_all (const clap_ostream* stream, const void* data, size_t size)
{
    if (stream == nullptr || stream->write == nullptr)
        return false;

    const auto* bytes = static_cast<const char*> (data);
    while (size > 0)
    {
        const auto written = stream->write (stream, bytes, size);
        // A stream that takes nothing would keep this loop going for ever.
        if (written <= 0 || (uint64_t) written > size)
            return false;
        // After a partial write the rest is offered again: 100 bytes with 60 taken leaves 40,
        // starting at offset 60.
        bytes += written;
        size -= (size_t) written;
    }
    return true;
}

bool read_all (const clap_istream* stream, juce::MemoryBlock& dest, size_t limit)
{
    if (stream == nullptr || stream->read == nullptr)
        return false;

    char chunk[4096];
    for (;;)
    {
        const auto got = stream->read (stream, chunk, sizeof (chunk));
        if (got == 0)
            return true;
        // Checked before appending, so dest never grows past the limit by this loop; exactly limit
        // bytes still pass.
        if (got < 0 || (uint64_t) got > sizeof (chunk) || dest.getSize() + (size_t) got > limit)
            return false;
        dest.append (chunk, (size_t) got);
    }
}

bool save_state (juce::AudioProcessor& processor, const clap_ostream* stream)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return write_all (stream, state.getData(), state.getSize());
}

bool load_state (juce::AudioProcessor& processor, const clap_istream* stream)
{
    juce::MemoryBlock state;
    if (! read_all (stream, state, max_state_bytes) || state.getSize() == 0)
        return false;
    // The int cast cannot overflow, since max_state_bytes is 67108864.
    processor.setStateInformation (state.getData(), (int) state.getSize());
    // JUCE's processors cannot say that they refused a state; ours can.
    const auto* ours = dynamic_cast<const dorvane_dsp*> (&processor);
    return ours == nullptr || ! ours->state_refused();
}
} // namespace korva::clap
