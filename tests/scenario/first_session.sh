#!/usr/bin/env bash
# A new player's first session on a new data folder (the whole level on the screen, as the
# cells are tapped by position), by taps only, following the guided first
# loop: buy mud tiles and a seed, lay the mud, plant, water, come back when it is ripe, harvest
# and pick the crop up. Each step's line is checked as it shows; the taps from the farm's entry
# to the first planted seed are counted (SKYACRE_SHOTS=DIR keeps a picture of every step). Done,
# the guide is remembered in the settings file and shows no more.
set -euo pipefail
skyacre=$1
here=$2
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cat >"$work/first.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node NewFarmButton
tap-node FarmNameEntry
type "Sunny Acres"
tap-node NatureFieldButton
tap-node CreateButton
wait 10
# entered
expect-text GuideText "Tap here for your menu"
screenshot $shots/guide_01_menu.png
tap-node FloatingButton
expect-text GuideText "Open the shop"
screenshot $shots/guide_02_shop.png
tap-node ShopButton
frames 2
expect-text GuideText "Seeds grow on mud tiles: buy one"
screenshot $shots/guide_03_mud.png
tap-node MudTilesCard/BuyButton
frames 2
expect-text GuideText "Now the seeds"
tap-node PlantsShopTab
frames 2
expect-text GuideText "Lettuce grows quickest: buy a seed"
screenshot $shots/guide_04_seed.png
tap-node LettuceSeedCard/BuyButton
frames 2
expect-text GuideText "Close the shop"
tap-node ShopLayer/CloseButton
frames 2
expect-text GuideText "Open the inventory"
tap-node InventoryButton
frames 2
expect-text GuideText "Tap Use, then the farm"
screenshot $shots/guide_05_use.png
tap-node TilesInventoryGrid/UseButton
frames 2
expect-text GuideText "Tap just above the ground"
screenshot $shots/guide_06_ground.png
tap 336 1136
frames 2
expect-text GuideText "Tap here to stop, then pick the seed"
tap-node CancleFunctionContainer
frames 2
expect-text GuideText "Open this tab"
tap-node PlantsTab
frames 2
expect-text GuideText "Tap Use, then the farm"
tap-node PlantsInventoryGrid/UseButton
frames 2
expect-text GuideText "Tap the mud to plant"
screenshot $shots/guide_07_plant.png
tap 336 1136
# planted
frames 2
expect-node "Plant(10, 35)"
expect-text GuideText "Thirsty! Tap the drop to water it"
screenshot $shots/guide_08_water.png
tap-node WateringButton
frames 2
expect-text GuideText "It grows by the clock, also while you are away: ripe in about 11 min"
screenshot $shots/guide_09_wait.png
clock +700
frames 2
expect-text GuideText "Ripe! Tap the basket to harvest"
screenshot $shots/guide_10_harvest.png
tap-node HarvestButton
wait 3
expect-text GuideText "Tap the crop to put it in your inventory"
screenshot $shots/guide_11_crop.png
tap-node CropPickup
wait 0.5
expect-text GuideText "Well done! Sell crops in the inventory and buy more seeds in the shop"
screenshot $shots/guide_12_done.png
wait 6
expect-no-node GuideBoard
SCRIPT
"$skyacre" --headless --zoom 1 --weather clear --script "$work/first.script" --data-dir "$work/data" \
  --seed 1 --fake-clock "$start" >"$work/out.txt" || { tail -5 "$work/out.txt"; exit 1; }
taps=$(sed -n '/^# entered/,/^# planted/p' "$work/first.script" | grep -c '^tap')
echo "taps from the farm's entry to the first planted seed: $taps"
grep -qx 'step = -1' "$work/data/audio_settings.cfg"

# Done once, the guide stays away on the next entry.
cat >"$work/again.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
expect-node TileMapLevel
expect-no-node GuideBoard
SCRIPT
"$skyacre" --headless --script "$work/again.script" --data-dir "$work/data" --seed 1 \
  --fake-clock "$((start + 1000))" >/dev/null
