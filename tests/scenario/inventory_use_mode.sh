#!/usr/bin/env bash
# On a farm whose tile inventory file holds 10 mud tiles: the floating button, the wheel's
# Inventory, the mud slot, Use, three taps on free cells, the cancel control: three tiles are
# painted and 7 are left, in the slot, the inventory file and the save. Then a held sweep over
# five free cells paints five, and 3 of the 7 sell at 2 coins each. Pictures of every tab, the
# selling dialog, the wheel and use mode are taken on the way (SKYACRE_SHOTS=DIR keeps them).
set -euo pipefail
skyacre=$1
here=$2
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
make_farm
printf '%s' '[{"icon":"Tiles/MudTiles.svg","name":"Mud Tiles","quantity":10,"resource_path":"Catalog/Tiles/MudTiles.json"}]' \
  >"$work/data/shared_tile_inventory.json"
cat >"$work/use.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
expect-node TileMapLevel
tap-node FloatingButton
frames 2
screenshot $shots/wheel.png
# The Inventory sector, upper right of the wheel's centre (320, 712).
tap 420 612
expect-node InventoryLayer
tap-node TilesTab
tap-node TilesInventoryGrid/Slot0
expect-text TilesInventoryGrid/Slot0/QuantityLabel "10"
screenshot $shots/inventory_tiles.png
tap-node TilesInventoryGrid/UseButton
expect-node CancleFunctionContainer
expect-no-node InventoryPanel
tap 48 400
tap 112 400
tap 176 400
screenshot $shots/use_mode.png
tap-node CancleFunctionContainer
expect-no-node CancleFunctionContainer
expect-text TilesInventoryGrid/Slot0/QuantityLabel "7"
SCRIPT
"$skyacre" --headless --no-guide --zoom 1 --script "$work/use.script" --data-dir "$work/data" --seed 2 \
  --fake-clock "$((start + 60))" >/dev/null
check() {  # tiles left in the file, block records in the save, coins
  python3 - "$work/data/shared_tile_inventory.json" "$("$skyacre" --dump-save --data-dir "$work/data")" "$@" <<'PY'
import json, sys
records = json.load(open(sys.argv[1]))
save = json.loads(sys.argv[2])
left, blocks, coins = int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
assert sum(r["quantity"] for r in records) == left, records
assert sum(len(v) for v in save["block_tiles"].values()) == blocks, save["block_tiles"]
assert save["coinscurrency"] == coins, save["coinscurrency"]
PY
}
check 7 3 8015
cat >"$work/sweep.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
tap-node FloatingButton
tap 420 612
tap-node TilesTab
tap-node TilesInventoryGrid/Slot0
# Held and swept across five free cells, two frames on each.
tap-node TilesInventoryGrid/UseButton
press 48 528
frames 2
move 80 528
frames 2
move 112 528
frames 2
move 144 528
frames 2
move 176 528
frames 2
release 176 528
tap-node CancleFunctionContainer
expect-text TilesInventoryGrid/Slot0/QuantityLabel "2"
tap-node TilesInventoryGrid/SellButton
expect-node QuantityEntry
tap-node QuantityEntry
key Backspace
type "3"
screenshot $shots/selling_dialog.png
expect-text TotalLabel "Total Selling Price: 4.00 coins"
tap-node YesButton
expect-no-node QuantityEntry
expect-text InventoryCoinLabel "8019.00"
tap-node PlantsTab
screenshot $shots/inventory_plants.png
tap-node AnimalsTab
screenshot $shots/inventory_animals.png
tap-node ResourcesTab
screenshot $shots/inventory_resources.png
tap-node DecorationsTab
screenshot $shots/inventory_decorations.png
SCRIPT
"$skyacre" --headless --no-guide --zoom 1 --script "$work/sweep.script" --data-dir "$work/data" --seed 3 \
  --fake-clock "$((start + 120))" >"$work/sweep.log" || { tail -20 "$work/sweep.log"; exit 1; }
check 0 8 8019
