# Debian's hardening for the Release build that `make package` packages: the
# build flags dpkg-buildflags gives with every hardening feature on (fortified
# C library calls, the strong stack protector, format-string checks, a
# read-only relocation table bound at start), for everything compiled here,
# JUCE's modules included. The programs and plug-ins read state blobs and
# audio files that come from outside; the tests run these same binaries.
#
# Debian's optimisation and debugging options (-O2 -g) and its source-path
# mapping are left to the build type and the packaging: CMake's Release flags
# choose the optimisation, and the package strips the binaries.
#
# The Windows cross-build and the sanitizer builds keep their own flags:
# dpkg-buildflags describes the native Debian tool chain, and the sanitizers
# bring their own checks.
option(KORVA_DEBIAN_HARDENING "Build with Debian's hardening flags from dpkg-buildflags" ON)

if(KORVA_DEBIAN_HARDENING
   AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING
   AND CMAKE_BUILD_TYPE STREQUAL "Release"
   AND NOT KORVA_FUZZ AND NOT KORVA_TSAN)
  find_program(KORVA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

  # One kind of flags from dpkg-buildflags, as a list, without the options
  # that the build type and the packaging own.
  function(korva_debian_flags kind out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${KORVA_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g[0-9]*$|^-O[0-9sgz]?$|^-f(file|debug|macro)-prefix-map=")
    set(${out} "${flags}" PARENT_SCOPE)
  endfunction()

  korva_debian_flags(CPPFLAGS korva_cppflags)
  korva_debian_flags(CFLAGS korva_cflags)
  korva_debian_flags(CXXFLAGS korva_cxxflags)
  korva_debian_flags(LDFLAGS korva_ldflags)

  add_compile_options(${korva_cppflags})
  foreach(flag IN LISTS korva_cflags)
    add_compile_options("$<$<COMPILE_LANGUAGE:C>:${flag}>")
  endforeach()
  foreach(flag IN LISTS korva_cxxflags)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${flag}>")
  endforeach()
  add_link_options(${korva_ldflags})
  list(JOIN korva_cppflags " " korva_shown_cpp)
  list(JOIN korva_cxxflags " " korva_shown_cxx)
  list(JOIN korva_ldflags " " korva_shown_ld)
  message(STATUS "Debian hardening: ${korva_shown_cpp} ${korva_shown_cxx} | ${korva_shown_ld}")
endif()
