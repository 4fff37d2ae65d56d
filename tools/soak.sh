#!/usr/bin/env bash
# soak.sh: the long runs of the sanitizer build: LEVELS random levels in one process (default
# 10,000; memory must stay flat and nothing may leak or be logged as an error), then 1,000 kills
# of a game that is saving.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build/asan
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
seed=${SEED:-$RANDOM}
echo "soak: ${1:-10000} levels, seed $seed"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$BUILD/slipway_soak" "${1:-10000}" "$seed" "$data"
echo "soak: 1000 kills of a saving game"
SLIPWAY_CRASH_KILLS=1000 "$BUILD/slipway_tests" --gtest_filter='StoreCrash.*' --gtest_brief=1
