// Test programs run with JUCE's message manager and a throwaway home folder.

#include "temp_home.h"

#include <juce_events/juce_events.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    ::unsetenv ("XDG_CONFIG_HOME");
    temp_home home;
    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce_runtime;
    return RUN_ALL_TESTS();
}
