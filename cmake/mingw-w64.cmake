# Cross-building for 64-bit Windows with Debian's mingw-w64 toolchain (the
# posix thread model, which C++ threads need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KORVA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVA_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw sysroot (zlib from
# libz-mingw-w64-dev) and from the folder where the project builds png and
# jpeg; programs run on this machine come from the machine. CMake packages
# (JUCE's) are the machine's: they hold CMake code and the host tools JUCE
# runs while building, not target code.
set(CMAKE_FIND_ROOT_PATH /usr/${KORVA_MINGW_TRIPLE} ${KORVA_WINDOWS_LIBS_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Debian's JUCE package keeps its CMake files under the machine's own
# library folder, which a search for Windows libraries does not look into.
file(GLOB _korva_juce_dirs /usr/lib/x86_64-linux-gnu/cmake/JUCE-*)
if(_korva_juce_dirs AND NOT JUCE_DIR)
  list(GET _korva_juce_dirs 0 JUCE_DIR)
endif()
