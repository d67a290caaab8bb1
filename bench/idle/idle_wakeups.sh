#!/usr/bin/env bash
# Wake-ups of the designer at rest: starts it on a private Xvfb, lets each page settle and counts
# the context switches of all its threads over a quiet interval, as wake-ups per second.
#   idle_wakeups.sh DRAVIMONT [DISPLAY_NUMBER] [SECONDS]
# Without a display number Xvfb takes the first free one.
# Pages: the gallery, the design page, the live view playing (its simulation timer) and paused. Prints one line per page and,
# with DV_BENCH_SUMMARY set, appends them to that file. DV_IDLE_THREADS=1 adds each thread's count.
set -uo pipefail
dravimont=$(realpath "$1")
display=${2:-}
seconds=${3:-10}
export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY

work=$(mktemp -d)
xvfb=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "idle_wakeups: $*" >&2; exit 1; }

mkfifo "$work/displayfd"
if [ -n "$display" ]; then
  Xvfb ":$display" -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/displayfd" 2>"$work/xvfb.log" &
else
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/displayfd" 2>"$work/xvfb.log" &
fi
xvfb=$!
read -r -t 30 number <"$work/displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$number"

(cd "$work" && HOME="$work" exec "$dravimont") >"$work/app.log" 2>&1 &
app=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --class '^Dravimont$' | head -n 1) ||
  fail "no window of class Dravimont"
eval "$(xdotool getwindowgeometry --shell "$wid")"
click() {  # click X Y (window coordinates), then park the pointer outside the window
  xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1
  sleep 0.3
  xdotool mousemove 5 5
}

# switches: every thread's voluntary and involuntary context switches, one line per thread.
switches() {
  for t in /proc/"$app"/task/*; do
    awk -v tid="${t##*/}" -v name="$(cat "$t/comm" 2>/dev/null)" \
      '/ctxt_switches/ {n += $2} END {print tid, name, n}' "$t/status" 2>/dev/null
  done
}
# measure PAGE: settles, then counts over the interval.
measure() {
  sleep 5
  switches >"$work/before"
  sleep "$seconds"
  switches >"$work/after"
  local total
  total=$(awk 'NR == FNR {b[$1] = $3; next} {d = $3 - b[$1]; s += d} END {print s + 0}' "$work/before" "$work/after")
  local line
  line=$(awk -v p="$1" -v t="$total" -v s="$seconds" \
    'BEGIN {printf "idle/%-28s %6d switches in %d s = %7.1f wake-ups/s\n", p, t, s, t / s}')
  echo "$line"
  [ -n "${DV_BENCH_SUMMARY:-}" ] && echo "$line" >>"$DV_BENCH_SUMMARY"
  if [ "${DV_IDLE_THREADS:-0}" = 1 ]; then
    awk 'NR == FNR {b[$1] = $3; next} {d = $3 - ($1 in b ? b[$1] : 0); if (d) printf "  %s %s %d\n", $1, $2, d}' \
      "$work/before" "$work/after"
  fi
}

xdotool mousemove 5 5
sleep 10  # the gallery's thumbnail pass
measure gallery
click 490 578  # the design page tab
measure design_page
click 558 578  # the live view tab
measure live_view_playing
click 28 541  # its play button: pauses the simulation
measure live_view_paused
