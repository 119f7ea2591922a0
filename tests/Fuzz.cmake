# The fuzz targets are built with clang (libFuzzer) in a build of their own and
# each runs for a bounded time as a test.
option(VORLEK_FUZZ "Build and run the fuzz targets (needs clang)" ON)
set(VORLEK_FUZZ_SECONDS 30 CACHE STRING "Seconds each fuzz target runs in the tests")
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
    set(corpus ${PROJECT_BINARY_DIR}/fuzz-corpus/${name})
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME fuzz.${name}
      COMMAND ${fuzz_bin}/${name} -max_total_time=${VORLEK_FUZZ_SECONDS} -timeout=10
              -rss_limit_mb=2048 -print_final_stats=1 ${corpus})
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 600)
  endforeach()
elseif(VORLEK_FUZZ)
  message(WARNING "clang++ not found: the fuzz targets are not built")
endif()
