# Shared by the end-to-end scripts (sourced): a private Xvfb (1280 x 1024), optionally with the
# openbox window manager, the designer's window, clicks, screenshots and pixel checks.
# The caller reads its arguments with take_args, then calls use_work.
export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY
xvfb=
wm=
app=
keep=0

# take_args DRAVIMONT SHOT_TOOL [--wm]: the programs (dravimont, shot_tool) and whether to run
# under openbox (under_wm, for start_display).
take_args() {
  dravimont=$(realpath "$1")
  shot_tool=$(realpath "$2")
  under_wm=
  [ "${3:-}" = --wm ] && under_wm=wm
}

# use_work NAME [SHOTS]: a temporary folder (work) for screenshots (in SHOTS, else work/shots) and
# logs, removed at exit unless a check failed; messages start with NAME.
use_work() {
  name=$1
  work=$(mktemp -d)
  shots=${2:-$work/shots}
  mkdir -p "$shots"
  trap cleanup EXIT
}
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  stop_display
  if [ "$keep" = 1 ]; then echo "$name: screenshots and files kept in $work" >&2; else rm -rf "$work"; fi
}
fail() {
  echo "$name: FAILED: $*" >&2
  keep=1
  shoot failure >/dev/null 2>&1
  [ -f "$work/app.log" ] && { echo "--- program output" >&2; tail -n 40 "$work/app.log" >&2; }
  exit 1
}
step() { echo "$name: $*"; }

# start_display [wm]: a new Xvfb as DISPLAY; with "wm", openbox runs on it and manages windows.
start_display() {
  mkfifo "$work/displayfd"
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/displayfd" 2>"$work/xvfb.log" &
  xvfb=$!
  read -r -t 30 number <"$work/displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$number"
  [ "${1:-}" = wm ] || return 0
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm=$!
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not start: $(cat "$work/wm.log")"
}

stop_display() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  wm=
  xvfb=
}

# find_window: waits for the designer's visible window; sets wid, wx, wy, WIDTH, HEIGHT.
find_window() {
  wid=$(timeout 30 xdotool search --sync --onlyvisible --class '^Dravimont$' | head -n 1) ||
    fail "no visible window of class Dravimont"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  wx=$X
  wy=$Y
}

# shoot NAME: a screenshot of the whole screen as $shots/NN-NAME.png; prints the xwd path.
shoot() {
  local name
  name=$(printf '%02d-%s' "$(($(ls "$shots" | wc -l) + 1))" "$1")
  xwd -root -silent -out "$work/$name.xwd" || return 1
  "$shot_tool" png "$work/$name.xwd" "$shots/$name.png" >/dev/null 2>&1
  echo "$work/$name.xwd"
}
click() {  # click X Y (window coordinates)
  xdotool mousemove "$((wx + $1))" "$((wy + $2))" click 1
  sleep 0.4
}
luma() {  # luma XWD X Y (window coordinates): 0-255
  local hex
  hex=$("$shot_tool" pixel "$1" "$((wx + $2))" "$((wy + $3))") || { echo 0; return; }
  echo $(((16#${hex:0:2} * 3 + 16#${hex:2:2} * 6 + 16#${hex:4:2}) / 10))
}
colours() {  # colours XWD X Y W H (window coordinates): distinct colours in the rectangle
  "$shot_tool" stats "$1" "$((wx + $2))" "$((wy + $3))" "$4" "$5" | awk '{print $2}'
}
# The page tabs: the selected one is dark. New at (420, 568), Design at (470, 570).
design_selected() { [ "$(luma "$1" 470 570)" -lt 110 ] && [ "$(luma "$1" 420 568)" -gt 150 ]; }

# wait_exit SECONDS: the designer ends within the time; its exit code in code.
wait_exit() {
  for _ in $(seq 1 $(($1 * 10))); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null && return 1
  wait "$app"
  code=$?
  app=
  return 0
}
