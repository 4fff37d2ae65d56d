// window_session.h: shell functions for a test that drives the game's real window under Xvfb. It
// waits on the session the game records (`--record "$SESSION"`, at a fixed frame time) rather
// than on the clock, so a loaded machine that runs the game slowly still gives each input frames
// of its own.
#pragma once

namespace slipway::testing {

/// `settled PATTERN N S`: true once $SESSION holds N steps whose line matches PATTERN (an awk
/// regular expression), as many key releases as key presses, and ends with a wait of at least S
/// seconds of game time.
/// `poll WHEN COMMAND...`: runs COMMAND every 0.1 s until it succeeds twice in a row, for 240 s
/// at the most (one read of a file that the game rewrites every frame is not trusted alone); it
/// says what the session ended with when it went on. Should the game ($pid) end first it calls
/// `gone WHEN`, which the script defines, and should it stall it says so and exits 5.
inline constexpr const char* kSessionShell = R"SH(
settled() {
    awk -v pattern="$1" -v inputs="$2" -v least="$3" '
        $0 ~ pattern { seen++ }
        /"keyDown"/ { pressed++ }
        /"keyUp"/ { released++ }
        /^  [{]/ { last = $0 }
        END {
            if (seen != inputs || pressed != released || last !~ /"wait"/) exit 1
            sub(/.*"wait": /, "", last); sub(/[}].*/, "", last)
            exit !(last + 0 >= least)
        }' "$SESSION" 2>/dev/null
}
poll() {
    when=$1; shift; tries=0; passes=0
    while [ $passes -lt 2 ]; do
        if "$@"; then passes=$((passes + 1)); else passes=0; fi
        kill -0 $pid 2>/dev/null || gone "$when"
        tries=$((tries + 1))
        if [ $tries -gt 2400 ]; then echo "the game stalled $when for 240 s"; exit 5; fi
        sleep 0.1
    done
    [ -f "$SESSION" ] && echo "went on $when: $(tail -n 3 "$SESSION" | tr -d '\n')"
    return 0
}
)SH";

// The shell side: the window found, canvas points (720 x 1280) turned into window points, and
// the inputs. `cell X Y` is the middle of a cell of the 7 x 9 grid; `mark` counts the inputs
// that made the level. The game records its session to $SESSION as it runs, at a fixed frame
// time: after each input the driver waits until the record holds it and a fifth of a second of
// game time after it, so each input has frames of its own however slowly a loaded machine runs
// the game (two clicks within one frame would be one touch).
inline constexpr const char* kDriver = R"SH(
at() {
  echo "$1 $2 $WIDTH $HEIGHT" | awk '{s = $3/720 < $4/1280 ? $3/720 : $4/1280;
    printf "%d %d", $1*s + ($3-720*s)/2, $2*s + ($4-1280*s)/2}'
}
cellAt() { at $(echo "$1 $2" | awk '{print 30+110+67*$1+33.5, 168+33+67*$2+33.5}'); }
n=0
mark() { n=$((n+1)); }
# The inputs the game has taken: presses, moves and releases of the buttons, keys down and up.
KEYS='"(press|move|release|rightPress|rightRelease|keyDown|keyUp)"'
inputs=0
gone() { echo "the game ended $1"; exit 5; }
# Waits until the game has taken $1 more inputs and run $2 seconds (a fifth) after them.
settle() { inputs=$((inputs + $1)); poll "after $inputs inputs" settled "$KEYS" $inputs ${2:-0.2}; }
cell() { xdotool mousemove --window $W $(cellAt $1 $2) click 1; settle 2; }
# A key, or a chord of keys joined by "+": each goes down and up.
key() { xdotool key --window $W $1; settle $((2 * $(echo $1 | awk -F+ '{print NF}'))); }
click() { xdotool mousemove --window $W $(at $1 $2) click 1; settle 2; }
)SH";
// Once the game is started: its window, and where it lies once the game has run a second.
inline constexpr const char* kFindWindow = R"SH(
W=$(timeout 30 xdotool search --sync --onlyvisible --name Slipway | head -1)
[ -n "$W" ] || exit 3
settle 0 1
eval $(xdotool getwindowgeometry --shell $W)
)SH";

}  // namespace slipway::testing
