# The sanitizer builds: everything, JUCE included, instrumented.
if(KORVA_FUZZ)
  # The sanitizers and libFuzzer's coverage (clang; `make fuzz`).
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -g)
  add_link_options(-fsanitize=address,undefined)
endif()

if(KORVA_TSAN)
  # ThreadSanitizer (`make tsan`).
  add_compile_options(-fsanitize=thread -g)
  add_link_options(-fsanitize=thread)
endif()
