#!/usr/bin/env bash
# format.sh: checks (--check) or applies the repository's .clang-format to the C++ sources.
# Usage: tools/format.sh --check | --apply
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mode=${1:-}
case $mode in
    --check | --apply) ;;
    *)
        echo "usage: tools/format.sh --check | --apply" >&2
        exit 2
        ;;
esac
command -v clang-format >/dev/null || {
    echo "format: clang-format is not installed (./do format-check installs it)" >&2
    exit 2
}

# The C++ files git tracks, and new ones it does not ignore.
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
                     while read -r file; do [ -f "$file" ] && echo "$file"; done)

if [ "$mode" = --apply ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -r -n 50 -P 4 clang-format -i --style=file
    echo "format: ${#files[@]} files formatted"
    exit 0
fi

# One name per file whose formatting differs from what clang-format would write.
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
    xargs -0 -r -n 1 -P 4 sh -c 'clang-format --dry-run -Werror --style=file "$1" >/dev/null 2>&1 || echo "$1"' sh |
    sort)
if ((${#unformatted[@]})); then
    printf '%s\n' "${unformatted[@]}"
    echo "format: ${#unformatted[@]} of ${#files[@]} files are not formatted (./do format fixes them)" >&2
    exit 1
fi
echo "format: all ${#files[@]} files are formatted"
