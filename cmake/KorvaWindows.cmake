# What the Windows cross-build (cmake/mingw-w64.cmake) adds to the targets:
# the image libraries JUCE decodes with, and linking that leaves Korva.exe
# and Korva.clap depending on Windows' own libraries and opengl32 only. The
# standalone program's audio is JUCE's default there, WASAPI and DirectSound.
# (The files' resources are in packaging/windows.)

# png, jpeg and deflate, built for mingw from Debian's source packages by
# scripts/build-windows-image-libs into this folder; zlib is the mingw
# sysroot's.
set(KORVA_WINDOWS_LIBS_DIR "${CMAKE_BINARY_DIR}/image-libs" CACHE PATH
  "Where build-windows-image-libs put libpng, libjpeg and libdeflate for mingw")
find_library(KORVA_PNG_LIBRARY NAMES libpng16.a PATHS ${KORVA_WINDOWS_LIBS_DIR}/lib NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_library(KORVA_JPEG_LIBRARY NAMES libjpeg.a PATHS ${KORVA_WINDOWS_LIBS_DIR}/lib NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_library(KORVA_ZLIB_LIBRARY NAMES libz.a REQUIRED)
target_include_directories(Korva SYSTEM PUBLIC ${KORVA_WINDOWS_LIBS_DIR}/include)
target_link_libraries(Korva PUBLIC ${KORVA_PNG_LIBRARY} ${KORVA_JPEG_LIBRARY} ${KORVA_ZLIB_LIBRARY})
# korva-render's PNG frames: libdeflate, built into the same folder.
if(TARGET korva_render_core)
  find_library(KORVA_DEFLATE_LIBRARY NAMES libdeflate.a PATHS ${KORVA_WINDOWS_LIBS_DIR}/lib NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  target_link_libraries(korva_render_core PRIVATE ${KORVA_DEFLATE_LIBRARY})
endif()

# The C++ runtime, libgcc and winpthread go into each file, so that neither
# needs a DLL of the toolchain next to it.
foreach(target Korva_Standalone Korva_CLAP)
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
endforeach()
