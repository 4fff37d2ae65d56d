#!/bin/sh
# levels_check_bench.sh: wall time of `slipway-levels check` on the shipped pack, which rates
# every level with its model players (budget 10 s, so CI stays short).
# Usage: bench/levels_check_bench.sh [path/to/slipway-levels] [assets folder] [runs]
set -eu
binary=${1:-build/default/slipway-levels}
assets=${2:-assets}
runs=${3:-5}
[ -x "$binary" ] || { echo "levels_check_bench: no binary at $binary" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# check exits 1 when a level cannot ship: that is a failed bench, not a time.
"$binary" check --assets "$assets" >/dev/null
hyperfine -N --runs "$runs" --warmup 1 --export-json "$out/h.json" \
    "$binary check --assets $assets" >/dev/null
python3 -c "
import json, sys
r = json.load(open(sys.argv[1]))['results'][0]
print('check of the pack: median %.2f s, longest %.2f s over %d runs (budget 10 s)'
      % (r['median'], r['max'], len(r['times'])))" "$out/h.json"
