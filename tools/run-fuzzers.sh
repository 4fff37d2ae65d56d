#!/usr/bin/env bash
# run-fuzzers.sh: runs every libFuzzer target of build/fuzz on its seeds for a while.
#   tools/run-fuzzers.sh [SECONDS]     each target for SECONDS (default 60)
#   tools/run-fuzzers.sh --runs N      each target for N executions
# New inputs go to build/fuzz/corpus/<target>, never into the seeds in fuzz/corpus. A finding
# stops the run with the crashing input in build/fuzz/findings/ and a non-zero exit.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build/fuzz

limit=(-max_total_time="${1:-60}")
if [[ ${1:-} == --runs ]]; then
    limit=(-runs="${2:?--runs needs a count}")
fi

# The game's two faces cut down to a few letters (a composite, kerning pairs), made from the
# fonts of this machine: small seeds keep every run fast.
font_seeds() {
    local dir=$BUILD/seeds/font_file face
    mkdir -p "$dir"
    for face in DejaVuSans DejaVuSans-Bold; do
        pyftsubset "/usr/share/fonts/truetype/dejavu/$face.ttf" --text='AVTo é1' \
            --output-file="$dir/$face-cut.ttf" 2>/dev/null
    done
    echo "$dir"
}

# Seeds beyond fuzz/corpus: the shipped level pack, the game's fonts.
extra_seeds() {
    case $1 in
        level_file) echo "$ROOT/assets/Data/StreamingAssets/JSONMaps" ;;
        tier_file) echo "$ROOT/assets/Data/Tiers" ;;
        font_file) font_seeds ;;
    esac
}

mkdir -p "$BUILD/findings"
status=0
for binary in "$BUILD"/*_fuzz; do
    name=$(basename "$binary" _fuzz)
    work=$BUILD/corpus/$name
    mkdir -p "$work"
    seeds=()
    [[ -d $ROOT/fuzz/corpus/$name ]] && seeds+=("$ROOT/fuzz/corpus/$name")
    extra=$(extra_seeds "$name")
    [[ -n $extra ]] && seeds+=("$extra")
    echo "fuzz: $name (${limit[*]})"
    if ! "$binary" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$BUILD/findings/$name-" "$work" "${seeds[@]}" \
            >"$BUILD/$name.log" 2>&1; then
        echo "fuzz: $name found a fault; see $BUILD/$name.log" >&2
        tail -40 "$BUILD/$name.log" >&2
        status=1
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$BUILD/$name.log" || true
done
exit $status
