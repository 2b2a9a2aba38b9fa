#!/usr/bin/env bash
# A purchase on a data folder that takes no writes, read-only and then full (a small tmpfs):
# the shop's and the inventory's labels keep the balance and the stack, every file stays byte for
# byte as it was, and the console says why. Needs a tmpfs of its own: skipped (77) where this
# process may not mount one.
set -euo pipefail
skyacre=$1
work=$(mktemp -d)
data=$work/data
mkdir -p "$data"
if ! mount -t tmpfs -o size=512k tmpfs "$data" 2>/dev/null; then
  rm -rf "$work"
  echo "no tmpfs can be mounted here"
  exit 77
fi
trap 'umount -l "$data"; rm -rf "$work"' EXIT
run() {
  "$skyacre" --headless --no-guide --zoom 1 --script "$1" --data-dir "$data" --seed 1 --fake-clock 1780315200 \
    >"$work/run.log" || { tail -8 "$work/run.log"; exit 1; }
}
# A farm with one mud tile bought: 8500 - 485 - 5.
cat >"$work/setup.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node NewFarmButton
tap-node FarmNameEntry
type "Dry Acres"
tap-node NatureFieldButton
tap-node CreateButton
wait 10
expect-node TileMapLevel
tap-node FloatingButton
tap-node ShopButton
tap-node MudTilesCard/BuyButton
expect-text ShopCoinLabel "8010.00"
SCRIPT
run "$work/setup.script"
cat >"$work/refused.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 10
expect-node TileMapLevel
tap-node FloatingButton
tap-node ShopButton
tap-node MudTilesCard/BuyButton
expect-text ShopCoinLabel "8010.00"
tap-node ShopLayer/CloseButton
expect-text NavigationCoinLabel "8010.00"
tap-node InventoryButton
expect-text InventoryCoinLabel "8010.00"
expect-text TilesInventoryGrid/Slot0/QuantityLabel "1"
SCRIPT
snapshot() { (cd "$data" && for f in save_game.json shared_tile_inventory.json; do sha256sum "$f"; done); }
for fault in read-only full; do
  before=$(snapshot)
  if [ "$fault" = read-only ]; then
    mount -o remount,ro "$data"
    reason="Read-only file system"
  else
    head -c 1M /dev/zero >"$data/filler" 2>/dev/null || true
    reason="No space left on device"
  fi
  run "$work/refused.script"
  grep -q "Error: Could not open file for saving." "$work/run.log" || {
    echo "$fault: the save's failure line is missing"; exit 1; }
  grep -q "The change was not saved, so it was undone: .*$reason" "$work/run.log" || {
    echo "$fault: the console does not say why"; grep "not saved" "$work/run.log"; exit 1; }
  [ "$(snapshot)" = "$before" ] || { echo "$fault: a file changed"; exit 1; }
  if [ "$fault" = read-only ]; then mount -o remount,rw "$data"; else rm -f "$data/filler"; fi
done
