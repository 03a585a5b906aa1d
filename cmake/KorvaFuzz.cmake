# The fuzz build (KORVA_FUZZ, `make fuzz`): libFuzzer targets for the state
# reader and the program-text reader, in place of the tests.
add_subdirectory(tests/fuzz)
