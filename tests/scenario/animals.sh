#!/usr/bin/env bash
# From a fresh data folder: create a farm, buy two chickens and put one down through the animals
# tab in use mode (a tap on its cell again and one on the level's ground are refused); it falls
# and walks, and the save holds its record with every key. A short tap opens its board, two
# pettings raise happiness from 20 to 40 and turn Pet off, a press held 0.6 s carries it and the
# saved cell follows the drop. Then out to the farm list, six days on, and back in: day age 6,
# hunger 100; pettings across the cooldown lift it over 60, its produce button shows, and the
# pickup goes into the resources tab. The second chicken, put down and sold on the next visit at
# happiness 20, pays 150 coins and leaves. SKYACRE_SHOTS=DIR keeps the pictures taken on the way.
set -euo pipefail
skyacre=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
day=86400
fail() { echo "failed: $*"; exit 1; }
run() {  # script, log, clock
  "$skyacre" --headless --no-guide --zoom 1 --script "$1" --data-dir "$work/data" --seed 7 --fake-clock "$3" >"$2" ||
    { tail -20 "$2"; fail "$1"; }
}
save() { "$skyacre" --dump-save --data-dir "$work/data"; }
check() {  # a Python expression over the save `d` and the animal inventory file `inv`
  python3 - "$(save)" "$work/data" "$1" <<'PY' || fail "$1"
import json, os, sys
d = json.loads(sys.argv[1])
path = os.path.join(sys.argv[2], "shared_resource_inventory.json")
res = json.load(open(path)) if os.path.exists(path) else []
animals = [a for f in d["animals"].values() for a in f]
sys.exit(0 if eval(sys.argv[3]) else 1)
PY
}
# The dump-tree line of an animal, by its id: "{hunger H happiness P day_age A direction D}".
state() { grep -E "^ *$1 \(AnimalAbstract\)" "$2" | sed -n "${3:-1}p"; }

cat >"$work/one.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node NewFarmButton
tap-node FarmNameEntry
type "Hen House"
tap-node NatureFieldButton
tap-node CreateButton
wait 10
tap-node FloatingButton
tap-node ShopButton
tap-node AnimalsShopTab
tap-node ChickenCard/BuyButton
tap-node ChickenCard/BuyButton
tap-node ShopLayer/CloseButton
tap-node InventoryButton
tap-node AnimalsTab
tap-node AnimalsInventoryGrid/Slot0
expect-text AnimalsInventoryGrid/Slot0/QuantityLabel "2"
tap-node AnimalsInventoryGrid/UseButton
tap 320 400
tap 330 410
tap 20 1400
tap-node CancleFunctionContainer
expect-text AnimalsInventoryGrid/Slot0/QuantityLabel "1"
tap-node AnimalsInventoryGrid/CloseButton
tap-node OptionBoard/CloseButton
wait 2
dump-tree
wait 5
dump-tree
screenshot $shots/animal_walking.png
SCRIPT
run "$work/one.script" "$work/one.log" "$start"
[ "$(grep -c "Tile is occupied. Cannot place an animal here." "$work/one.log")" = 2 ] ||
  fail "the two refused taps"
hen=$(grep -oE "Chicken_[0-9]+ \(AnimalAbstract\)" "$work/one.log" | head -1 | cut -d' ' -f1)
[ -n "$hen" ] || fail "no chicken on the farm"
check "len(animals) == 1 and len(animals[0]) == 16"
check "animals[0]['id'] == '$hen' and animals[0]['happiness'] == 20"
# It fell onto the hill and walked off the spot where it landed.
x_at() { grep -A1 -E "^ *$hen \(AnimalAbstract\)" "$work/one.log" | grep AnimatedSprite |
  sed -n "$1p" | sed -E 's/.*\[([0-9.]+), ([0-9.]+).*/\1 \2/'; }
python3 - "$(x_at 1)" "$(x_at 2)" <<'PY' || fail "the chicken neither fell nor walked"
import sys
(x1, y1), (x2, y2) = (map(float, a.split()) for a in sys.argv[1:3])
assert y2 > 1000 and abs(x2 - x1) > 20, (x1, y1, x2, y2)
PY

cat >"$work/two.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
tap-node $hen
expect-node $hen/AnimalPopUpBoard/PetButton
screenshot $shots/animal_board.png
tap-node $hen/AnimalPopUpBoard/PetButton
tap-node $hen/AnimalPopUpBoard/PetButton
tap-node $hen/AnimalPopUpBoard/PetButton
dump-tree
tap-node $hen
expect-no-node $hen/AnimalPopUpBoard
press-node $hen
wait 0.6
move 200 900
frames 2
release 200 900
expect-no-node $hen/AnimalPopUpBoard
wait 0.1
SCRIPT
run "$work/two.script" "$work/two.log" "$((start + 60))"
state "$hen" "$work/two.log" 1 | grep -q "happiness 40.00" || fail "two pettings: $(state "$hen" "$work/two.log" 1)"
! grep -q "You need to wait before petting again." "$work/two.log" || fail "Pet was not turned off"
check "animals[0]['position'] == '(6, 28)' and animals[0]['petting_clicks'] == 2"

cat >"$work/away.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
# Out to the farm list, six days on, and in again.
tap-node FloatingButton
tap-node SettingButton
tap-node FarmListButton
frames 2
clock +$((6 * day))
tap-node EnterButton
wait 8
dump-tree
SCRIPT
run "$work/away.script" "$work/away.log" "$((start + 120))"
state "$hen" "$work/away.log" 1 | grep -qE "hunger 100.00 happiness 0.00 day_age 6" ||
  fail "six days away: $(state "$hen" "$work/away.log" 1)"

# Six pettings across three cooldowns bring it to 60; a seventh for good measure.
pet_round() { printf 'tap-node %s/AnimalPopUpBoard/PetButton\n' "$hen" "$hen"; }
{
  echo "wait 2.5"
  echo "tap-node StartButton"
  echo "tap-node EnterButton"
  echo "wait 8"
  echo "dump-tree"
  echo "tap-node $hen"
  for round in 1 2 3 4; do
    pet_round
    echo "clock +28800"
    echo "frames 2"
  done
  echo "tap-node $hen"
  echo "frames 2"
  echo "wait 1.5"
  echo "expect-node $hen/ProduceButton"
  echo "screenshot $shots/produce_button.png"
  echo "tap-node $hen/ProduceButton"
  echo "wait 3"
  echo "expect-node ProducePickup"
  echo "screenshot $shots/produce_pickup.png"
  echo "tap-node ProducePickup"
  echo "frames 2"
  echo "dump-tree"
  echo "wait 0.3"
  echo "expect-no-node ProducePickup"
  echo "dump-tree"
  # The second chicken goes down beside it.
  echo "tap-node FloatingButton"
  echo "tap-node InventoryButton"
  echo "tap-node AnimalsTab"
  echo "tap-node AnimalsInventoryGrid/Slot0"
  echo "tap-node AnimalsInventoryGrid/UseButton"
  echo "tap 400 400"
  echo "tap-node CancleFunctionContainer"
  echo "tap-node AnimalsInventoryGrid/CloseButton"
  echo "tap-node OptionBoard/CloseButton"
  echo "wait 2"
  echo "dump-tree"
} >"$work/three.script"
run "$work/three.script" "$work/three.log" "$((start + 6 * day + 120))"
state "$hen" "$work/three.log" 2 | grep -qE "happiness (7|8)[0-9]\.[0-9]+" ||
  fail "eight pettings: $(state "$hen" "$work/three.log" 2)"
check "[(r['name'], r['quantity']) for r in res] == [('Large Egg', 1)]"
grep -q '" Large Egg : 1 pcs' "$work/three.log" || fail "no pickup message"
check "animals[0]['last_production_time'] > $((start + 6 * day))"
second=$(grep -oE "Chicken_[0-9]+ \(AnimalAbstract\)" "$work/three.log" | cut -d' ' -f1 |
  grep -v "^$hen$" | head -1)
[ -n "$second" ] || fail "the second chicken was not put down"
check "len(animals) == 2"

cat >"$work/four.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
tap-node $second
tap-node $second/AnimalPopUpBoard/SellButton
expect-text $second/DeleteAnimalPop/PriceLabel "150.00"
screenshot $shots/sale_panel.png
tap-node $second/DeleteAnimalPop/SellButton
expect-node $second
tap-node FloatingButton
expect-text NavigationCoinLabel "7565.00"
tap-node OptionBoard/CloseButton
wait 0.4
expect-node $second
wait 0.3
expect-no-node $second
expect-node $hen
SCRIPT
run "$work/four.script" "$work/four.log" "$((start + 6 * day + 300))"
check "d['coinscurrency'] == 7565 and [a['id'] for a in animals] == ['$hen']"
