# What the Linux build adds to the targets: the standalone program's audio
# through JACK and ALSA. (Its install rules are in packaging/linux.)
target_compile_definitions(Korva PUBLIC JUCE_JACK=1 JUCE_ALSA=1)
