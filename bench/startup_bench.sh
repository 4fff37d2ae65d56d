#!/bin/sh
# startup_bench.sh: median wall time and peak memory of a headless one-frame screenshot.
# Usage: bench/startup_bench.sh [path/to/slipway] [runs] [extra flags, e.g. "--level 1" for the board]
set -eu
binary=${1:-build/default/slipway}
runs=${2:-10}
extra=${3:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

[ -x "$binary" ] || { echo "startup_bench: no binary at $binary" >&2; exit 2; }
"$binary" --headless --frames 1 $extra --screenshot "$out/warm.png"  # fill the page cache first

i=0
while [ "$i" -lt "$runs" ]; do
    /usr/bin/time -f '%e %M' -o "$out/run$i" "$binary" --headless --frames 1 $extra --screenshot "$out/shot.png"
    i=$((i + 1))
done
# /usr/bin/time reports wall time to 10 ms only, so the wall time comes from hyperfine if present.
if command -v hyperfine >/dev/null 2>&1; then
    hyperfine -N --runs "$runs" --warmup 1 --export-json "$out/h.json" \
        "$binary --headless --frames 1 $extra --screenshot $out/shot.png" >/dev/null
    median_ms=$(python3 -c "import json,sys; print('%.1f' % (json.load(open(sys.argv[1]))['results'][0]['median']*1000))" "$out/h.json")
else
    median_ms=$(cat "$out"/run* | awk '{print $1 * 1000}' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
fi
peak_kib=$(cat "$out"/run* | awk '{print $2}' | sort -n | tail -1)
echo "median wall time: ${median_ms} ms over $runs runs (budget 13 ms)"
echo "peak RSS: $((peak_kib / 1024)).$(( (peak_kib % 1024) * 10 / 1024 )) MiB (budget 12 MiB)"
