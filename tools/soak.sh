#!/usr/bin/env bash
# soak.sh: the long runs: LEVELS random levels in one process (default 10,000) under the
# sanitizers, where nothing may leak or be logged as an error and the game's heap must stay flat;
# the same levels in the plain build, where the resident size must stay flat; then 1,000 kills of
# a game that is saving, and 300 rounds of eight games started at once on a new data folder.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
data=$(mktemp -d)
mkdir "$data/asan" "$data/plain"
trap 'rm -rf "$data"' EXIT
levels=${1:-10000}
seed=${SEED:-$RANDOM}
echo "soak: $levels levels, seed $seed, under the sanitizers"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$ROOT/build/asan/slipway_soak" "$levels" "$seed" "$data/asan"
echo "soak: the same $levels levels in the plain build"
"$ROOT/build/default/slipway_soak" "$levels" "$seed" "$data/plain"
echo "soak: 1000 kills of a saving game"
SLIPWAY_CRASH_KILLS=1000 "$ROOT/build/asan/slipway_tests" --gtest_filter='StoreCrash.*' --gtest_brief=1
echo "soak: 300 rounds of eight games started at once on a new data folder"
SLIPWAY_CROWD_ROUNDS=300 "$ROOT/build/default/slipway_tests" \
    --gtest_filter='StoreFaults.EightGamesStartedAtOnceOnANewFolderKeepEveryWin' --gtest_brief=1
