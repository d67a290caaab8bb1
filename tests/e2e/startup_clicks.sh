#!/usr/bin/env bash
# Start-up under a window manager, many times: on a private Xvfb with openbox, start the designer,
# click the Design tab as soon as the window shows, check that the page changed, and close it with
# its close button (exit code 0, so no leak under the sanitizers). Any launch whose window ignores
# the click fails the test.
#   startup_clicks.sh DRAVIMONT SHOT_TOOL [LAUNCHES]
set -uo pipefail
dravimont=$(realpath "$1")
shot_tool=$(realpath "$2")
launches=${3:-20}
source "$(dirname "$0")/e2e_lib.sh"
# GTK's settings as on a desktop (dconf, reached through D-Bus): a leak of the libraries there
# must not fail the sanitizer build's exit code, a leak of ours must.
unset GSETTINGS_BACKEND

use_work startup

start_display wm
for run in $(seq 1 "$launches"); do
  # The pointer waits away from where the window opens, as a user's would.
  xdotool mousemove 5 5
  (cd "$work" && HOME="$work" exec "$dravimont") >"$work/app.log" 2>&1 &
  app=$!
  find_window
  xdotool mousemove "$((wx + 490))" "$((wy + 578))" click 1
  changed=0
  for _ in $(seq 1 50); do
    s=$(shoot "run$run") || fail "no screenshot"
    if design_selected "$s"; then changed=1; break; fi
    rm -f "$s" "$shots"/*"run$run.png"
    sleep 0.2
  done
  [ "$changed" = 1 ] || fail "launch $run: the window ignored the click on the Design tab"
  click 969 12
  wait_exit 15 || fail "launch $run: the designer did not end within 15 s of the close button"
  [ "$code" = 0 ] || fail "launch $run: the designer ended with code $code"
  rm -f "$work"/*.xwd "$shots"/*
  step "launch $run took the click and closed"
done
step "$launches of $launches launches took the click"
