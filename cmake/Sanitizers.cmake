# Instrumented builds for hunting memory and undefined-behaviour faults:
#   QUILLABY_SANITIZE  the address and undefined-behaviour sanitizers (make sanitize, with gcc);
#   QUILLABY_FUZZ      the same plus libFuzzer coverage, and the targets of tests/fuzz
#                      (scripts/fuzz; clang only, any other compiler builds no fuzz targets).
# A plain build is not touched by either.
option(QUILLABY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(QUILLABY_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only), with the sanitizers" OFF)

set(QUILLABY_FUZZ_ENABLED OFF)
if(QUILLABY_FUZZ)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(QUILLABY_FUZZ_ENABLED ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
  else()
    message(WARNING "QUILLABY_FUZZ needs clang for libFuzzer: no fuzz targets are built")
  endif()
endif()

if(QUILLABY_SANITIZE OR QUILLABY_FUZZ_ENABLED)
  # Any undefined behaviour ends the program, so that a test or a fuzz run fails on it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
