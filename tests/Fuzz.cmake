# The fuzz targets are built with clang (libFuzzer) in a build of their own and
# each runs as a test: a regression run from its committed corpus
# (fuzz/corpus/<target>/: the seeds and every input that ever failed) with a
# fixed seed and a fixed number of inputs, so that it passes or fails the same
# way on every run. Searching for new inputs is scripts/fuzz.
option(VORLEK_FUZZ "Build and run the fuzz targets (needs clang)" ON)
set(VORLEK_FUZZ_RUNS 20000 CACHE STRING "Inputs each fuzz target tries in its regression run")
find_program(VORLEK_CLANGXX NAMES clang++ clang++-14)
if(VORLEK_FUZZ AND VORLEK_CLANGXX)
  include(ExternalProject)
  set(fuzz_bin ${PROJECT_BINARY_DIR}/fuzz-build)
  ExternalProject_Add(vorlek_fuzzers
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/fuzz
    BINARY_DIR ${fuzz_bin}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VORLEK_CLANGXX} -G Ninja
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/fuzz_*.cpp)
  foreach(src ${fuzz_sources})
    get_filename_component(name ${src} NAME_WE)
    set(runs ${VORLEK_FUZZ_RUNS})
    if(name STREQUAL "fuzz_schema_reader")
      # Each of its inputs is opened from a file and saved to one, with an fsync.
      math(EXPR runs "${runs} / 4")
    endif()
    add_test(NAME fuzz.${name}
      COMMAND ${CMAKE_COMMAND} -DFUZZER=${fuzz_bin}/${name} -DCORPUS=${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}
              -DWORK=${PROJECT_BINARY_DIR}/fuzz-work/${name} -DRUNS=${runs}
              -P ${CMAKE_CURRENT_LIST_DIR}/FuzzRegression.cmake)
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 600 LABELS fuzz)
  endforeach()
elseif(VORLEK_FUZZ)
  message(WARNING "clang++ not found: the fuzz targets are not built")
endif()
