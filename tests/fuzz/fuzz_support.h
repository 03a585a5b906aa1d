#pragma once
// Shared set-up of the fuzz targets: JUCE's runtime, a throwaway home folder,
// one processor that every input is loaded into, and the invariants that no
// input may break.

#include "KorvaAudioProcessor.h"

#include <cmath>
#include <cstdlib>

inline KorvaAudioProcessor& fuzz_processor()
{
    // Never destroyed: the fuzzer ends the process with exit(), and JUCE's
    // shutdown must not run after its own statics are gone.
    static auto* runtime = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (runtime);
    static const bool home_ready = [] {
        ::unsetenv ("XDG_CONFIG_HOME");
        auto home = juce::File::createTempFile ("korva-fuzz-home");
        home.createDirectory();
        ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        return true;
    }();
    juce::ignoreUnused (home_ready);
    static auto* processor = new KorvaAudioProcessor();
    return *processor;
}

/** Aborts when the processor holds something no load may leave behind. */
inline void check_invariants (KorvaAudioProcessor& p)
{
    if (! juce::isPositiveAndBelow (p.current_program.load(), KorvaAudioProcessor::program_count))
        std::abort();
    for (auto& program : p.programs)
        for (auto v : program.values)
            if (! std::isfinite (v))
                std::abort();
    for (auto v : p.live.values)
        if (! std::isfinite (v) || v < 0.0f || v > 1.0f)
            std::abort();
}
