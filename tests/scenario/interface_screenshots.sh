#!/usr/bin/env bash
# Pictures of the game's answers and boards: the tips board for "Wall Background" and for the
# cow, a "+1" rising over a placed tile, a field of mud tiles under the farm's top bar, the shop
# scrolled by half a row, the toast after a refused purchase, the delete dialog, and the away
# summary after the lettuce ripened while the game was closed. Set SKYACRE_SHOTS=DIR to keep
# them.
set -euo pipefail
skyacre=$1
here=$2
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
make_farm
printf '%s' '[{"icon":"Tiles/MudTiles.svg","name":"Mud Tiles","quantity":20,"resource_path":"Catalog/Tiles/MudTiles.json"},{"icon":"Tiles/WallBackground.svg","name":"Wall Background","quantity":5,"resource_path":"Catalog/Tiles/WallBackground.json"}]' \
  >"$work/data/shared_tile_inventory.json"
give plant "[$lettuce_seeds]"
printf '%s' '[{"icon":"Animals/Cow/Icon.svg","name":"Cow","quantity":1,"resource_path":"Catalog/Animals/Cow.json"}]' \
  >"$work/data/shared_animal_inventory.json"
run() {  # script, clock start
  "$skyacre" --headless --no-guide --zoom 1 --script "$1" --data-dir "$work/data" --seed 1 --fake-clock "$2" \
    >"$work/run.log" || { tail -20 "$work/run.log"; exit 1; }
}
{
  echo "wait 2.5"
  echo "tap-node StartButton"
  echo "tap-node EnterButton"
  echo "wait 8"
  echo "expect-no-node AwaySummary"
  echo "tap-node FloatingButton"
  echo "tap-node InventoryButton"
  echo "tap-node TilesTab"
  echo "tap-node TilesInventoryGrid/Slot1"
  echo "expect-text TipsName \"Wall Background\""
  echo "screenshot $shots/tips_wall_background.png"
  echo "tap-node AnimalsTab"
  echo "tap-node AnimalsInventoryGrid/Slot0"
  echo "expect-text TipsName \"Cow\""
  echo "screenshot $shots/tips_cow.png"
  echo "tap-node TilesTab"
  echo "tap-node TilesInventoryGrid/Slot0"
  echo "tap-node TilesInventoryGrid/UseButton"
  # Mud on (3, 17) to (12, 17) and (3, 18) to (12, 18).
  for y in 560 592; do
    for x in 112 144 176 208 240 272 304 336 368 400; do echo "tap $x $y"; done
  done
  echo "frames 3"
  echo "expect-text FloatingText \"+1\""
  echo "screenshot $shots/placed_tile.png"
  echo "tap-node CancleFunctionContainer"
  echo "tap-node TilesInventoryGrid/CloseButton"
  echo "key Escape"
  echo "wait 1"
  echo "expect-text TopBarFarmName \"Sunny Acres\""
  echo "screenshot $shots/mud_field.png"
  # Lettuce on the top row, to ripen while the game is closed.
  echo "tap-node FloatingButton"
  echo "tap-node InventoryButton"
  echo "tap-node PlantsTab"
  echo "tap-node PlantsInventoryGrid/Slot0"
  echo "tap-node PlantsInventoryGrid/UseButton"
  for x in 144 208 272 336; do echo "tap $x 560"; done
  echo "tap-node CancleFunctionContainer"
  echo "tap-node PlantsInventoryGrid/CloseButton"
  echo "key Escape"
  echo "tap-node FloatingButton"
  echo "tap-node ShopButton"
  echo "tap-node PlantsShopTab"
  # Half a row of cards (266 units a row) up, dragged from the empty end of the list.
  echo "press 420 1200"
  for y in 1180 1140 1100 1067; do echo "move 420 $y"; done
  echo "release 420 1067"
  echo "expect-text ShopCoinLabel \"8015.00\""
  echo "frames 2"
  echo "screenshot $shots/shop_scrolled.png"
  echo "tap-node AnimalsShopTab"
  for _ in 1 2 3 4 5 6 7; do echo "tap-node CowCard/BuyButton"; done
  echo "expect-text Toast \"Insufficient funds!\""
  echo "frames 20"
  echo "screenshot $shots/toast.png"
} >"$work/visit.script"
run "$work/visit.script" "$((start + 60))"
cat >"$work/delete.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node DeleteButton
expect-node YesButton
screenshot $shots/delete_dialog.png
SCRIPT
run "$work/delete.script" "$((start + 600))"
cat >"$work/away.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 3
expect-text AwaySummary/AwayBoard/AwayText "4 crops ripened\\n4 ripe crops to harvest"
screenshot $shots/away_summary.png
wait 8
expect-no-node AwaySummary
SCRIPT
run "$work/away.script" "$((start + 3000))"
for f in tips_wall_background tips_cow placed_tile mud_field shop_scrolled toast delete_dialog \
  away_summary; do
  [ -s "$shots/$f.png" ] || { echo "no $f.png"; exit 1; }
done
