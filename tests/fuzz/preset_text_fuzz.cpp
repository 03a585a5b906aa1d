// Any text given to set_preset_text, for any program and separator: no crash,
// and a program either takes ten finite values or keeps the ones it had.

#include "fuzz_support.h"
#include "utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    auto& p = fuzz_processor();
    const int index = data[0] % KorvaAudioProcessor::program_count;
    const char separator = (char) data[1];
    // Program text reaches the processor as a well-formed string (the state
    // reader makes it one), so the fuzzer hands it one too.
    const auto text = juce::String::fromUTF8 (dorvane::well_formed_utf8 ((const char*) data + 2, size - 2).c_str());

    p.set_preset_text (text, index, separator, (data[0] & 0x80) != 0);
    check_invariants (p);

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
    return 0;
}
