#!/usr/bin/env bash
# A row of lettuce at every stage on mud in the sky: one planted a day ago and left dry (ripe, pale,
# with both buttons), one ripe with its harvest button, one at each growing stage, one still
# asking for water, and the pickup of a harvested one lying on the mud. The picture
# plants_field.png goes to SKYACRE_SHOTS=DIR when set.
set -euo pipefail
skyacre=$1
here=$2
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
make_farm
give tile "[$mud_tiles]"
give plant "[$lettuce_seeds]"
run() {  # script, seed, clock start
  # A clear sky: rain would water the plants whose thirst these runs check.
  "$skyacre" --headless --no-guide --zoom 1 --script "$1" --data-dir "$work/data" --seed "$2" --fake-clock "$3" \
    --weather clear \
    >"$work/run.log" || { tail -20 "$work/run.log"; exit 1; }
}
# Mud on (3, 17) to (10, 17); the seed that will be dry on (10, 17).
cat >"$work/first.script" <<SCRIPT
$enter
tap-node TilesTab
tap-node TilesInventoryGrid/Slot0
tap-node TilesInventoryGrid/UseButton
tap 112 560
tap 144 560
tap 176 560
tap 208 560
tap 240 560
tap 272 560
tap 304 560
tap 336 560
tap-node CancleFunctionContainer
tap-node PlantsTab
tap-node PlantsInventoryGrid/Slot0
tap-node PlantsInventoryGrid/UseButton
tap 336 560
SCRIPT
run "$work/first.script" 1 "$start"
# 45,000 s later the first plant is ripe with 5 water left, 4.3 at the picture (a ripe plant dries
# on screen too, 700 s of the run later). Lettuce stages end at 60, 150, 270,
# 450 and 690 s: plants set 700, 460, 300, 200, 100 and 10 s before the picture show each stage.
cat >"$work/field.script" <<SCRIPT
$enter
tap-node PlantsTab
tap-node PlantsInventoryGrid/Slot0
tap-node PlantsInventoryGrid/UseButton
tap 112 560
tap 304 560
frames 2
tap-node "Plant(3, 17)/WateringButton"
tap-node "Plant(9, 17)/WateringButton"
clock +240
tap 144 560
frames 2
tap-node "Plant(4, 17)/WateringButton"
clock +160
tap 176 560
frames 2
tap-node "Plant(5, 17)/WateringButton"
clock +100
tap 208 560
clock +100
tap 240 560
frames 2
tap-node "Plant(7, 17)/WateringButton"
clock +90
tap 272 560
frames 2
tap-node "Plant(8, 17)/WateringButton"
tap-node CancleFunctionContainer
tap-node PlantsInventoryGrid/CloseButton
key Escape
clock +10
frames 2
tap-node "Plant(9, 17)/HarvestButton"
wait 2.5
expect-node CropPickup
expect-node "Plant(3, 17)/HarvestButton"
expect-node "Plant(6, 17)/WateringButton"
expect-node "Plant(10, 17)/HarvestButton"
expect-node "Plant(10, 17)/WateringButton"
dump-tree
screenshot $shots/plants_field.png
SCRIPT
run "$work/field.script" 2 "$((start + 45000))"
for line in 'Plant(3, 17) (PlantsAbstract) {MATURE_PLANT' 'Plant(4, 17) (PlantsAbstract) {MEDIUM_PLANT' \
  'Plant(5, 17) (PlantsAbstract) {SMALL_PLANT' 'Plant(6, 17) (PlantsAbstract) {LEAFSPROUT' \
  'Plant(7, 17) (PlantsAbstract) {SEMI_SPROUT' 'Plant(8, 17) (PlantsAbstract) {SPROUT' \
  'Plant(10, 17) (PlantsAbstract) {MATURE_PLANT, hydration 4.3'; do
  grep -qF "$line" "$work/run.log" || { echo "missing: $line"; grep 'PlantsAbstract' "$work/run.log"; exit 1; }
done
grep -F 'Plant(10, 17) (PlantsAbstract)' "$work/run.log" | grep -q ', dry}' ||
  { echo "the plant left a day is not dry"; exit 1; }
