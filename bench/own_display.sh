# own_display.sh: sourced by the window benchmarks. A folder of their own ($work) and an X
# server of their own ($DISPLAY), both gone at exit, and cpu_ticks PID: the processor ticks of a
# process so far (every thread's), $ticks of them a second.
# Before sourcing, set: name (for messages), screen (Xvfb's WxHxDEPTH) and, if the script has
# more to undo at exit, at_exit (a command).
command -v Xvfb >/dev/null || { echo "$name: Xvfb is not installed (./do bench installs it)" >&2; exit 2; }
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    ${at_exit:-:}
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display of our own: Xvfb picks a free number and writes it to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=
read -r display <"$work/display" || true
[ -n "$display" ] || { echo "$name: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
