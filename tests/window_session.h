// window_session.h: shell functions for a test that drives the game's real window under Xvfb. It
// waits on the session the game records (`--record "$SESSION"`, at a fixed frame time) rather
// than on the clock, so a loaded machine that runs the game slowly still gives each input frames
// of its own.
#pragma once

namespace slipway::testing {

/// `settled PATTERN N S`: true once $SESSION holds N steps whose line matches PATTERN (an awk
/// regular expression) and ends with a wait of at least S seconds of game time.
/// `poll WHEN COMMAND...`: runs COMMAND every 0.1 s until it succeeds, for 240 s at the most;
/// should the game ($pid) end first it calls `gone WHEN`, which the script defines, and should
/// it stall it says so and exits 5.
inline constexpr const char* kSessionShell = R"SH(
settled() {
    awk -v pattern="$1" -v inputs="$2" -v least="$3" '
        $0 ~ pattern { seen++ }
        /^  [{]/ { last = $0 }
        END {
            if (seen != inputs || last !~ /"wait"/) exit 1
            sub(/.*"wait": /, "", last); sub(/[}].*/, "", last)
            exit !(last + 0 >= least)
        }' "$SESSION" 2>/dev/null
}
poll() {
    when=$1; shift; tries=0
    until "$@"; do
        kill -0 $pid 2>/dev/null || gone "$when"
        tries=$((tries + 1))
        if [ $tries -gt 2400 ]; then echo "the game stalled $when for 240 s"; exit 5; fi
        sleep 0.1
    done
}
)SH";

}  // namespace slipway::testing
