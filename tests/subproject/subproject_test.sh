#!/usr/bin/env bash
# Builds Vorlek as a packager or another project would: as a subproject of a
# small outer project, in Release, with warnings as errors. The outer project
# is configured twice, with the defaults (the library and the program only)
# and with the tests and benchmarks, and built once, the second way: the
# configurations differ in which targets they define, not in how anything is
# compiled. The core tests are run at -O3. The form tests are built and run by
# the normal builds only.
#   subproject_test.sh <cmake> <ctest> <vorlek source folder> <work folder> <jobs>
set -euo pipefail
cmake="$1" ctest="$2" source="$3" work="$4" jobs="$5"
here="$(cd "${BASH_SOURCE[0]%/*}" && pwd)"
build="$work/build"

rm -rf "$work"
mkdir -p "$work"
configure() {
  "$cmake" -S "$here/outer" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVORLEK_SOURCE_DIR="$source" -DVORLEK_WERROR=ON -DVORLEK_FUZZ=OFF "$@" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; echo "FAIL: configuring the outer project $*"; exit 1; }
}

configure -DOUTER_EXPECT_TESTS=OFF
# Without this test itself, which would start the whole build again inside.
configure -DOUTER_EXPECT_TESTS=ON -DVORLEK_TESTS=ON -DVORLEK_BENCH=ON -DVORLEK_SUBPROJECT_TEST=OFF \
  -DOUTER_BUILD_FORM_TESTS=OFF
"$cmake" --build "$build" -j"$jobs"
[ -x "$build/vorlek/src/vorlek" ] || { echo "FAIL: the program was not built"; exit 1; }
third="$("$build/outer_uses_core")"
[ "$third" = "0.333" ] || { echo "FAIL: the core library said '$third' for 1/3"; exit 1; }
name="$(QT_QPA_PLATFORM=offscreen "$build/outer_uses_lib")"
[ "$name" = "AboutBox" ] || { echo "FAIL: the form library made '$name'"; exit 1; }

# The form and window tests need more than the core and are left to the main build.
"$ctest" --test-dir "$build/vorlek" -j"$jobs" --output-on-failure -E '^(app|window)\.|^test_app_NOT_BUILT'
echo "Vorlek builds and works as a Release subproject"
