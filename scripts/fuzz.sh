#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and runs them over their seed corpora.
#   scripts/fuzz.sh build [BUILD_DIR]                 configure and build them (default build/fuzz)
#   scripts/fuzz.sh run NAME [SECONDS] [BUILD_DIR]    run one target, 60 seconds unless told
#   scripts/fuzz.sh all [SECONDS] [BUILD_DIR]         build, then run every target in turn
# New inputs found go to BUILD_DIR/corpus/NAME, crashes to BUILD_DIR/NAME-crash-*; the seeds in
# fuzz/corpus stay as they are.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
clang="$(command -v clang++ || command -v clang++-14 || true)"
if [ -z "$clang" ]; then
    echo "error: the fuzz targets need clang++ (apt-get install clang libclang-rt-14-dev)" >&2
    exit 1
fi

build() {
    local dir="$1"
    cmake -S "$root/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER="$clang" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

run() {
    local name="$1" seconds="$2" dir="$3"
    case "$name" in *[!A-Za-z0-9_]*|"") echo "error: no fuzz target named '$name'" >&2; exit 2 ;; esac
    if [ ! -x "$dir/$name" ]; then
        echo "error: $dir/$name is not built (scripts/fuzz.sh build $dir)" >&2
        exit 2
    fi
    mkdir -p "$dir/corpus/$name"
    "$dir/$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/$name-crash-" \
        "$dir/corpus/$name" "$root/fuzz/corpus/$name"
}

command="${1:-}"
case "$command" in
    build) build "${2:-$root/build/fuzz}" ;;
    run) run "${2:-}" "${3:-60}" "${4:-$root/build/fuzz}" ;;
    all)
        dir="${3:-$root/build/fuzz}"
        build "$dir"
        for source in "$root"/fuzz/*Fuzz.cpp; do run "$(basename "$source" .cpp)" "${2:-60}" "$dir"; done
        ;;
    *) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
esac
