# What every test program shares, and korva_add_test, the one way a test
# program is added.
#
# korva_add_test(<target>
#   SOURCES <files...>          its sources
#   [SHARED_CODE]               it uses the shared-code library Korva: it sees
#                               the module headers with the settings the
#                               library was compiled with, without compiling
#                               JUCE again
#   [LIBRARIES <libs...>]       what else it links
#   [PROPERTIES <key value...>] properties of each test found in it
#   [NO_DISCOVERY])             its tests are run by a script (the Windows
#                               cross-build's, under wine) rather than found
#                               and run by ctest
#
# Each program gets the build's time factor (korva_test_time). The tests
# found in it (GoogleTest) run with ThreadSanitizer's options set, which only
# instrumented programs read.

# ThreadSanitizer ends a program that it reports on with exit code 66. In the
# ThreadSanitizer build (KORVA_TSAN) it also reads the suppressions, which
# cover only reports from inside Mesa's OpenGL driver: that is not
# instrumented, so ThreadSanitizer cannot see how the driver synchronises.
set(korva_tsan_options "halt_on_error=1:exitcode=66")
if(KORVA_TSAN)
  string(APPEND korva_tsan_options ":suppressions=${PROJECT_SOURCE_DIR}/tests/tsan/mesa.supp")
endif()
set(korva_tsan_environment "TSAN_OPTIONS=${korva_tsan_options}")

# How much longer than in the plain build a test may wait for what it waits
# for: the ThreadSanitizer build runs everything several times slower. One
# factor for all test programs of a build (tests/support/test_time.h); it
# stretches the deadlines of waits that end as soon as their event has come,
# never what a test asks for, and no test runs twice.
if(KORVA_TSAN)
  set(korva_test_time_scale 5)
else()
  set(korva_test_time_scale 1)
endif()
# ctest's own limit for a test of windows on the display grows with it.
math(EXPR korva_gl_test_timeout "120 * ${korva_test_time_scale}")
add_library(korva_test_time INTERFACE)
target_compile_definitions(korva_test_time INTERFACE KORVA_TEST_TIME_SCALE=${korva_test_time_scale})

function(korva_add_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED_CODE;NO_DISCOVERY" "" "SOURCES;LIBRARIES;PROPERTIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "korva_add_test(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${target} ${arg_SOURCES})
  if(arg_SHARED_CODE)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:Korva,INCLUDE_DIRECTORIES>)
    target_link_libraries(${target} PRIVATE Korva)
  endif()
  target_link_libraries(${target} PRIVATE korva_test_time ${arg_LIBRARIES})
  if(NOT arg_NO_DISCOVERY)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${korva_tsan_environment}" ${arg_PROPERTIES})
  endif()
endfunction()
