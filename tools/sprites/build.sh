#!/usr/bin/env bash
# Renders the SVG sources in src/ to game/Resources/Sprites/<name>.png with rsvg-convert
# (Debian's librsvg2-bin). The output is the same for the same sources and tool version.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../game/Resources/Sprites"
mkdir -p "$out"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
for svg in "$here"/src/*.svg; do
  name="$(basename "$svg" .svg)"
  rsvg-convert --format=png "$svg" -o "$out/$name.png"
done
echo "rendered $(ls "$here"/src/*.svg | wc -l) sprites into $out"
