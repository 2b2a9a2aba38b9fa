#!/usr/bin/env bash
# Creating a farm costs 485 of the 8500 coins and writes its FarmRecord once the level is up.
set -euo pipefail
skyacre=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=1780315200
"$skyacre" --headless --no-guide --zoom 1 --script "$here/farm_create.script" --data-dir "$work" --seed 1 \
  --fake-clock "$start" >"$work/run.log"
save=$("$skyacre" --dump-save --data-dir "$work")
today=$(date -d "@$start" +%F)
check() {
  python3 -c "import json,sys; d=json.loads(sys.argv[1]); sys.exit(0 if ($1) else 1)" "$save" || {
    echo "failed: $1"; echo "$save"; exit 1; }
}
check "d['coinscurrency'] == 8015"
check "len(d['farms']) == 1"
check "d['farms'][0]['farm_name'] == 'Sunny Acres'"
check "d['farms'][0]['create_time'] == '$today'"
check "d['farms'][0]['selected_map_path'] == 'GameLevel/Levels/NatureField.tmj'"
check "d['farms'][0]['farm_id'].split('-')[0] == open('$work/device_id').read().strip()"
