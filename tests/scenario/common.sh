# Sourced by the scenario scripts after they set `skyacre`: a work folder removed at the end (kept
# with SKYACRE_KEEP=1), the pictures' folder (SKYACRE_SHOTS=DIR keeps them), the clock's start, and
# the set-ups many of them share.
work=$(mktemp -d)
trap '[ -n "${SKYACRE_KEEP:-}" ] || rm -rf "$work"' EXIT
shots=${SKYACRE_SHOTS:-$work}
mkdir -p "$shots"
start=1780315200
scenarios=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A farm made through the menu in $work/data; further arguments go to the run.
make_farm() {
  "$skyacre" --headless --no-guide --zoom 1 --script "$scenarios/farm_create.script" --data-dir "$work/data" --seed 1 \
    --fake-clock "$start" "$@" >/dev/null
}
# Writes the shared inventory file of a kind (tile, plant, animal, ...) with a JSON list.
give() { printf '%s' "$2" >"$work/data/shared_$1_inventory.json"; }
mud_tiles='{"icon":"Tiles/MudTiles.svg","name":"Mud Tiles","quantity":20,"resource_path":"Catalog/Tiles/MudTiles.json"}'
lettuce_seeds='{"icon":"Plants/Lettuce/Seed.svg","name":"Lettuce Seed","quantity":10,"resource_path":"Catalog/Plants/LettuceSeed.json"}'
# Script lines from the splash to the farm with its inventory open.
enter='wait 2.5
tap-node StartButton
tap-node EnterButton
wait 8
tap-node FloatingButton
tap 420 612'
