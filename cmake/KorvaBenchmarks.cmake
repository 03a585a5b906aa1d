# The Google Benchmark programs and the LV2 side-by-side helper (`make bench`).
add_subdirectory(bench)
