#!/bin/sh
# window_idle.sh: what a window costs at rest: CPU share of a core (the whole process, every
# thread) over 10 s of idling after 3 s of settling, and peak RSS (VmHWM), for the level select,
# a board with its clock running and, as a yardstick, Inertia from sgt-puzzles, in one run
# under an X server of its own.
# Usage: bench/window_idle.sh [path/to/slipway] [settle seconds] [measure seconds]
set -eu
binary=${1:-build/default/slipway}
settle=${2:-3}
measure=${3:-10}
inertia=/usr/games/sgt-inertia

[ -x "$binary" ] || { echo "window_idle: no binary at $binary" >&2; exit 2; }
name=window_idle
screen=1280x1440x24
. "$(dirname "$0")/own_display.sh"

# Runs one program, lets it settle, then measures it; prints one line of the table.
measure() {
    label=$1
    shift
    "$@" >"$work/out.log" 2>&1 &
    pid=$!
    sleep "$settle"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "window_idle: $label exited early:" >&2
        cat "$work/out.log" >&2
        return 1
    fi
    before=$(cpu_ticks "$pid")
    sleep "$measure"
    after=$(cpu_ticks "$pid")
    hwm_kib=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v l="$label" -v d=$((after - before)) -v t="$ticks" -v s="$measure" -v k="$hwm_kib" \
        'BEGIN { printf "%-28s %6.1f%% of a core %8.1f MiB peak RSS\n", l, 100 * d / t / s, k / 1024 }'
}

echo "idle ${measure} s after ${settle} s, Xvfb $DISPLAY"
measure "level select" "$binary" --data-dir "$work/data" --scene Menu
measure "board, clock running" "$binary" --data-dir "$work/data" --level 1
if [ -x "$inertia" ]; then
    measure "Inertia (sgt-puzzles)" "$inertia"
else
    echo "Inertia: not installed (Debian package sgt-puzzles)"
fi
