#!/usr/bin/env bash
# The farm's camera. Entered without --zoom, the farm shows its ground at 2 x; taps in use mode
# paint and plant the cells shown under them, a tap on a plant's watering button reaches it
# where it shows, and dump-tree says where it shows. The wheel and a pinch zoom within 1 x to
# 3 x, as do the keys; --zoom 1 opens on the whole level and a zoom out of range is refused.
# Pictures on the way; SKYACRE_SHOTS=DIR keeps them.
set -euo pipefail
skyacre=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
make_farm
give tile "[$mud_tiles]"
give plant "[$lettuce_seeds]"
# At 2 x the world's (0, 0) lies at (-320, -1424) on the frame: cell (7, 34), just above the
# ground, shows around (160, 784).
cat >"$work/camera.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
screenshot $shots/camera_entered.png
dump-tree
tap-node FloatingButton
tap-node InventoryButton
tap-node TilesInventoryGrid/Slot0
tap-node TilesInventoryGrid/UseButton
tap 160 784
tap-node CancleFunctionContainer
tap-node PlantsTab
tap-node PlantsInventoryGrid/Slot0
tap-node PlantsInventoryGrid/UseButton
tap 160 784
tap-node CancleFunctionContainer
# Back to the farm: the inventory, then the option board.
key Escape
key Escape
expect-no-node InventoryLayer
expect-no-node OptionBoard
frames 2
dump-tree
tap-node "Plant(7, 34)/WateringButton"
frames 8
dump-tree
screenshot $shots/camera_watered_splash.png
wheel 320 700 -2
dump-tree
pinch 320 700 0.1
dump-tree
screenshot $shots/camera_whole_level.png
key +
dump-tree
# On the plant, which shows at (220, 1202) at 1.25 x.
pinch 220 1202 10
dump-tree
screenshot $shots/camera_3x.png
SCRIPT
"$skyacre" --headless --no-guide --script "$work/camera.script" --data-dir "$work/data" --seed 3 \
  --fake-clock "$((start + 60))" --weather clear >"$work/camera.log" ||
  { tail -20 "$work/camera.log"; exit 1; }
zooms=$(grep -o 'Camera (Camera) {zoom [0-9.]*' "$work/camera.log" | awk '{print $4}' | tr '\n' ' ')
[ "$zooms" = "2.00 2.00 2.00 1.28 1.00 1.25 3.00 " ] || { echo "zooms: $zooms"; exit 1; }
grep -q 'WateringButton .* on screen \[' "$work/camera.log" ||
  { grep 'WateringButton' "$work/camera.log"; echo "no place on screen for the button"; exit 1; }
python3 -c "
import json, sys
d = json.loads(sys.argv[1])
crops = [r for f in d['crops'].values() for r in f]
sys.exit(0 if [(r['position'], r['hydration']) for r in crops] == [('(7, 34)', 100)] else 1)" \
  "$("$skyacre" --dump-save --data-dir "$work/data")" ||
  { echo "the plant is not on (7, 34), watered"; "$skyacre" --dump-save --data-dir "$work/data"; exit 1; }

echo "frames 1" >"$work/one.script"
echo "dump-tree" >>"$work/one.script"
"$skyacre" --headless --no-guide --zoom 1 --level GameLevel/Levels/NatureField.tmj --script "$work/one.script" \
  --data-dir "$work/preview" --seed 1 --fake-clock "$start" >"$work/one.log"
grep -q 'Camera (Camera) {zoom 1.00' "$work/one.log" ||
  { echo "--zoom 1 does not open on the whole level"; exit 1; }
if "$skyacre" --headless --no-guide --zoom 4 --frames 1 --data-dir "$work/preview" 2>"$work/refused.err"; then
  echo "--zoom 4 was taken"; exit 1
fi
grep -q -- "--zoom needs a number from 1 to 3, not 4" "$work/refused.err" ||
  { cat "$work/refused.err"; exit 1; }
