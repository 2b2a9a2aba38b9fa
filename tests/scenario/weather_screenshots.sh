#!/usr/bin/env bash
# Rain on a farm of four lettuces at water 45, three under open sky and one under a mud roof two
# cells over its soil: the drops splash on the tiles and water the plants they fall by, 10 at a
# time, and each watering rewrites the plant's record. Then a frame of a thunderstorm with its
# bolt and flash, and one of wind. The pictures weather_rain.png, weather_storm.png and
# weather_wind.png go to SKYACRE_SHOTS=DIR when set.
set -euo pipefail
skyacre=$1
here=$2
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# A weather the game does not know is refused before anything starts.
if "$skyacre" --headless --no-guide --zoom 1 --frames 1 --data-dir "$work/refused" --weather hail 2>"$work/refused.err"; then
  echo "--weather hail was taken"; exit 1
fi
grep -q -- '--weather takes clear, windy, raining or thunderstorm, not hail' "$work/refused.err" ||
  { cat "$work/refused.err"; exit 1; }
[ ! -e "$work/refused" ] || { echo "a refused run made its data folder"; exit 1; }
make_farm --weather clear
give tile "[$mud_tiles]"
give plant "[$lettuce_seeds]"
run() {  # script, weather, clock start, log
  "$skyacre" --headless --no-guide --zoom 1 --script "$1" --data-dir "$work/data" --seed 5 --fake-clock "$3" \
    --weather "$2" >"$4" || { tail -20 "$4"; exit 1; }
}
# Mud on (3, 17), (5, 17), (7, 17) and (10, 17), a roof of mud on (10, 15); a seed on each
# soil cell. New seeds have 50 water; 5,000 s later they have 45.
cat >"$work/first.script" <<SCRIPT
$enter
tap-node TilesTab
tap-node TilesInventoryGrid/Slot0
tap-node TilesInventoryGrid/UseButton
tap 112 560
tap 176 560
tap 240 560
tap 336 560
tap 336 496
tap-node CancleFunctionContainer
tap-node PlantsTab
tap-node PlantsInventoryGrid/Slot0
tap-node PlantsInventoryGrid/UseButton
tap 112 560
tap 176 560
tap 240 560
tap 336 560
tap-node CancleFunctionContainer
tap-node PlantsInventoryGrid/CloseButton
key Escape
expect-node "Plant(10, 17)/WateringButton"
SCRIPT
run "$work/first.script" clear "$start" "$work/first.log"
later=$((start + 5000))

# The rain: the level draws "raining" as it opens.
cat >"$work/rain.script" <<SCRIPT
wait 2.5
tap-node StartButton
tap-node EnterButton
wait 5
dump-tree
wait 9
dump-tree
screenshot $shots/weather_rain.png
SCRIPT
run "$work/rain.script" raining "$later" "$work/rain.log"
grep -q 'WeatherSystem (WeatherSystem) {raining, next draw in' "$work/rain.log" ||
  { echo "no rain in force"; grep WeatherSystem "$work/rain.log"; exit 1; }
grep -qx 'raining' "$work/rain.log" || { echo "the change to rain is not logged"; exit 1; }
grep -q 'RainDropSplash' "$work/rain.log" || { echo "no splash on the tiles"; exit 1; }
# Each plant's water is 45 (less a few thousandths lost while the farm loads) plus 10 per drop
# that splashed by it, up to the full 100. The open-sky plants have had drops and no longer ask for water. Under the
# roof a drop splashes on the roof, far from the plant, and falls on through; it splashes on the
# soil again only if its streak fits wholly in the free cell between at some step, which few do.
awk '/^root \(/ { last = "" } { last = last $0 "\n" } END { printf "%s", last }' "$work/rain.log" \
  >"$work/last_dump.log"
for cell in '3, 17' '5, 17' '7, 17' '10, 17'; do
  lines=$(grep -F "Plant($cell) (PlantsAbstract)" "$work/rain.log") || { echo "no plant on ($cell)"; exit 1; }
  waters=$(sed -E 's/.*hydration ([0-9.]+).*/\1/' <<<"$lines" | tr '\n' ' ')
  echo "plant ($cell), after 3 and after 12 seconds of rain: $waters"
  for water in $waters; do
    awk -v w="$water" 'BEGIN { s = (w - 45) / 10; d = s - int(s + 0.5); exit !(w == 100 || (d < 0.01 && d > -0.01)) }' ||
      { echo "plant ($cell) has $water, not 45 plus steps of 10"; exit 1; }
  done
  [ "$cell" = '10, 17' ] && continue
  awk -v w="$(awk '{ print $NF }' <<<"$waters")" 'BEGIN { exit !(w > 50) }' ||
    { echo "no rain on plant ($cell)"; exit 1; }
  if grep -A3 -F "Plant($cell) (PlantsAbstract)" "$work/last_dump.log" | grep -q 'WateringButton'; then
    echo "plant ($cell) still asks for water"; exit 1
  fi
done
# The records were rewritten: the save holds the watered levels.
"$skyacre" --dump-save --data-dir "$work/data" >"$work/save.json"
grep -q '"hydration":45\.' "$work/save.json" && { echo "a record still holds the old water"; exit 1; }

# The thunderstorm and the wind on a level opened straight away, so that the weather starts on
# the first frame: the storm's first strike shows its bolt at once and flashes from 0.05 s to
# 0.15 s.
preview() {  # weather, script, log
  "$skyacre" --headless --no-guide --zoom 1 --level GameLevel/Levels/NatureField.tmj --script "$2" \
    --data-dir "$work/preview" --seed 5 --fake-clock "$later" --weather "$1" >"$3" ||
    { tail -20 "$3"; exit 1; }
}
printf 'frames 6\nexpect-node ScreenFlash\nexpect-node LightningBolt\nexpect-node RainDrop\nscreenshot %s\n' \
  "$shots/weather_storm.png" >"$work/storm.script"
preview thunderstorm "$work/storm.script" "$work/storm.log"
printf 'wait 4\nexpect-node windy_line_effect\nexpect-no-node RainDrop\nscreenshot %s\n' \
  "$shots/weather_wind.png" >"$work/wind.script"
preview windy "$work/wind.script" "$work/wind.log"
echo "weather scenario passed"
