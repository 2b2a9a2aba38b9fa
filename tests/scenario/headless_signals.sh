#!/usr/bin/env bash
# Headless, SIGTERM and SIGINT end the game as closing the window does: the run stops at once,
# its screenshot is written, and it exits with status 0.
set -uo pipefail
# With job control the game starts with the signals' default handling: a shell without it has its
# background jobs ignore SIGINT, which the game rightly keeps ignoring.
set -m
skyacre=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A run far longer than any test: it ends only by the signal.
printf 'frames 1\nscreenshot %s\nwait 1000000\n' "$work/started.png" >"$work/long.script"
for signal in TERM INT; do
  rm -f "$work/started.png" "$work/last.png"
  "$skyacre" --headless --no-guide --script "$work/long.script" --screenshot "$work/last.png" \
    --data-dir "$work/data" --seed 1 --fake-clock 1780315200 >/dev/null 2>&1 &
  game=$!
  # The first screenshot says the game runs, its signal handlers set.
  while [ ! -s "$work/started.png" ] && kill -0 "$game" 2>/dev/null; do sleep 0.05; done
  kill -s "$signal" "$game"
  wait "$game"
  status=$?
  [ "$status" -eq 0 ] || { echo "SIG$signal: exit status $status"; exit 1; }
  [ -s "$work/last.png" ] || { echo "SIG$signal: no screenshot at the end"; exit 1; }
done
