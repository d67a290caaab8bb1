#!/usr/bin/env bash
# The designer's popups moved by a press in their body: on a private Xvfb (1280 x 1024), open the
# design page, select the cap and open its border's colour popup, its style picker and its mask
# panel. On each, a click where nothing else takes it leaves the popup where it is, and a drag from
# there moves it by exactly the pointer's motion.
#   popup_moves.sh DRAVIMONT SHOT_TOOL [--wm]
# With --wm the designer runs under the openbox window manager.
set -uo pipefail
source "$(dirname "$0")/e2e_lib.sh"
take_args "$@"

use_work popup-moves "${DV_E2E_SHOTS:-}"
start_display $under_wm

# popup_at W H: waits for the designer's visible popup of that size; its place in px, py.
popup_at() {
  local w
  for _ in $(seq 1 50); do
    for w in $(xdotool search --onlyvisible --class '^Afx:' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]; then
        popup=$w
        px=$X
        py=$Y
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}
place_of() {  # place_of WINDOW: X,Y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X,$Y"
}

# moves NAME RX RY DX DY: a click at (RX, RY) in the popup leaves it in place; a drag from there
# by (DX, DY) moves it by as much; a click after the drag leaves it again.
moves() {
  local what=$1 rx=$2 ry=$3 dx=$4 dy=$5 from at x y i
  from="$px,$py"
  x=$((px + rx))
  y=$((py + ry))
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
  shoot "${what// /-}-clicked" >/dev/null
  at=$(place_of "$popup")
  [ "$at" = "$from" ] || fail "a click on the $what moved it from $from to $at"
  xdotool mousemove "$x" "$y" mousedown 1 sleep 0.2
  for i in 1 2 3 4; do
    xdotool mousemove "$((x + dx * i / 4))" "$((y + dy * i / 4))" sleep 0.1
  done
  xdotool mouseup 1
  sleep 0.5
  shoot "${what// /-}-dragged" >/dev/null
  at=$(place_of "$popup")
  [ "$at" = "$((px + dx)),$((py + dy))" ] ||
    fail "a drag by $dx,$dy on the $what moved it from $from to $at"
  xdotool mousemove "$((x + dx))" "$((y + dy))" click 1
  sleep 0.5
  [ "$(place_of "$popup")" = "$at" ] || fail "a click on the dragged $what moved it from $at to $(place_of "$popup")"
  px=$((px + dx))
  py=$((py + dy))
  step "$what: a click left it at $from, a drag by $dx,$dy took it to $at"
}

step "starting $dravimont${under_wm:+ under openbox}"
(cd "$work" && HOME="$work" exec "$dravimont") >"$work/app.log" 2>&1 &
app=$!
find_window

# --- the design page (Design tab), then the cap (second row of the tree)
selected=0
for _ in $(seq 1 20); do
  click 490 578
  s=$(shoot design)
  if design_selected "$s"; then selected=1; break; fi
  sleep 0.5
done
[ "$selected" = 1 ] || fail "the design tab did not take the click"
click 70 112
sleep 0.5
shoot cap-page >/dev/null

# --- the border's colour popup (427 x 207): dragged below its sliders, closed with Cancel
click 349 152
popup_at 427 207 || fail "the border's colour button opened no colour popup"
moves "colour popup" 200 150 70 90
xdotool mousemove "$((px + 306))" "$((py + 174))" click 1
sleep 0.5

# --- the cap's style picker (339 x 376): dragged in its margin below the last row, closed by a
# click on the page
click 364 81
popup_at 339 376 || fail "the cap's style picker opened no popup"
moves "style picker" 326 360 40 60
click 700 560
sleep 0.5

# --- the mask panel (489 x 318, the mask turned on first): dragged by its title
click 343 356
click 432 355
popup_at 489 318 || fail "the mask's settings button opened no panel"
moves "mask panel" 100 12 -80 -66

click 969 12
wait_exit 15 || fail "the designer did not end within 15 s of the close button"
[ "$code" = 0 ] || fail "the designer ended with code $code"
step "closed with exit code 0"
exit 0
