#!/usr/bin/env bash
# do: sets up, builds, tests and starts Slipway (./do play, ./do test).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Everything the build and the tests need on Debian 12, compiler and build tools included.
PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev
    nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
    libstb-dev libcli11-dev fonts-dejavu-core desktop-file-utils xvfb xauth xdotool
    xclip zlib1g-dev
)
# The web build (./do web): emscripten compiles for the browser, fonttools cuts the fonts down,
# librsvg2-bin draws the icons of the installed app.
WEB_PACKAGES=(
    cmake ninja-build emscripten node-acorn fonttools librsvg2-bin
    nlohmann-json3-dev libstb-dev fonts-dejavu-core
)
# The browser test (./do web-test): Debian's Chromium, driven by puppeteer-core from npm.
WEB_TEST_PACKAGES=(chromium)
# What `./do fuzz` adds: clang with libFuzzer and the sanitizer runtimes, and fonttools to cut
# the game's fonts into small seeds.
FUZZ_PACKAGES=(clang libclang-rt-14-dev fonttools)
# What `./do bench` adds: hyperfine for start-up times, /usr/bin/time for peak memory, an X
# server of its own and Inertia (sgt-puzzles) as the yardstick for an idle window.
BENCH_PACKAGES=(hyperfine time xvfb sgt-puzzles)
# What `./do format` and `./do format-check` need.
FORMAT_PACKAGES=(clang-format)
# What `./do coverage` adds: clang and the LLVM profile tools.
COVERAGE_PACKAGES=(clang llvm)

usage() {
    cat <<'EOF'
usage: ./do VERB [ARGS...]
  play [ARGS...]   set up, build the game alone and start it (ARGS go to slipway)
  test [ARGS...]   set up, build and run the tests (ARGS go to ctest)
  build            set up and build
  asan [ARGS...]   set up, build and test with AddressSanitizer + UBSan
  bench [ARGS...]  set up, build and run the benchmarks (ARGS go to slipway_bench), then
                   the start-up, level-check and idle-window benchmarks, then
                   web-bench
  coverage [ARGS]  set up, build with coverage, run the tests (ARGS go to ctest), report
  soak [LEVELS]    set up, build with sanitizers and plain, play LEVELS random levels
                   (default 10000; SEED=N repeats a run) in each, kill a saving game
                   1,000 times, and start eight games at once 300 times
  fuzz [SECONDS]   set up, build and run every fuzz target, SECONDS each (default 60;
                   --runs N for N executions each)
  format           apply .clang-format to the C++ sources (no build)
  format-check     list the C++ sources that .clang-format would change; fails if any
  setup            install the missing Debian packages only
  web              set up and build the web page in build/web/page
  web-serve [--lan] [--port N]
                   build it and serve it on 127.0.0.1 (--lan: on every address,
                   for a phone on the same network)
  web-test         build it and play it in headless Chromium (tests/web/)
  web-setup        install what the web build and its test need (CI: before .ci/run)
  web-bench [RUNS] build it and measure it in headless Chromium: the page at rest, and
                   Lighthouse 12.2.3 on its mobile defaults (RUNS audits, default 3)
EOF
}

# Prints the packages among its arguments that dpkg does not list as installed.
missing_packages() {
    local package
    for package in "$@"; do
        # One line per installed architecture; any of them will do.
        if ! dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null |
                grep -qx installed; then
            echo "$package"
        fi
    done
}

# Installs what is missing of its arguments (PACKAGES when none); when nothing is, it touches
# neither apt nor the network.
setup() {
    (($#)) || set -- "${PACKAGES[@]}"
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    local -a as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "do: these packages are missing and sudo is not installed;" \
                "as root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "do: installing ${missing[*]}" >&2
    # sudo drops the environment, so the setting goes through env.
    local -a apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q
                  -o DPkg::Lock::Timeout=300)
    "${apt[@]}" update
    "${apt[@]}" install --no-install-recommends "${missing[@]}"
}

# Configures (cheap when already configured) and builds one preset at the machine's width, or
# at SLIPWAY_JOBS jobs when that is set (several builds sharing one machine); only the TARGETS
# given after the preset, when there are any.
build() {
    local preset=$1
    shift
    local jobs=${SLIPWAY_JOBS:-$(nproc)}
    local -a targets=()
    (($#)) && targets=(--target "$@")
    (cd "$ROOT" && cmake --preset "$preset" &&
        cmake --build --preset "$preset" -j "$jobs" "${targets[@]}")
}

# Configures and builds the web page: emscripten's node tools need Debian's acorn on NODE_PATH.
build_web() {
    setup "${WEB_PACKAGES[@]}"
    local jobs=${SLIPWAY_JOBS:-$(nproc)}
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    (cd "$ROOT" && emcmake cmake --preset web >/dev/null && cmake --build --preset web -j "$jobs")
}

# Chromium, and npm when the system has no npm of its own (Debian's nodejs comes without it),
# then the test's npm packages unless those of the lock file are in place already. An
# unreachable registry fails within a minute or so rather than after npm's long retries.
setup_web_test() {
    local -a packages=("${WEB_TEST_PACKAGES[@]}")
    command -v npm >/dev/null || packages+=(npm)
    setup "${packages[@]}"
    local dir=$ROOT/tests/web
    [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error --fetch-retries=1 \
        --fetch-timeout=20000)
}

# Lighthouse for ./do web-bench, at the version of bench/web/package-lock.json.
setup_web_bench() {
    setup_web_test
    local dir=$ROOT/bench/web
    [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error --fetch-retries=1 \
        --fetch-timeout=20000)
}

verb=${1:-}
(($#)) && shift
case $verb in
    web-test)
        build_web
        # The page's day's levels are compared with the desktop's slipway-levels, which reads
        # the pack from the assets folder beside it.
        setup
        build default slipway-levels slipway_assets >/dev/null
        setup_web_test
        cd "$ROOT"
        # One file at a time, each with its own browser, every one run even after a failure.
        status=0
        for file in tests/web/*_test.mjs; do node --test "$file" || status=1; done
        exit "$status"
        ;;
    web-setup)
        setup "${WEB_PACKAGES[@]}"
        setup_web_test
        exit
        ;;
    web)
        build_web
        exit
        ;;
    web-bench)
        build_web
        setup_web_bench
        cd "$ROOT"
        node bench/web_rest.mjs
        node bench/web_first_frame.mjs
        exec node bench/web_lighthouse.mjs "${1:-3}"
        ;;
    web-serve)
        host=127.0.0.1 port=8080
        while (($#)); do
            case $1 in
                --lan) host=0.0.0.0 ;;
                --port) port=${2:?--port needs a number}; shift ;;
                *) usage >&2; exit 2 ;;
            esac
            shift
        done
        build_web
        exec node "$ROOT/tools/slipway-web/serve.mjs" --dir "$ROOT/build/web/page" --host "$host" --port "$port"
        ;;
    play | test | build) preset=default ;;
    bench)
        preset=default
        PACKAGES+=("${BENCH_PACKAGES[@]}")
        ;;
    asan | soak) preset=asan ;;
    coverage)
        preset=coverage
        PACKAGES+=("${COVERAGE_PACKAGES[@]}")
        ;;
    fuzz)
        preset=fuzz
        PACKAGES+=("${FUZZ_PACKAGES[@]}")
        ;;
    format | format-check)
        PACKAGES=("${FORMAT_PACKAGES[@]}")
        setup
        exec "$ROOT/tools/format.sh" "$([ "$verb" = format ] && echo --apply || echo --check)"
        ;;
    setup)
        setup
        exit
        ;;
    help | -h | --help)
        usage
        exit
        ;;
    *)
        usage >&2
        exit 2
        ;;
esac

setup
if [ "$verb" = play ]; then
    # The game and its assets only: the tests and benchmarks wait for ./do build or ./do test.
    build "$preset" slipway slipway_assets
else
    build "$preset"
fi
case $verb in
    play) exec "$ROOT/build/default/slipway" "$@" ;;
    bench)
        "$ROOT/build/default/slipway_bench" "$@"
        "$ROOT/bench/startup_bench.sh" "$ROOT/build/default/slipway" 20
        "$ROOT/bench/levels_check_bench.sh" "$ROOT/build/default/slipway-levels" "$ROOT/assets"
        "$ROOT/bench/window_idle.sh" "$ROOT/build/default/slipway"
        exec "$ROOT/do" web-bench
        ;;
    fuzz) exec "$ROOT/tools/run-fuzzers.sh" "$@" ;;
    soak)
        build default  # the resident size is judged on the plain build
        exec "$ROOT/tools/soak.sh" "$@"
        ;;
    coverage) exec "$ROOT/tools/coverage-report.sh" "$@" ;;
    test | asan)
        cd "$ROOT"
        exec ctest --preset "$preset" "$@"
        ;;
esac
