#!/usr/bin/env bash
# coverage-report.sh: runs the tests of build/coverage and reports which lines they reach.
#   tools/coverage-report.sh [CTEST ARGS...]
# Writes build/coverage/report.txt (per file) and build/coverage/html/index.html, and prints the
# totals. There is no target figure: the report is for finding error paths that no test reaches.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build/coverage
rm -rf "$BUILD/profiles"
mkdir -p "$BUILD/profiles"
cd "$ROOT"
# Every process the tests start (slipway, slipway-levels, ...) writes a profile of its own.
LLVM_PROFILE_FILE="$BUILD/profiles/%p-%m.profraw" ctest --preset coverage "$@" || status=$?
llvm-profdata merge -sparse "$BUILD"/profiles/*.profraw -o "$BUILD/tests.profdata"
objects=("$BUILD/slipway_tests")
for binary in slipway slipway-levels; do
    [[ -x $BUILD/$binary ]] && objects+=(-object "$BUILD/$binary")
done
ignore='(/usr/|/tests/|/bench/|/fuzz/)'
llvm-cov report "${objects[@]}" -instr-profile="$BUILD/tests.profdata" \
    -ignore-filename-regex="$ignore" >"$BUILD/report.txt"
llvm-cov show "${objects[@]}" -instr-profile="$BUILD/tests.profdata" \
    -ignore-filename-regex="$ignore" -format=html -output-dir="$BUILD/html" >/dev/null
tail -1 "$BUILD/report.txt"
echo "coverage: per file in $BUILD/report.txt, lines in $BUILD/html/index.html"
exit "${status:-0}"
