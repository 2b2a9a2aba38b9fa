#!/usr/bin/env bash
# Pictures of the six animals on one farm: bought in the shop, put down through the animals tab,
# then standing and walking, one with its mood emoji. Set SKYACRE_SHOTS=DIR to keep them.
set -euo pipefail
skyacre=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
animals=(Chicken Duck Pig Goat Sheep Cow)
xs=(60 150 250 350 440 560)
{
  echo "wait 2.5"
  echo "tap-node StartButton"
  echo "tap-node NewFarmButton"
  echo "tap-node FarmNameEntry"
  echo 'type "Menagerie"'
  echo "tap-node NatureFieldButton"
  echo "tap-node CreateButton"
  echo "wait 10"
  echo "tap-node FloatingButton"
  echo "tap-node ShopButton"
  echo "tap-node AnimalsShopTab"
  for a in "${animals[@]}"; do echo "tap-node ${a}Card/BuyButton"; done
  echo "tap-node ShopLayer/CloseButton"
  echo "tap-node InventoryButton"
  echo "tap-node AnimalsTab"
  for i in "${!animals[@]}"; do
    echo "tap-node AnimalsInventoryGrid/Slot$i"
    echo "tap-node AnimalsInventoryGrid/UseButton"
    echo "tap ${xs[$i]} 700"
    echo "tap-node CancleFunctionContainer"
  done
  echo "tap-node AnimalsInventoryGrid/CloseButton"
  echo "tap-node OptionBoard/CloseButton"
  echo "wait 1.5"
  echo "screenshot $shots/six_animals_standing.png"
  echo "wait 4"
  echo "screenshot $shots/six_animals_walking.png"
  echo "dump-tree"
} >"$work/six.script"
"$skyacre" --headless --no-guide --zoom 1 --script "$work/six.script" --data-dir "$work/data" --seed 5 \
  --fake-clock 1780315200 >"$work/six.log" || { tail -5 "$work/six.log"; exit 1; }
for a in "${animals[@]}"; do
  grep -qE "^ *${a}_[0-9]+ \(AnimalAbstract\)" "$work/six.log" || { echo "no $a on the farm"; exit 1; }
done
