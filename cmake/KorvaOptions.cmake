# The language and the build's options: what this build makes.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
# The CLAP plug-in is a shared library that links the same code as the
# standalone program, so everything is compiled position independent.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

option(KORVA_FUZZ "Build the fuzz targets (clang) with sanitizers instead of the tests" OFF)
option(KORVA_TSAN "Build everything, JUCE included, with ThreadSanitizer; only the tests that run under it are added" OFF)

# The standalone program plays audio files through libsndfile and
# libsamplerate: the machine's own on Linux, built from Debian's sources for
# the Windows cross-build (scripts/build-windows-audio-libs).
option(KORVA_FILE_PLAYBACK "The standalone program plays audio files (libsndfile, libsamplerate; on Windows built by scripts/build-windows-audio-libs)"
  ON)

# korva-render, the command-line renderer, draws without a display (EGL on
# Mesa on Linux, WGL on a hidden window on Windows) and reads files through
# playback/: built wherever file playback is, and left out of the sanitizer
# builds.
if(KORVA_FILE_PLAYBACK AND NOT KORVA_FUZZ AND NOT KORVA_TSAN)
  set(korva_renderer_default ON)
else()
  set(korva_renderer_default OFF)
endif()
option(KORVA_RENDERER "Build korva-render, which renders audio files to frames or video off-screen"
  ${korva_renderer_default})

# JUCE's LV2 and VST3 wrappers are built on Linux, beside Korva's own CLAP
# wrapper; the Windows cross-build keeps to the standalone program and CLAP,
# and the sanitizer builds, which test the shared code, leave them out.
set(KORVA_JUCE_FORMATS Standalone)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT KORVA_FUZZ AND NOT KORVA_TSAN)
  list(APPEND KORVA_JUCE_FORMATS LV2 VST3)
endif()
