#!/usr/bin/env bash
# Puts the page's own files beside a module that was linked with --shell-file web/index.html:
#   scripts/web/page-files.sh OUTPUT_FOLDER [ICON_PNG]
# Without an icon (the smoke program has no art) a plain square stands in.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
web="$here/../../web"
out="$1"
icon="${2:-}"
cp "$web/page.js" "$web/manifest.webmanifest" "$out/"
if [ -n "$icon" ] && [ -f "$icon" ]; then
    cp "$icon" "$out/icon.png"
else
    python3 - "$out/icon.png" <<'PY'
import struct, sys, zlib
size = 192
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
row = b"\x00" + bytes((240, 160, 32, 255)) * size
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(row * size)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY
fi
