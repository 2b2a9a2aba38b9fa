#!/usr/bin/env bash
# Lamps follow the player's own clock. With TZ=Asia/Tokyo and the fake clock at 17:59 local
# time, a lamp post, a fence and a bench set on mud tiles through the decorations tab are dark; a
# jump of 60 s to 18:00 lights them ("ON", light on). A lamp set at 23:30 is lit at once; at 05:59
# all are lit and at 06:00 dark. The hammer takes a decoration and its record away, never its
# neighbour; what is left comes back on the next visit. Pictures at 00:00, 05:00, 06:00, 12:00,
# 18:00, 19:00 and 21:00 are taken on the way (SKYACRE_SHOTS=DIR keeps them).
set -euo pipefail
skyacre=$1
here=$2
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export TZ=Asia/Tokyo
local_time() { date -d "2026-06-01 $1" +%s; }
"$skyacre" --headless --no-guide --zoom 1 --script "$here/farm_create.script" --data-dir "$work/data" --seed 1 \
  --fake-clock "$(local_time 09:00:00)" >/dev/null
give tile "[$mud_tiles]"
printf '%s' '[{"icon":"Decorations/LampPost/Icon.svg","name":"Lamp Post","quantity":5,"resource_path":"Catalog/Decorations/LampPost.json"},{"icon":"Decorations/WoodenFence/Icon.svg","name":"Wooden Fence","quantity":4,"resource_path":"Catalog/Decorations/WoodenFence.json"},{"icon":"Tools/Hammer.svg","name":"Hammer","quantity":1,"resource_path":"Catalog/Decorations/HammerRemove.json"},{"icon":"Decorations/GardenBench/Icon.svg","name":"Garden Bench","quantity":1,"resource_path":"Catalog/Decorations/GardenBench.json"}]' \
  >"$work/data/shared_decoration_inventory.json"

# Row 30 of mud from column 2 to 17; a decoration stands on the mud cell tapped.
mud=""
for x in $(seq 2 17); do mud+="tap $((x * 32 + 16)) 976"$'\n'; done
cat >"$work/set.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
expect-node TileMapLevel
tap-node FloatingButton
tap 420 612
tap-node TilesTab
tap-node TilesInventoryGrid/Slot0
tap-node TilesInventoryGrid/UseButton
$mud
# The cancel control brings the inventory back.
tap-node CancleFunctionContainer
tap-node DecorationsTab
tap-node DecorationsInventoryGrid/Slot0
tap-node DecorationsInventoryGrid/UseButton
tap 144 976
tap 528 976
tap-node CancleFunctionContainer
tap-node DecorationsInventoryGrid/Slot1
tap-node DecorationsInventoryGrid/UseButton
tap 240 976
tap 272 976
tap-node CancleFunctionContainer
# The last bench empties its slot.
tap-node DecorationsInventoryGrid/Slot3
tap-node DecorationsInventoryGrid/UseButton
tap 336 976
tap-node CancleFunctionContainer
expect-no-node DecorationsInventoryGrid/Slot3/QuantityLabel
# check 1: 17:59, all dark
dump-tree
clock +60
frames 2
# check 2: 18:00, all lit
dump-tree
tap-node DecorationsInventoryGrid/CloseButton
tap-node OptionBoard/CloseButton
expect-no-node InventoryLayer/InventoryPanel
screenshot $shots/farm_1800.png
clock +10800
frames 2
screenshot $shots/farm_2100.png
clock +9000
frames 2
tap-node FloatingButton
tap-node OptionBoard/InventoryButton
tap-node DecorationsTab
tap-node DecorationsInventoryGrid/Slot0
tap-node DecorationsInventoryGrid/UseButton
tap 400 976
# check 3: 23:30, the new lamp lit at once
dump-tree
screenshot $shots/use_mode_2330.png
tap-node CancleFunctionContainer
screenshot $shots/inventory_2330.png
tap-node DecorationsInventoryGrid/CloseButton
tap-node OptionBoard/CloseButton
clock +1800
frames 2
screenshot $shots/farm_0000.png
clock +18000
frames 2
screenshot $shots/farm_0500.png
clock +3540
frames 2
# check 4: 05:59, all lit
dump-tree
clock +60
frames 2
# check 5: 06:00, all dark
dump-tree
screenshot $shots/farm_0600.png
clock +21600
frames 2
screenshot $shots/farm_1200.png
# Through 18:59: a jump of whole hours keeps the minute number and sends no notification.
clock +25140
frames 2
clock +60
frames 2
screenshot $shots/farm_1900.png
# The hammer takes the decoration of the cell under it, never its neighbour's.
tap-node FloatingButton
tap-node OptionBoard/InventoryButton
tap-node DecorationsTab
tap-node DecorationsInventoryGrid/Slot2
tap-node DecorationsInventoryGrid/UseButton
tap 144 976
tap 240 976
expect-no-node "Decoration(4, 30)"
expect-no-node "Decoration(7, 30)"
expect-node "Decoration(8, 30)"
tap-node CancleFunctionContainer
SCRIPT
"$skyacre" --headless --no-guide --zoom 1 --script "$work/set.script" --data-dir "$work/data" --seed 2 \
  --fake-clock "$(local_time 17:59:05)" >"$work/set.log" || { grep failed "$work/set.log"; exit 1; }

# The next visit, at 20:00: what was left stands again, lit.
cat >"$work/visit.script" <<'SCRIPT'
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
expect-no-node "Decoration(4, 30)"
expect-no-node "Decoration(7, 30)"
dump-tree
SCRIPT
"$skyacre" --headless --no-guide --zoom 1 --script "$work/visit.script" --data-dir "$work/data" --seed 3 \
  --fake-clock "$(local_time 20:00:00)" >"$work/visit.log" || { grep failed "$work/visit.log"; exit 1; }

# Each dump-tree, as {name: state}, and the cycle's line.
python3 - "$work/set.log" "$work/visit.log" <<'PY'
import re, sys
def dumps(path):
    out = []
    for line in open(path):
        if line.startswith("root (Node)"):
            out.append({})
        m = re.match(r"\s*(\S+(?:\(\d+, \d+\))?) \((\w+)\).*\{(.*)\}$", line.rstrip("\n"))
        if out and m:
            out[-1][m.group(1)] = m.group(3)
    return out
lit, dark = "ON, light on", "OFF, light off"
first = ["Decoration(4, 30)", "Decoration(16, 30)", "Decoration(7, 30)", "Decoration(8, 30)",
         "Decoration(10, 30)"]
set_run, visit = dumps(sys.argv[1]), dumps(sys.argv[2])
assert len(set_run) == 5 and len(visit) == 1, (len(set_run), len(visit))
def expect(d, names, state, clock):
    assert d["DayNightCycle"].startswith(clock + " tint #"), d["DayNightCycle"]
    for n in names:
        assert d.get(n) == state, (clock, n, d.get(n))
expect(set_run[0], first, dark, "17:59")
expect(set_run[1], first, lit, "18:00")
expect(set_run[2], first + ["Decoration(12, 30)"], lit, "23:30")
expect(set_run[3], first + ["Decoration(12, 30)"], lit, "05:59")
expect(set_run[4], first + ["Decoration(12, 30)"], dark, "06:00")
left = ["Decoration(16, 30)", "Decoration(8, 30)", "Decoration(10, 30)", "Decoration(12, 30)"]
expect(visit[0], left, lit, "20:00")
assert "Decoration(4, 30)" not in visit[0] and "Decoration(7, 30)" not in visit[0]
PY
python3 - "$work/data/shared_decoration_inventory.json" "$("$skyacre" --dump-save --data-dir "$work/data")" <<'PY'
import json, sys
left = {r["name"]: r["quantity"] for r in json.load(open(sys.argv[1]))}
assert left == {"Lamp Post": 2, "Wooden Fence": 2, "Hammer": 1}, left
save = json.loads(sys.argv[2])
(records,) = save["decorations"].values()
got = sorted((r["position"], r["statsdecorations"], r["type"]) for r in records)
assert got == [("(10, 30)", "Catalog/Decorations/GardenBench.json", "Furnitures"),
               ("(12, 30)", "Catalog/Decorations/LampPost.json", "Lights"),
               ("(16, 30)", "Catalog/Decorations/LampPost.json", "Lights"),
               ("(8, 30)", "Catalog/Decorations/WoodenFence.json", "Fences")], got
PY
