#!/usr/bin/env bash
# Three farms made in three runs, then pictures of the farm list, the create view with a map
# chosen and the loading panel half way. Set SKYACRE_SHOTS=DIR to keep the pictures.
set -euo pipefail
skyacre=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
day=86400
add_farm() {  # name, map button, days before the last start
  cat >"$work/create.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node NewFarmButton
tap-node FarmNameEntry
type "$1"
tap-node $2
tap-node CreateButton
wait 8
expect-node TileMapLevel
SCRIPT
  "$skyacre" --headless --no-guide --zoom 1 --script "$work/create.script" --data-dir "$work/data" --seed 1 \
    --fake-clock "$((start - $3 * day))" >/dev/null
}
add_farm "Sunny Acres" NatureFieldButton 7
add_farm "Sea Breeze" OceanViewButton 3
add_farm "Peak Meadow" MountainGreenButton 0
cat >"$work/shots.script" <<SCRIPT
wait 2.5
tap-node StartButton
expect-node SaveFileEntry2
expect-no-node SaveFileEntry3
expect-text SaveFileEntry0/AgeLabel "Day Age: 7"
expect-text CoinLabel "7045.00"
screenshot $shots/farm_list.png
tap-node NewFarmButton
tap-node FarmNameEntry
type "Palm Cove"
tap-node BeachVillaButton
tap-node FarmNameEntry
screenshot $shots/create_view.png
tap-node CreateButton
wait 1.2
expect-node LoadingPanel
screenshot $shots/loading_panel.png
SCRIPT
"$skyacre" --headless --no-guide --zoom 1 --script "$work/shots.script" --data-dir "$work/data" --seed 1 \
  --fake-clock "$start" >/dev/null
for f in farm_list create_view loading_panel; do
  read -r w0 w1 w2 w3 h0 h1 h2 h3 <<<"$(od -An -tu1 -j16 -N8 "$shots/$f.png" | tr -s ' ')"
  [ $(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3)) -eq 640 ] &&
    [ $(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3)) -eq 1424 ] || { echo "$f.png has the wrong size"; exit 1; }
done
