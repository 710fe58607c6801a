#!/usr/bin/env bash
# Builds the web version (scripts/web/build.sh) and plays it in headless Chromium by touch
# (scripts/web/game-check.mjs): duels to their winners, the coins kept over a reload, the notice
# of a page without storage, and phone-sized screenshots of a duel and the lobby.
#
#   scripts/web/test.sh [SCREENSHOT_FOLDER]     (default: the build folder, build/web)
#   PD_WEB_SKIP_BUILD=1 scripts/web/test.sh     (the page is already built)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${PD_WEB_BUILD:-$root/build/web}"
source "$here/web-env.sh"
"$root/scripts/ensure-packages.sh" "${PD_WEB_TEST_PACKAGES[@]}"
[ "${PD_WEB_SKIP_BUILD:-}" = 1 ] || "$here/build.sh"
shots="${1:-$out}"
mkdir -p "$shots"
exec "${PD_NODE[@]}" --experimental-websocket "$here/game-check.mjs" "$out" "$shots"
