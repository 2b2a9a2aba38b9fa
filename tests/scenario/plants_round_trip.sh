#!/usr/bin/env bash
# From a fresh data folder: create a farm, buy three mud tiles and three lettuce seeds, paint the
# mud, plant two seeds through the plants tab in use mode; a seed tapped on a cell without a tile
# or on a planted cell is refused. The slot falls from 3 to 1 and the save holds two crop records
# with all nine keys. Next visit: water one plant, let the lettuce ripen, harvest the other; its
# pickup falls onto the mud and a tap puts it into the plants tab with its weight. Then the ripe
# plant comes back with one harvest button, and after 100,000 s away it is gone and its cell takes
# the last seed at once. Pictures on the way; SKYACRE_SHOTS=DIR keeps them.
set -euo pipefail
skyacre=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run() {  # script, seed, clock start, log
  # A clear sky: rain would water the plants whose thirst these runs check.
  "$skyacre" --headless --no-guide --zoom 1 --script "$1" --data-dir "$work/data" --seed "$2" --fake-clock "$3" \
    --weather clear \
    >"$4" || { tail -20 "$4"; exit 1; }
}
check() {  # a Python expression over the save d and the plant inventory p
  python3 -c "
import json, sys
d = json.loads(sys.argv[1]); p = json.load(open(sys.argv[2]))
sys.exit(0 if ($1) else 1)" "$("$skyacre" --dump-save --data-dir "$work/data")" \
    "$work/data/shared_plant_inventory.json" || {
    echo "failed: $1"; "$skyacre" --dump-save --data-dir "$work/data"
    cat "$work/data/shared_plant_inventory.json"; exit 1; }
}

cat >"$work/plant.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node NewFarmButton
tap-node FarmNameEntry
type "Green Rows"
tap-node NatureFieldButton
tap-node CreateButton
wait 10
expect-node TileMapLevel
tap-node FloatingButton
tap-node ShopButton
tap-node MudTilesCard/BuyButton
tap-node MudTilesCard/BuyButton
tap-node MudTilesCard/BuyButton
tap-node PlantsShopTab
tap-node LettuceSeedCard/BuyButton
tap-node LettuceSeedCard/BuyButton
tap-node LettuceSeedCard/BuyButton
tap-node ShopLayer/CloseButton
tap-node InventoryButton
tap-node TilesInventoryGrid/Slot0
tap-node TilesInventoryGrid/UseButton
# Mud on (5, 17), (6, 17) and (7, 17).
tap 176 560
tap 208 560
tap 240 560
tap-node CancleFunctionContainer
tap-node PlantsTab
tap-node PlantsInventoryGrid/Slot0
expect-text PlantsInventoryGrid/Slot0/QuantityLabel "3"
tap-node PlantsInventoryGrid/UseButton
tap 176 560
tap 208 560
# (8, 17) holds no tile; (5, 17) already carries a plant.
tap 272 560
tap 176 560
expect-node "Plant(5, 17)"
expect-node "Plant(6, 17)"
expect-no-node "Plant(8, 17)"
frames 2
expect-node "Plant(5, 17)/WateringButton"
screenshot $shots/plants_planted.png
tap-node CancleFunctionContainer
expect-text PlantsInventoryGrid/Slot0/QuantityLabel "1"
SCRIPT
run "$work/plant.script" 1 "$start" "$work/plant.log"
check "sorted(r['position'] for r in d['crops'][d['farms'][0]['farm_id']]) == ['(5, 17)', '(6, 17)']"
check "all(sorted(r) == sorted(['position', 'statsplants', 'hydration', 'is_dry', 'is_dead',
  'current_stage', 'planting_time', 'last_hydration_time', 'type']) for f in d['crops'].values() for r in f)"
check "all(r['hydration'] == 50 and r['statsplants'] == 'Catalog/Plants/LettuceSeed.json'
  for f in d['crops'].values() for r in f)"
check "[(r['name'], r['quantity']) for r in p] == [('Lettuce Seed', 1)]"

cat >"$work/harvest.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 10
expect-node "Plant(5, 17)/WateringButton"
tap-node "Plant(5, 17)/WateringButton"
expect-no-node "Plant(5, 17)/WateringButton"
expect-node "Plant(6, 17)/WateringButton"
# Lettuce ripens 690 s after planting.
clock +700
frames 2
expect-node "Plant(5, 17)/HarvestButton"
expect-node "Plant(6, 17)/HarvestButton"
screenshot $shots/plants_ripe.png
tap-node "Plant(6, 17)/HarvestButton"
expect-no-node "Plant(6, 17)/HarvestButton"
expect-no-node "Plant(6, 17)/WateringButton"
wait 0.5
expect-no-node "Plant(6, 17)"
expect-node CropPickup
wait 3
dump-tree
screenshot $shots/crop_pickup.png
tap-node CropPickup
frames 2
dump-tree
wait 0.5
expect-no-node CropPickup
SCRIPT
run "$work/harvest.script" 2 "$((start + 60))" "$work/harvest.log"
# The pickup rests on the mud's top at y = 544: the top of its 32-unit box lies 32 above it.
grep -o 'CropPickup (CropsAbstract) \[[0-9.]*, [0-9.]*' "$work/harvest.log" | head -1 |
  python3 -c "
import sys
y = float(sys.stdin.read().split('[')[1].split(', ')[1])
sys.exit(0 if abs(y + 32 - 544) < 1.5 else 1)" || {
  echo "the pickup does not rest on the mud:"; grep 'CropPickup (' "$work/harvest.log"; exit 1; }
weight=$(grep -o 'Lettuce : [0-9]* g' "$work/harvest.log" | head -1 | grep -o '[0-9]*')
[ -n "$weight" ] || { echo "no pickup message"; exit 1; }
check "sorted((r['name'], r.get('weight', 0)) for r in p) == [('Lettuce', $weight), ('Lettuce Seed', 0)]"
check "150 <= $weight < 300"
check "[(r['position'], r['hydration']) for f in d['crops'].values() for r in f][0][0] == '(5, 17)'"
check "len([r for f in d['crops'].values() for r in f]) == 1"

cat >"$work/return.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 10
expect-node "Plant(5, 17)/HarvestButton"
dump-tree
tap-node FloatingButton
tap-node SettingButton
tap-node FarmListButton
frames 2
clock +100000
tap-node EnterButton
wait 10
expect-no-node "Plant(5, 17)"
tap-node FloatingButton
tap-node InventoryButton
tap-node PlantsTab
tap-node PlantsInventoryGrid/Slot0
tap-node PlantsInventoryGrid/UseButton
tap 176 560
expect-node "Plant(5, 17)"
tap-node CancleFunctionContainer
SCRIPT
run "$work/return.script" 3 "$((start + 3700))" "$work/return.log"
# One harvest button on the ripe plant, which did not grow past its last stage.
[ "$(grep -c '^ *HarvestButton (Button)' "$work/return.log")" = 1 ] ||
  { echo "not exactly one harvest button"; exit 1; }
grep -q 'Plant(5, 17) (PlantsAbstract) {MATURE_PLANT' "$work/return.log" ||
  { echo "the ripe plant did not come back ripe"; exit 1; }
check "[(r['position'], r['current_stage'], r['hydration']) for f in d['crops'].values() for r in f] == [('(5, 17)', 0, 50)]"
check "[(r['name'], r['quantity']) for r in p if r['name'] == 'Lettuce Seed'] == []"
