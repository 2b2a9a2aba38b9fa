#!/usr/bin/env bash
# One farm-entry script, three fresh runs with the same seed and clock: the level comes at the
# same frame and the last picture is the same, byte for byte. Run under load to see that the
# level read's speed does not show. The runs share a picture cache: the first rasterises every
# picture, the later ones read the copies and make the menu's and the level's on workers, and
# must draw the same.
set -euo pipefail
skyacre=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in 1 2 3; do
  "$skyacre" --headless --no-guide --zoom 1 --script "$here/farm_entry_repeat.script" --data-dir "$work/data$run" \
    --seed 7 --fake-clock 1780315200 --screenshot "$work/shot$run.png" --cache-dir "$work/cache" \
    >"$work/run$run.log"
  grep -o 'after [0-9]* frames of loading' "$work/run$run.log" >"$work/entry$run" ||
    { echo "run $run: no farm entered"; cat "$work/run$run.log"; exit 1; }
done
for run in 2 3; do
  cmp "$work/entry1" "$work/entry$run" ||
    { echo "run $run entered at another frame: $(cat "$work/entry$run") vs $(cat "$work/entry1")"; exit 1; }
  cmp "$work/shot1.png" "$work/shot$run.png" || { echo "run $run drew another picture"; exit 1; }
done
grep -q 'after 120 frames of loading' "$work/entry1" || { echo "entered $(cat "$work/entry1")"; exit 1; }
ls "$work/cache/pictures/"*.pic >/dev/null || { echo "no picture was kept"; exit 1; }
