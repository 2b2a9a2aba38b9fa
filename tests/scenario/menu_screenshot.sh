#!/usr/bin/env bash
# A headless run draws the main menu into a 640 x 1424 picture.
set -euo pipefail
skyacre=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$skyacre" --headless --no-guide --zoom 1 --frames 300 --screenshot "$work/menu.png" --data-dir "$work/data" --seed 1 \
  --fake-clock 1780315200
size=$(od -An -tu1 -j16 -N8 "$work/menu.png" | tr -s ' ')
# PNG IHDR: width and height as big-endian 32-bit numbers.
read -r w0 w1 w2 w3 h0 h1 h2 h3 <<<"$size"
width=$(( (w0 << 24) | (w1 << 16) | (w2 << 8) | w3 ))
height=$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))
[ "$width" -eq 640 ] && [ "$height" -eq 1424 ] || { echo "picture is ${width} x ${height}"; exit 1; }
grep -q '^\[Audio\]' "$work/data/audio_settings.cfg" || { echo "no settings file written"; exit 1; }
