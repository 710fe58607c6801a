#!/usr/bin/env bash
# Runs one of the browser checks (scripts/web/*-check.mjs) on a build folder:
#   scripts/web/browser-check.sh CHECK BUILD_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/web-env.sh"
exec "${PD_NODE[@]}" --experimental-websocket "$here/$1-check.mjs" "$2"
