#!/bin/sh
# menu_scroll.sh: what scrolling the level menu costs in a real window. The list is turned by
# the mouse wheel from its first card to its last and back (MODE=wheel, about 8,000 points a
# second: a hard fling), or dragged by the mouse across the window, stroke after stroke, at
# about 1,000 points a second (MODE=drag, a finger's pace), under an X server of its own, with
# the window at each size asked for; then the window rests. Prints, per size: the share of a core
# while scrolling and at rest (the whole process, every thread, from /proc), and the processor
# time of the frames that showed something (median, the longest, and how many passed 8.3 ms, a
# frame at 120 Hz), which the game writes when SLIPWAY_FRAME_CPU_LOG names a file.
# Usage: bench/menu_scroll.sh [path/to/slipway] [assets folder] [WxH ...]
#   e.g. bench/menu_scroll.sh build/default/slipway /tmp/levels120 720x1280 1440x2560
set -eu
binary=${1:-build/default/slipway}
assets=${2:-}
shift 2 2>/dev/null || shift $#
sizes=${*:-720x1280 1440x2560}
notches=${NOTCHES:-140}  # half a column each: more than enough for 120 cards
mode=${MODE:-wheel}
strokes=${STROKES:-12}
rest=${REST_SECONDS:-5}  # after 4 s more for a fling to come to a stop

[ -x "$binary" ] || { echo "menu_scroll: no binary at $binary" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "menu_scroll: xdotool is not installed" >&2; exit 2; }
game_pid=
stop_game() { [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true; }
name=menu_scroll
screen=1600x2700x24
at_exit=stop_game
. "$(dirname "$0")/own_display.sh"

now() { date +%s.%N; }
share() { awk -v d="$1" -v t="$ticks" -v s="$2" 'BEGIN { printf "%.1f%%", 100 * d / t / s }'; }

for size in $sizes; do
    w=${size%x*}
    h=${size#*x}
    log="$work/frames-$size.log"
    set -- --data-dir "$work/data-$size" --scene Menu
    [ -n "$assets" ] && set -- "$@" --assets "$assets"
    SLIPWAY_FRAME_CPU_LOG="$log" "$binary" "$@" >"$work/out.log" 2>&1 &
    game_pid=$!
    sleep 2
    window=$(xdotool search --sync --pid "$game_pid" | head -n 1)
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$w" "$h"
    xdotool mousemove --window "$window" $((w / 2)) $((h / 3))
    sleep 2  # the previews drawn, the window settled
    lines_before=$(wc -l <"$log")
    start=$(now)
    before=$(cpu_ticks "$game_pid")
    if [ "$mode" = drag ]; then
        # Each stroke: press at the right, 30 steps of a fortieth of the width to the left.
        step=$((w / 40))
        moves=
        i=0
        while [ $i -lt 30 ]; do
            moves="$moves mousemove_relative -- -$step 0 sleep 0.016"
            i=$((i + 1))
        done
        s=0
        while [ $s -lt "$strokes" ]; do
            # shellcheck disable=SC2086  # the moves are words of one xdotool command line
            xdotool mousemove --window "$window" $((w * 7 / 8)) $((h / 3)) mousedown 1 $moves mouseup 1
            s=$((s + 1))
        done
    else
        xdotool click --repeat "$notches" --delay 25 5
        sleep 1
        xdotool click --repeat "$notches" --delay 25 4
    fi
    sleep 1
    after=$(cpu_ticks "$game_pid")
    seconds=$(awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }')
    lines_after=$(wc -l <"$log")
    sleep 4  # a flung list glides on for a few seconds
    rest_before=$(cpu_ticks "$game_pid")
    sleep "$rest"
    rest_after=$(cpu_ticks "$game_pid")
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    frames=$(sed -n "$((lines_before + 1)),${lines_after}p" "$log" | awk '$2 > 0 { print $1 }' | sort -n)
    count=$(printf '%s\n' "$frames" | grep -c . || true)
    median=$(printf '%s\n' "$frames" | awk -v n="$count" 'NR == int((n + 1) / 2) { print }')
    longest=$(printf '%s\n' "$frames" | tail -n 1)
    over=$(printf '%s\n' "$frames" | awk '$1 > 8.3' | wc -l)
    echo "$size ($mode): scrolling $(share $((after - before)) "$seconds") of a core over ${seconds} s," \
        "$count frames shown, CPU a frame median ${median} ms, longest ${longest} ms," \
        "$over over 8.3 ms; at rest $(share $((rest_after - rest_before)) "$rest")"
done
