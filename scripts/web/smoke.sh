#!/usr/bin/env bash
# Builds the web toolchain's smoke program (tools/web) against the libraries of build-deps.sh and
# runs it: under node (store, physics, PNG), then in headless Chromium, served from a local port,
# twice with the same browser profile: the second page load must find the first one's save.
#
#   scripts/web/smoke.sh [OUTPUT_FOLDER]     (default: build/web-smoke)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/build/web-smoke}"
deps="${PD_WEB_DEPS:-$root/build/web-deps}"
source "$here/web-env.sh"
"$root/scripts/ensure-packages.sh" "${PD_WEB_PACKAGES[@]}" "${PD_WEB_TEST_PACKAGES[@]}"
[ -f "$deps/lib/libSDL2.a" ] || "$here/build-deps.sh" "$deps"

cmake -S "$root/tools/web" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/web/PocketDuelsWeb.cmake" \
    -DPD_WEB_DEPS="$deps" -DCMAKE_BUILD_TYPE=Release >/dev/null
nice -n 10 cmake --build "$out" -j"${PD_WEB_JOBS:-3}"
"$here/page-files.sh" "$out" ""

echo "== under node"
(cd "$out" && "${PD_NODE[@]}" web-smoke.js) | tee "$out/node.log"
grep -q 'smoke: all checks passed' "$out/node.log"

echo "== in headless Chromium"
"$here/browser-check.sh" smoke "$out"
