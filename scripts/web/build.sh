#!/usr/bin/env bash
# Builds the web version of the game into build/web (override with PD_WEB_BUILD):
#   scripts/web/build.sh [--serve [PORT]]
# 1. the libraries, from Debian's sources, once (scripts/web/build-deps.sh, cached);
# 2. the pictures and sounds, drawn by our own generator as a desktop program (build/web-assets);
# 3. the game, from the same sources, with Emscripten, packed with those files into one page.
# With --serve it then serves the page on http://127.0.0.1:PORT/ (default 8000) until stopped.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
deps="${PD_WEB_DEPS:-$root/build/web-deps}"
out="${PD_WEB_BUILD:-$root/build/web}"
assets="$root/build/web-assets"
jobs="${PD_WEB_JOBS:-3}"
source "$here/web-env.sh"
source "$root/scripts/packages.sh"

"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${PD_WEB_PACKAGES[@]}"
"$here/build-deps.sh" "$deps"

echo "web: pictures and sounds"
cmake -S "$root" -B "$assets" -DCMAKE_BUILD_TYPE=Release -DPD_BUILD_TESTS=OFF -DPD_BUILD_BENCH=OFF >/dev/null
nice -n 10 cmake --build "$assets" -j"$jobs" --target pd_assets

echo "web: the game"
# Emscripten's toolchain wrapped so that only the libraries in $deps are found. Not through
# emcmake: it sets an emulator flag that node 20 refuses.
cmake -S "$root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/web/PocketDuelsWeb.cmake" -DPD_WEB_DEPS="$deps" \
    -DCMAKE_BUILD_TYPE=Release -DPD_BUILD_TESTS=OFF -DPD_BUILD_BENCH=OFF -DPD_GENERATE_ASSETS=OFF \
    -DPD_WEB_RESOURCES="$assets/resources" >/dev/null
nice -n 10 cmake --build "$out" -j"$jobs" --target pocket-duels

# The home-screen icon is the generator's own; until it draws one, its trophy stands in.
icon="$assets/resources/Sprites/app_icon.png"
[ -f "$icon" ] || icon="$assets/resources/Sprites/trophy.png"
"$here/page-files.sh" "$out" "$icon"
[ -f "$out/pocket-duels.html" ] && cp "$out/pocket-duels.html" "$out/index.html"
echo "web: the page is in $out ($(du -ch "$out"/pocket-duels.{js,wasm,data} 2>/dev/null | tail -n 1 | cut -f1) to load)"

if [ "${1:-}" = "--serve" ]; then
    port="${2:-8000}"
    echo "web: serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
    cd "$out" && exec python3 -m http.server "$port" --bind 127.0.0.1
fi
