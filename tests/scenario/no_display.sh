#!/usr/bin/env bash
# Without a display and without --headless, the game says so in one line and exits with 1.
set -uo pipefail
skyacre=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$skyacre" --data-dir "$work" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "exit status $status"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "more than one line:"; echo "$out"; exit 1; }
printf '%s\n' "$out" | grep -q 'no display' || { echo "unexpected: $out"; exit 1; }
