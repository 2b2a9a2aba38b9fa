#!/usr/bin/env bash
# Dragging the music slider to 0 writes Music=0 under [Audio] at once, before Apply.
set -euo pipefail
skyacre=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$skyacre" --headless --no-guide --zoom 1 --script "$here/settings_slider.script" --data-dir "$work" --seed 1 \
  --fake-clock 1780315200
cfg="$work/audio_settings.cfg"
awk '/^\[/{s=$0} s=="[Audio]" && /^Music *= *0(\.0*)? *$/{found=1} END{exit !found}' "$cfg" || {
  echo "Music is not 0 under [Audio]:"; cat "$cfg"; exit 1; }
awk '/^\[/{s=$0} s=="[Audio]" && /^SoundFX *= *1(\.0*)? *$/{found=1} END{exit !found}' "$cfg" || {
  echo "SoundFX changed:"; cat "$cfg"; exit 1; }
