#!/usr/bin/env bash
# After a restart the farm is listed with today's date and age 0; Delete then No keeps it,
# Delete then Yes removes it.
set -euo pipefail
skyacre=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=1780315200
"$skyacre" --headless --no-guide --zoom 1 --script "$here/farm_create.script" --data-dir "$work" --seed 1 \
  --fake-clock "$start" >/dev/null
today=$(date -d "@$start" +%F)
cat >"$work/list.script" <<SCRIPT
wait 2.5
tap-node StartButton
expect-text NameLabel "Sunny Acres"
expect-text DateLabel "Created on: $today"
expect-text AgeLabel "Day Age: 0"
expect-text CoinLabel "8015.00"
tap-node DeleteButton
expect-node YesButton
tap-node NoButton
expect-no-node YesButton
expect-text NameLabel "Sunny Acres"
tap-node DeleteButton
tap-node YesButton
frames 2
expect-no-node EnterButton
expect-node EmptyLabel
SCRIPT
"$skyacre" --headless --no-guide --zoom 1 --script "$work/list.script" --data-dir "$work" --seed 2 \
  --fake-clock "$((start + 60))" >/dev/null
save=$("$skyacre" --dump-save --data-dir "$work")
python3 -c "import json,sys; d=json.loads(sys.argv[1]); sys.exit(0 if d['farms'] == [] and d['coinscurrency'] == 8015 else 1)" "$save" || {
  echo "the farm is still saved:"; echo "$save"; exit 1; }
