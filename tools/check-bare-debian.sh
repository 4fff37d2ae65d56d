#!/usr/bin/env bash
# tools/check-bare-debian.sh: runs ./do test in a bare Debian 12 chroot, as on a new user's
# machine, and checks what ./do installs; .ci/run runs it where it can.
#
# usage (as root): tools/check-bare-debian.sh TARGET_DIR
#                  tools/check-bare-debian.sh --can-run
# TARGET_DIR must be empty or absent. It ends up holding a minbase Debian 12 with the game's
# packages installed and a clone of the committed state of this repository in /root/slipway (and
# /home/player/slipway). The exit status is 0 only when every step passed; the results are
# listed at the end. --can-run exits with 0 when the check can run here (root, debootstrap, the
# Debian mirror reachable), else prints why not and exits with 3.
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CHROOT_PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

if (($# != 1)); then
    echo "usage: $0 TARGET_DIR | --can-run" >&2
    exit 2
fi

# The bookworm mirror this machine's apt already uses, from deb822 or one-line sources.
apt_mirror() {
    local file line uris="" suites="" types=""
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -e $file ]] || continue
        # A blank line ends a stanza; the extra empty line flushes the last one.
        while IFS= read -r line || [[ -n $line ]]; do
            case $line in
                Types:*) types=${line#Types:} ;;
                URIs:*) uris=${line#URIs:} ;;
                Suites:*) suites=${line#Suites:} ;;
            esac
            [[ -z ${line//[[:space:]]/} ]] || continue
            if [[ " $types " == *" deb "* && " $suites " == *" bookworm "* ]]; then
                read -r uris _ <<<"$uris"
                echo "$uris"
                return
            fi
            uris="" suites="" types=""
        done < <(cat "$file"; echo)
    done
    local -a fields
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -e $file ]] || continue
        while read -r -a fields; do
            # deb [options] URI SUITE COMPONENTS...
            [[ ${fields[0]:-} == deb ]] || continue
            fields=("${fields[@]:1}")
            if [[ ${fields[0]} == '['* ]]; then
                while [[ ${fields[0]} != *']' ]]; do fields=("${fields[@]:1}"); done
                fields=("${fields[@]:1}")
            fi
            if [[ ${fields[1]:-} == bookworm ]]; then
                echo "${fields[0]}"
                return
            fi
        done <"$file"
    done
    echo "check-bare-debian: no bookworm mirror in /etc/apt" >&2
    return 1
}

# True when dpkg (of this machine, or the one whose database is ADMINDIR) has PACKAGE installed.
is_installed() {
    dpkg-query --admindir="${2:-/var/lib/dpkg}" -W -f='${db:Status-Status}\n' "$1" 2>/dev/null |
        grep -qx installed
}

# Why the check cannot run on this machine, or nothing when it can; installs debootstrap.
blocker() {
    ((EUID == 0)) || { echo "it must run as root (debootstrap, mount, chroot)"; return; }
    if ! is_installed debootstrap &&
            ! DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap >/dev/null 2>&1; then
        echo "debootstrap cannot be installed"
        return
    fi
    local mirror
    mirror=$(apt_mirror 2>/dev/null) || { echo "this machine's apt has no bookworm mirror"; return; }
    # debootstrap fetches with wget, which it depends on.
    wget -q --spider --timeout=20 --tries=2 "$mirror/dists/bookworm/Release" ||
        echo "the Debian mirror $mirror cannot be reached"
}

why_not=$(blocker)
if [[ $1 == --can-run ]]; then
    [[ -z $why_not ]] && exit 0
    echo "$why_not"
    exit 3
fi
if [[ -n $why_not ]]; then
    echo "check-bare-debian: cannot run: $why_not" >&2
    exit 1
fi
mkdir -p "$1"
TARGET=$(cd "$1" && pwd)
if [[ -n $(ls -A "$TARGET") ]]; then
    echo "check-bare-debian: $TARGET is not empty; start from an empty folder" >&2
    exit 1
fi

# Runs a command inside the chroot with a clean environment, no stdin and CI=true, like CI.
in_chroot() {
    chroot "$TARGET" /usr/bin/env -i HOME=/root PATH="$CHROOT_PATH" CI=true LANG=C.UTF-8 \
        SLIPWAY_JOBS="${SLIPWAY_JOBS:-}" "$@" </dev/null
}

# Runs a shell command inside the chroot as the unprivileged user "player".
as_player() {
    in_chroot runuser -u player -- env HOME=/home/player bash -c "$1"
}

MOUNTS=()
unmount_all() {
    local i
    for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do umount "${MOUNTS[i]}" || true; done
}
trap unmount_all EXIT

mount_in_target() {
    local where=$TARGET$1
    shift
    mount "$@" "$where"
    MOUNTS+=("$where")
}

# Clones the committed state of this repository to PATH inside the chroot.
clone_to() {
    git clone --quiet --no-hardlinks "$REPO" "$TARGET$1"
}

RESULTS=()
FAILED=0
note() {
    echo "check-bare-debian: $*" >&2
    RESULTS+=("$*")
}
fail() {
    note "FAIL: $*"
    FAILED=1
}

MIRROR=$(apt_mirror)
echo "check-bare-debian: debootstrap minbase bookworm from $MIRROR" >&2
debootstrap --variant=minbase bookworm "$TARGET" "$MIRROR"

mount_in_target /proc -t proc proc
mount_in_target /sys --bind /sys
mount_in_target /dev --bind /dev
mount_in_target /dev/pts --bind /dev/pts
cp /etc/resolv.conf "$TARGET/etc/resolv.conf"

clone_to /root/slipway
set +e
in_chroot bash -c 'cd /root/slipway && ./do test' 2>&1 | tee "$TARGET/root/first-run.log"
first=${PIPESTATUS[0]}
set -e
if ((first == 0)); then
    note "the first ./do test passed"
else
    fail "the first ./do test exited with $first (log: $TARGET/root/first-run.log)"
fi
# Configuring proves every package was found; generating can still fail on an unfinished tree.
if grep -q '^-- Configuring done' "$TARGET/root/first-run.log"; then
    note "cmake found every package and configured build/default"
else
    fail "cmake did not configure build/default"
fi
if [[ ! -f $TARGET/root/slipway/build/default/build.ninja ]]; then
    fail "cmake did not generate build/default (see the log)"
fi

# A second run must find every package installed: an apt-get stand-in records any call.
mkdir -p "$TARGET/tmp/no-apt"
cat >"$TARGET/tmp/no-apt/apt-get" <<'EOF'
#!/bin/sh
touch /tmp/no-apt/called
echo "apt-get was called: $*" >&2
exit 97
EOF
chmod +x "$TARGET/tmp/no-apt/apt-get"
set +e
in_chroot env PATH="/tmp/no-apt:$CHROOT_PATH" bash -c 'cd /root/slipway && ./do test' \
    >"$TARGET/root/second-run.log" 2>&1
second=$?
set -e
if [[ -e $TARGET/tmp/no-apt/called ]]; then
    fail "the second ./do test called apt-get (exit $second)"
elif ((second != 0)); then
    fail "the second ./do test exited with $second (log: $TARGET/root/second-run.log)"
else
    note "the second ./do test passed without calling apt-get"
fi

# A user without root: with one package missing, ./do asks for sudo, or explains without it.
in_chroot useradd --create-home --shell /bin/bash player
clone_to /home/player/slipway
in_chroot chown -R player: /home/player/slipway
in_chroot apt-get remove -y -q libbenchmark-dev >/dev/null
set +e
no_sudo=$(as_player 'cd ~/slipway && ./do setup' 2>&1)
no_sudo_status=$?
set -e
if ((no_sudo_status != 0)) && [[ $no_sudo == *"sudo is not installed"* ]]; then
    note "without sudo, a user is told what to install: $no_sudo"
else
    fail "without sudo, ./do setup said: $no_sudo (exit $no_sudo_status)"
fi

in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q sudo >/dev/null
echo 'player ALL=(ALL) NOPASSWD: ALL' >"$TARGET/etc/sudoers.d/player"
chmod 0440 "$TARGET/etc/sudoers.d/player"
if as_player 'cd ~/slipway && ./do setup' &&
        is_installed libbenchmark-dev "$TARGET/var/lib/dpkg"; then
    note "with sudo, a user's ./do setup installed the missing package"
else
    fail "with sudo, a user's ./do setup did not install the missing package"
fi

printf '\nResults:\n' >&2
printf '  %s\n' "${RESULTS[@]}" >&2
exit "$FAILED"
