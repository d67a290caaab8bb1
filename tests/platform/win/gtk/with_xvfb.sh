#!/usr/bin/env bash
# Runs a command on the current display, or on a private Xvfb started for it (and stopped after)
# when no display is set.
set -uo pipefail
# The accessibility bridge needs a session bus the test machines do not have.
export NO_AT_BRIDGE=1
# GTK's settings stay in memory (the file chooser writes some; no settings service runs here).
export GSETTINGS_BACKEND=memory
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
dir=$(mktemp -d)
mkfifo "$dir/displayfd"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$dir/displayfd" 2>"$dir/log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
if ! read -r -t 30 number <"$dir/displayfd"; then
  echo "with_xvfb: Xvfb did not start" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
"$@"
