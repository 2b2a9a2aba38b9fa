#!/usr/bin/env bash
# From a fresh data folder: create a farm, buy mud tiles and a pickaxe, paint three tiles, break
# one with the pickaxe, sell the two left in the inventory, then Farm list and back into the farm:
# the painted tiles and the balance the labels showed are still there. Pictures of the five shop
# tabs, the option board, the in-game settings and the farm entered again; set SKYACRE_SHOTS=DIR
# to keep them.
set -euo pipefail
skyacre=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cat >"$work/play.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node NewFarmButton
tap-node FarmNameEntry
type "Sky Shop"
tap-node NatureFieldButton
tap-node CreateButton
wait 10
expect-node TileMapLevel
tap-node FloatingButton
expect-text NavigationCoinLabel "8015.00"
expect-text DayAgeLabel "Day Age: 0"
tap-node ShopButton
expect-no-node FloatingButton
expect-text ShopCoinLabel "8015.00"
screenshot $shots/shop_tiles.png
tap-node MudTilesCard/BuyButton
tap-node MudTilesCard/BuyButton
tap-node MudTilesCard/BuyButton
tap-node MudTilesCard/BuyButton
tap-node MudTilesCard/BuyButton
tap-node PickaxeCard/BuyButton
expect-text ShopCoinLabel "7990.00"
tap-node PlantsShopTab
screenshot $shots/shop_plants.png
tap-node AnimalsShopTab
screenshot $shots/shop_animals.png
tap-node FeedsShopTab
screenshot $shots/shop_feeds.png
tap-node DecorationsShopTab
screenshot $shots/shop_decorations.png
tap-node ShopLayer/CloseButton
expect-text NavigationCoinLabel "7990.00"
screenshot $shots/option_board.png
tap-node InventoryButton
expect-text InventoryCoinLabel "7990.00"
expect-text TilesInventoryGrid/Slot0/QuantityLabel "5"
tap-node TilesInventoryGrid/Slot0
tap-node TilesInventoryGrid/UseButton
tap 176 560
tap 208 560
tap 240 560
tap-node CancleFunctionContainer
expect-text TilesInventoryGrid/Slot0/QuantityLabel "2"
tap-node TilesInventoryGrid/Slot1
tap-node TilesInventoryGrid/UseButton
tap 240 560
tap-node CancleFunctionContainer
tap-node TilesInventoryGrid/Slot0
tap-node TilesInventoryGrid/SellButton
tap-node QuantityEntry
type "2"
tap-node YesButton
expect-text InventoryCoinLabel "7994.00"
tap-node TilesInventoryGrid/CloseButton
tap-node SettingButton
screenshot $shots/settings.png
tap-node FarmListButton
frames 2
expect-no-node StartButton
expect-text NameLabel "Sky Shop"
expect-text CoinLabel "7994.00"
tap-node EnterButton
wait 10
expect-node TileMapLevel
screenshot $shots/farm_again.png
tap-node FloatingButton
expect-text NavigationCoinLabel "7994.00"
SCRIPT
"$skyacre" --headless --no-guide --zoom 1 --script "$work/play.script" --data-dir "$work/data" --seed 1 \
  --fake-clock 1780315200 >"$work/run.log" || { tail -5 "$work/run.log"; exit 1; }
save=$("$skyacre" --dump-save --data-dir "$work/data")
check() {
  python3 -c "import json,sys; d=json.loads(sys.argv[1]); sys.exit(0 if ($1) else 1)" "$save" || {
    echo "failed: $1"; echo "$save"; exit 1; }
}
# 8500 - 485 for the farm - 5 x 5 for the tiles + 2 x 2 for the two sold.
check "d['coinscurrency'] == 7994"
check "sorted(r['position'] for f in d['block_tiles'].values() for r in f) == ['(5, 17)', '(6, 17)']"
python3 -c "
import json, sys
records = json.load(open(sys.argv[1]))
sys.exit(0 if [(r['name'], r['quantity']) for r in records] == [('Pickaxe', 1)] else 1)
" "$work/data/shared_tile_inventory.json" || { echo "tile inventory:"; cat "$work/data/shared_tile_inventory.json"; exit 1; }
# The farm entered again repaints both recorded cells.
grep -q "Loading block at position: (5, 17)" "$work/run.log" && grep -q "Loading block at position: (6, 17)" "$work/run.log" || {
  echo "the painted tiles did not come back"; exit 1; }
