#!/usr/bin/env bash
# Builds every library the web version links, to WebAssembly, from Debian's own source packages:
# Emscripten's ports would download from the internet, which these machines cannot reach.
#
#   scripts/web/build-deps.sh [PREFIX]      (default: build/web-deps, or $PD_WEB_DEPS)
#
# Installs emscripten with apt-get, adds a deb-src entry for the archive the machine already uses,
# then fetches, builds and installs each library into PREFIX. A library whose stamp (name and
# Debian version) is there is skipped, so a second run takes seconds. Set PD_WEB_JOBS to change
# the build's parallelism (default 3: the machine is often shared).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
prefix="${1:-${PD_WEB_DEPS:-$root/build/web-deps}}"
mkdir -p "$prefix"
prefix="$(cd "$prefix" && pwd)"
jobs="${PD_WEB_JOBS:-3}"
sources="$prefix/src"
stamps="$prefix/stamps"
logs="$prefix/logs"
mkdir -p "$sources" "$stamps" "$logs"

source "$here/web-env.sh"
source "$here/deps-lib.sh"

EnsureTools
EnsureSourceEntries

# Order matters: each library finds the ones before it in the prefix. The game reads and writes its
# pictures with libpng; SDL2_image (the tests' and tools' loader) uses the stb_image of its own source.
BuildOnce zlib BuildZlib
BuildOnce libpng1.6 BuildPng
BuildOnce freetype BuildFreetype 2
BuildOnce libsdl2 BuildSdl
BuildOnce libsdl2-ttf BuildSdlTtf
BuildOnce libsdl2-image BuildSdlImage
BuildOnce sqlite3 BuildSqlite
BuildOnce bullet BuildBullet
BuildOnce fmtlib BuildFmt
BuildOnce glm BuildGlm

echo "web-deps: all libraries are in $prefix ($(du -sh "$prefix/lib" | cut -f1) of static libraries)"
