#!/usr/bin/env bash
# From a fresh data folder: a farm with a chicken, a Chicken Feed and four Hay Bales. Hay and
# then Chicken Feed go down from the resources tab in use mode in the chicken's path: each record
# is written when it is put down (the cell under the pointer) and again when it has landed (its
# resting cell). The chicken, hungry (hunger above 0), walks over the hay and eats the Chicken
# Feed: hunger 0, the record gone. The hay lies until its 20 s are up and goes with its record.
# Then time away: hay put down 10 s before leaving is back 4 s later at the centre of its cell
# with the rest of its life, is never given more by leaving and entering again, and vanishes when
# its time is up; hay left 10 s or more is gone with its record. SKYACRE_SHOTS=DIR keeps the
# pictures taken on the way.
set -euo pipefail
skyacre=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
fail() { echo "failed: $*"; exit 1; }
run() {  # script, log, clock
  "$skyacre" --headless --no-guide --zoom 1 --script "$1" --data-dir "$work/data" --seed 7 --fake-clock "$3" >"$2" ||
    { tail -20 "$2"; fail "$1"; }
}
save() { "$skyacre" --dump-save --data-dir "$work/data"; }
check() {  # a Python expression over the save `d`, its feed records `feeds` and animals `animals`
  python3 - "$(save)" "$1" <<'PY' || fail "$1"
import json, sys
d = json.loads(sys.argv[1])
feeds = [f for farm in d.get("feeds", {}).values() for f in farm]
animals = [a for farm in d["animals"].values() for a in farm]
by_name = lambda name: [f for f in feeds if f["id"].startswith(name + "_")]
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}
value() {  # prints a Python expression over the save `d`
  python3 -c 'import json, sys; d = json.loads(sys.argv[1]); print(eval(sys.argv[2]))' "$(save)" "$1"
}
snapshot() { rm -rf "$work/$1"; cp -a "$work/data" "$work/$1"; }
restore() { rm -rf "$work/data"; cp -a "$work/$1" "$work/data"; }
# The dump-tree line of a node of that name ("Chicken_..." or "Hay Bale_..."), the n-th seen.
line_of() { grep -E "^ *$1 \(" "$2" | sed -n "${3:-1}p"; }
# "x y" of the centre of a node's rectangle in a dump-tree line.
centre() { sed -E 's/.*\[([-0-9.]+), ([-0-9.]+), ([0-9.]+) x ([0-9.]+)\].*/\1 \2 \3 \4/' |
  awk '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'; }

enter_farm='wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8'
use_resources() {  # slot
  printf '%s\n' "tap-node FloatingButton" "tap-node InventoryButton" "tap-node ResourcesTab" \
    "tap-node ResourcesInventoryGrid/Slot$1" "tap-node ResourcesInventoryGrid/UseButton"
}
next_slot='tap-node CancleFunctionContainer
tap-node ResourcesInventoryGrid/Slot1
tap-node ResourcesInventoryGrid/UseButton'
end_use='tap-node CancleFunctionContainer
tap-node ResourcesInventoryGrid/CloseButton
tap-node OptionBoard/CloseButton'

cat >"$work/one.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node NewFarmButton
tap-node FarmNameEntry
type "Feed Yard"
tap-node NatureFieldButton
tap-node CreateButton
wait 10
tap-node FloatingButton
tap-node ShopButton
tap-node AnimalsShopTab
tap-node ChickenCard/BuyButton
tap-node FeedsShopTab
tap-node HayBaleCard/BuyButton
tap-node HayBaleCard/BuyButton
tap-node HayBaleCard/BuyButton
tap-node HayBaleCard/BuyButton
tap-node HayBaleCard/BuyButton
tap-node ChickenFeedCard/BuyButton
tap-node ChickenFeedCard/BuyButton
tap-node ShopLayer/CloseButton
tap-node InventoryButton
tap-node AnimalsTab
tap-node AnimalsInventoryGrid/Slot0
tap-node AnimalsInventoryGrid/UseButton
tap 256 900
tap-node CancleFunctionContainer
tap-node AnimalsInventoryGrid/CloseButton
tap-node InventoryButton
tap-node ResourcesTab
expect-text ResourcesInventoryGrid/Slot0/QuantityLabel "5"
expect-text ResourcesInventoryGrid/Slot1/QuantityLabel "2"
tap-node ResourcesInventoryGrid/CloseButton
tap-node OptionBoard/CloseButton
wait 3
SCRIPT
run "$work/one.script" "$work/one.log" "$start"
check "len(animals) == 1 and feeds == []"
hen=$(value "list(d['animals'].values())[0][0]['id']")
snapshot entered

# The chicken walks to and fro on the hilltop (x 192 to 320, its top at y 1120), turning at its
# edges: hay goes down in the middle of its walk and Chicken Feed at both ends.
put_y=1000
hay_x=240
put_all() {
  echo "$enter_farm"
  use_resources 0
  echo "tap 240 $put_y"
  echo "tap 272 $put_y"
  echo "$next_slot"
  echo "tap 208 $put_y"
  echo "tap 304 $put_y"
}
feeds_json() { value "json.dumps(list(d['feeds'].values())[0])"; }

# Put down: each record holds the cell under the pointer.
put_all >"$work/put.script"
run "$work/put.script" "$work/put.log" "$((start + 60))"
check "[f['position'] for f in by_name('Hay Bale')] == ['(7, 31)', '(8, 31)']"
check "[f['position'] for f in by_name('Chicken Feed')] == ['(6, 31)', '(9, 31)']"
check "all(f['despawn_time'] == 20 for f in feeds) and len(feeds) == 4"
check "[f['type'] for f in feeds] == ['Barns Feed'] * 2 + ['Coops Feed'] * 2"
put_records=$(feeds_json)
restore entered

# Landed, each record is written again with its resting cell and nothing else changed (the
# hay's, which the chicken leaves; the Chicken Feed may be eaten by then).
{
  put_all
  echo "$end_use"
  echo "frames 30"
} >"$work/landed.script"
run "$work/landed.script" "$work/landed.log" "$((start + 60))"
python3 - "$put_records" "$(feeds_json)" <<'PY' || fail "the landing saves"
import json, sys
put, landed = ([f for f in json.loads(a) if f["id"].startswith("Hay Bale_")] for a in sys.argv[1:3])
assert len(put) == len(landed) == 2, (put, landed)
row = lambda f: int(f["position"].split(", ")[1].rstrip(")"))
for p, l in zip(put, landed):
    assert row(l) == 34 and {**p, "position": l["position"]} == l, (p, l)
PY
restore entered

# The whole visit: the chicken walks over hay and into Chicken Feed, and eats that.
{
  put_all
  echo "$end_use"
  echo "frames 30"
  echo "dump-tree"
  echo "screenshot $shots/feed_landed.png"
  echo "wait 8"
  echo "dump-tree"
  echo "screenshot $shots/feed_eaten.png"
  echo "wait 13"
  echo "dump-tree"
} >"$work/two.script"
run "$work/two.script" "$work/two.log" "$((start + 60))"
mapfile -t hays < <(grep -oE "Hay Bale_[0-9]+ \(FoodFedAbstract\)" "$work/two.log" | cut -d' ' -f1-2 | sort -u)
[ "${#hays[@]}" = 2 ] || fail "two hay bales on the farm: ${hays[*]}"
line_of "$hen" "$work/two.log" 1 | grep -qE "hunger 0\.[0-9]*[1-9]" || fail "the chicken is not hungry"
landed_then_eaten=0
for f in $(grep -oE "^Feed removed: Chicken Feed_[0-9]+$" "$work/two.log" | cut -d' ' -f4); do
  line_of "Chicken $f" "$work/two.log" 1 | grep -q "landed yes type Coops Feed" &&
    [ "$(grep -c "^ *Chicken $f (" "$work/two.log")" = 1 ] && landed_then_eaten=1
done
[ "$landed_then_eaten" = 1 ] || fail "no Chicken Feed landed and was then eaten"
line_of "$hen" "$work/two.log" 2 | grep -qE "hunger 0\.0[0-2]" || fail "$(line_of "$hen" "$work/two.log" 2)"
for h in "${hays[@]}"; do
  line_of "$h" "$work/two.log" 2 | grep -q "landed yes type Barns Feed" || fail "$h went too soon"
  [ "$(grep -c "^ *$h (" "$work/two.log")" = 2 ] || fail "$h outlived its 20 s"
  grep -q "^Feed removed: $h$" "$work/two.log" || fail "$h did not vanish"
done
check "feeds == []"
leave() {  # seconds away
  printf '%s\n' "tap-node FloatingButton" "tap-node SettingButton" "tap-node FarmListButton" \
    "frames 2" "clock +$1" "tap-node EnterButton" "wait 3.5"
}
put_hay() {
  use_resources 0
  echo "tap $hay_x $put_y"
  echo "$end_use"
}
restored() {  # id, n-th: the seconds left that the n-th restoring of it printed
  grep -E "^Feed restored: $1, " "$work/away.log" | sed -n "$2p" | sed -E 's/.*, ([0-9.]+) s left/\1/'
}

# Time away. Hay put down ten seconds before leaving comes back four seconds later (and the
# loading) at the centre of its cell with the rest of its life, and goes when that is over.
{
  echo "$enter_farm"
  put_hay
  echo "wait 9.8"
  leave 4
  echo "dump-tree"
  echo "screenshot $shots/feed_restored.png"
  echo "wait 7"
  echo "dump-tree"
  # Leaving and entering again gives no more life: the time in the level and away both count.
  put_hay
  echo "wait 2"
  leave 1
  echo "wait 1"
  leave 1
  echo "dump-tree"
} >"$work/away.script"
run "$work/away.script" "$work/away.log" "$((start + 200))"
mapfile -t hays < <(grep -oE "^Feed restored: Hay Bale_[0-9]+" "$work/away.log" | cut -d' ' -f3- | uniq)
[ "${#hays[@]}" = 2 ] || fail "two hay bales restored: ${hays[*]}"
back=$(line_of "${hays[0]}" "$work/away.log" 1)
[ -n "$back" ] || fail "the hay is not back"
grep -q "^Feed removed: ${hays[0]}$" "$work/away.log" || fail "the hay did not vanish"
[ "$(grep -c "^ *${hays[0]} (" "$work/away.log")" = 1 ] || fail "the hay outlived its life"
python3 - "$(restored "${hays[0]}" 1)" "$(centre <<<"$back")" "$(restored "${hays[1]}" 1)" \
  "$(restored "${hays[1]}" 2)" <<'PY' || fail "the time away: $(grep "^Feed restored" "$work/away.log")"
import sys
first = float(sys.argv[1])
x, y = map(int, sys.argv[2].split())
again, later = float(sys.argv[3]), float(sys.argv[4])
# 20 s less about 10 in the level and 4 away, less the loading (over 2 s).
assert 3.0 <= first <= 6.0, first
# The centre of the cell it was saved in, on the floor of the hill.
assert abs(x % 32 - 16) <= 1 and abs(y % 32 - 16) <= 1, (x, y)
# A second out and back (and the loading), a second in the level: never more life.
assert later <= again - 2.0, (again, later)
PY
check "[f['id'] for f in feeds] == ['${hays[1]}']"

# Hay left ten seconds or more is gone with its record on the next entry.
{
  echo "$enter_farm"
  put_hay
  echo "wait 9"
  leave 10
  echo "dump-tree"
} >"$work/gone.script"
run "$work/gone.script" "$work/gone.log" "$((start + 400))"
hay3=$(grep -oE "^Feed expired while away: Hay Bale_[0-9]+" "$work/gone.log" | tail -1 | cut -d' ' -f5-)
[ -n "$hay3" ] || fail "no expiry while away"
! grep -qE "^ *$hay3 \(" "$work/gone.log" || fail "the expired hay came back"
check "feeds == []"
