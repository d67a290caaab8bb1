#!/usr/bin/env bash
# End-to-end run of the designer as a user would drive it: on a private Xvfb (1280 x 1024), start
# dravimont, find its window by class, check size and position, see thumbnails in the gallery,
# open the design page, change the cap's radius and the frame's style on their pages and undo them,
# pick the needle's style in its page's popup and undo it, turn the tick marks' minor ticks on and
# undo it, drag the layer's rectangle in its page and undo it, type a label's text on its page and
# commit it with Enter, another with the keypad's Enter (each seen in the preview while the focus
# is still in the edit) and undo both, open the live view, add an element, undo it, type a
# read-out's digit count and undo it, save through the file chooser (before and after each change
# and its undo) and close with the close button.
#   designer_e2e.sh DRAVIMONT SHOT_TOOL [--wm]
# With --wm the walk runs under the openbox window manager.
# Screenshots (PNG) stay in $DV_E2E_SHOTS when it is set, else in the temporary folder, which is
# kept when a check fails.
set -uo pipefail
source "$(dirname "$0")/e2e_lib.sh"
take_args "$@"

use_work e2e "${DV_E2E_SHOTS:-}"

# --- the display
start_display $under_wm
# The undo (27 x 23 at 280, 565) and redo (26 x 23 at 307, 565) arrows are dark when enabled.
undo_enabled() { [ "$(luma "$1" 290 576)" -lt 110 ]; }
redo_enabled() { [ "$(luma "$1" 322 576)" -lt 110 ]; }
type_into() {  # type_into X Y TEXT [KEY]: replaces the text of the edit at X, Y and commits it with KEY (Return)
  click "$1" "$2"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$3"
  xdotool key "${4:-Return}"
  sleep 0.5
}

# save NAME: the save-as button, then the file chooser: the full path typed over the proposed name.
save() {
  local target="$work/$1"
  click 247 576
  local dialog
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Save As$' | head -n 1) ||
    fail "no save dialog after the save-as button"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
  sleep 0.5
  shoot "save-dialog-$1" >/dev/null
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$target"
  sleep 0.3
  xdotool key Return
  for _ in $(seq 1 50); do
    [ -s "$target" ] && break
    sleep 0.2
  done
  [ -s "$target" ] || fail "$1 was not written"
  check_document "$target"
  sleep 0.5
}

# saved_changed NAME WHAT / saved_as_before NAME WHAT: saves NAME.gauge and checks it differs from
# (or is the same as) the document saved before the first change.
saved_changed() {
  save "$1.gauge"
  cmp -s "$work/before-add.gauge" "$work/$1.gauge" && fail "$2 did not reach the document"
}
saved_as_before() {
  save "$1.gauge"
  cmp -s "$work/before-add.gauge" "$work/$1.gauge" || fail "$2"
}

# The document starts with its signature text and ends with the end mark (int32 1999) and the
# 16-byte seal: MD5 of the first bytes (at most 1024) before it, the key text and a NUL.
check_document() {
  local file=$1 size signature mark
  size=$(stat -c %s "$file")
  signature=$(head -c 49 "$file")
  [ "$signature" = "DRAVIMONT_DATA_HEADER_MARK_FOR_DIAL_DOCUMENTS_V01" ] || fail "$file does not start with the signature"
  [ "$(od -An -tx1 -j 49 -N 1 "$file" | tr -d ' ')" = "00" ] || fail "$file: the signature is not NUL-terminated"
  mark=$(od -An -tx1 -j $((size - 20)) -N 4 "$file" | tr -d ' ')
  [ "$mark" = "cf070000" ] || fail "$file does not end with the end mark (found $mark)"
  local body=$((size - 16)) prefix seal expected
  prefix=$((body < 1024 ? body : 1024))
  seal=$(tail -c 16 "$file" | od -An -tx1 | tr -d ' \n')
  expected=$({ head -c "$prefix" "$file"; printf '%s\0' "${DRAVIMONT_DIGEST_KEY:-Dravimont gauge document seal - keyed digest 01.}"; } |
    md5sum | cut -d' ' -f1)
  [ "$seal" = "$expected" ] || fail "$file: the seal does not match"
  step "$(basename "$file"): $size bytes, signature, end mark and seal as expected"
}

# --- start the designer
step "starting $dravimont"
(cd "$work" && HOME="$work" exec "$dravimont") >"$work/app.log" 2>&1 &
app=$!
find_window
step "window $wid at $wx,$wy size ${WIDTH}x$HEIGHT"
[ "$WIDTH" = 980 ] && [ "$HEIGHT" = 600 ] || fail "the window is ${WIDTH}x$HEIGHT, not 980x600"
[ "$wx" = 150 ] && [ "$wy" = 212 ] || fail "the window is at $wx,$wy, not centred at 150,212"

# --- the gallery: thumbnails appear in its list (the page area below the caption)
shown=0
for _ in $(seq 1 60); do
  s=$(shoot gallery)
  n=$(colours "$s" 1 26 978 400)
  if [ "${n:-0}" -gt 400 ]; then shown=1; break; fi
  sleep 0.5
done
[ "$shown" = 1 ] || fail "the gallery shows no thumbnails ($n colours in its list)"
step "gallery shows thumbnails ($n colours)"
# The tool bar may paint after the gallery's list: only an undo button that stays dark fails.
for _ in 1 2 3 4; do undo_enabled "$s" || break; sleep 0.5; s=$(shoot gallery); done
undo_enabled "$s" && fail "undo is enabled on the gallery page"

# --- the design page: the whole gauge in the lower preview on the right
click 490 578
s=$(shoot design)
design_selected "$s" || fail "the design tab did not take the click"
n=$(colours "$s" 784 361 185 185)
[ "${n:-0}" -gt 50 ] || fail "the design page's gauge preview is empty ($n colours)"
step "design page shows the gauge ($n colours in its preview)"
save before-add.gauge

# --- the cap's page: a typed radius changes the element and the part preview; undo gives back
# the document saved before
click 70 112
s=$(shoot cap-page)
n=$(colours "$s" 250 30 520 340)
[ "${n:-0}" -gt 30 ] || fail "selecting the cap shows no page ($n colours in the page area)"
probe() { "$shot_tool" pixel "$1" "$((wx + 901))" "$((wy + 193))"; }  # right of the cap in the part preview
before=$(probe "$s")
type_into 535 82 20
s=$(shoot cap-radius)
[ "$(probe "$s")" != "$before" ] || fail "the part preview did not change with the radius"
undo_enabled "$s" || fail "undo is not enabled after the radius change"
saved_changed after-radius "the radius change"
click 293 576
s=$(shoot cap-undone)
[ "$(probe "$s")" = "$before" ] || fail "undo did not give the part preview back"
saved_as_before after-radius-undo "after the undo the document differs from before the radius change"
step "cap page: radius typed, preview and document changed, undone to the same document"

# --- the background's page: a frame style picked in the style picker's popup reaches the element
# and the document; undo gives the document back
click 70 490
s=$(shoot background-page)
frame_probe() { "$shot_tool" pixel "$1" "$((wx + 805))" "$((wy + 130))"; }  # a corner of the part preview
before=$(frame_probe "$s")
click 365 80
# The popup of 39 styles in 7 columns (570 x 445) hangs centred above the picker's top, kept on
# the screen; the tenth style (a rectangle) is in its second row, third column.
popup_top=$((wy + 57 + 7 - 445))
[ "$popup_top" -lt 0 ] && popup_top=0
xdotool mousemove "$((wx + 365 - 285 + 206))" "$((popup_top + 115))" click 1
sleep 0.5
s=$(shoot background-style)
[ "$(frame_probe "$s")" != "$before" ] || fail "the part preview did not change with the frame style"
saved_changed after-style "the frame style"
click 293 576
s=$(shoot background-undone)
[ "$(frame_probe "$s")" = "$before" ] || fail "undo did not give the frame's preview back"
saved_as_before after-style-undo "after the undo the document differs from before the style"
step "background page: a frame style picked in the popup changed preview and document, undone to the same document"

# --- the needle's page: a style picked in the picker's popup is one undo step
click 70 152
s=$(shoot needle-page)
n=$(colours "$s" 250 30 520 340)
[ "${n:-0}" -gt 30 ] || fail "selecting the needle shows no page ($n colours in the page area)"
click 364 81
# The popup opens above the picker; its second row's first option is white at its top-left.
for _ in $(seq 1 20); do
  s=$(shoot needle-styles)
  [ "$(luma "$s" 225 -82)" -gt 200 ] && break
  sleep 0.3
done
[ "$(luma "$s" 225 -82)" -gt 200 ] || fail "the needle's style popup did not open"
click 248 -59
for _ in $(seq 1 20); do
  s=$(shoot needle-style)
  undo_enabled "$s" && break
  sleep 0.3
done
undo_enabled "$s" || fail "undo is not enabled after picking a needle style"
saved_changed after-needle-style "the picked style"
click 293 576
s=$(shoot needle-undone)
undo_enabled "$s" && fail "undo is still enabled after undoing the style"
saved_as_before after-needle-style-undo "after the undo the document differs from before the style"
step "needle page: style picked in the popup, document changed, undone to the same document"

# --- the circular tick marks' page (the major ticks, eighth row of the tree): turning minor
# ticks on shows the minor-count edit; undo hides it again
click 70 406
s=$(shoot tick-page)
n=$(colours "$s" 250 30 520 340)
[ "${n:-0}" -gt 30 ] || fail "selecting the tick marks shows no page ($n colours in the page area)"
[ "$(luma "$s" 536 151)" -lt 110 ] || fail "the minor-count edit shows while minor ticks are off"
click 345 150
s=$(shoot tick-minor-on)
[ "$(luma "$s" 536 151)" -gt 200 ] || fail "turning minor ticks on does not show the minor-count edit"
undo_enabled "$s" || fail "undo is not enabled after turning minor ticks on"
click 293 576
s=$(shoot tick-minor-undone)
[ "$(luma "$s" 536 151)" -lt 110 ] || fail "undo does not hide the minor-count edit again"
step "tick-mark page: minor ticks on shows their count, undo hides it"

# --- the layer's page (first row of the tree): dragging the layer's rectangle in the position
# editor moves the gauge in the previews and the document; one undo step gives both back
click 70 66
s=$(shoot layer-page)
# The editor (258-557, 58-216) shows the gauge box (342-469) nearly filled by the layer.
layer_left() { "$shot_tool" pixel "$1" "$((wx + 352))" "$((wy + 136))"; }  # inside the layer's left edge
[ "$(layer_left "$s")" = 66A4FF ] || fail "selecting the layer does not show its rectangle in the position editor"
preview_line() {  # pixels across the design preview's middle
  local x line=
  for x in $(seq 790 10 960); do line="$line$("$shot_tool" pixel "$1" "$((wx + x))" "$((wy + 453))")"; done
  echo "$line"
}
before=$(preview_line "$s")
xdotool mousemove "$((wx + 406))" "$((wy + 136))" mousedown 1 sleep 0.2
for dx in 6 12 18 24 30; do xdotool mousemove "$((wx + 406 + dx))" "$((wy + 136 + dx / 3))" sleep 0.1; done
xdotool mouseup 1
sleep 0.5
s=$(shoot layer-dragged)
[ "$(layer_left "$s")" = FFFFFF ] || fail "the layer's rectangle did not move with the drag"
[ "$(preview_line "$s")" != "$before" ] || fail "the design preview did not follow the dragged layer"
undo_enabled "$s" || fail "undo is not enabled after dragging the layer"
saved_changed after-layer-drag "the dragged layer"
click 293 576
s=$(shoot layer-undone)
[ "$(layer_left "$s")" = 66A4FF ] || fail "undo did not put the layer's rectangle back"
[ "$(preview_line "$s")" = "$before" ] || fail "undo did not give the design preview back"
undo_enabled "$s" && fail "the drag took more than one undo step"
saved_as_before after-layer-drag-undo "after one undo the document differs from before the drag"
step "layer page: the rectangle dragged in the position editor moved previews and document, one undo step gave both back"

# --- the label's page (Label1, the fourth row of the tree): a text typed into its Text edit is
# committed by Enter, then by the keypad's Enter, each seen in the part preview while the focus is
# still in the edit; two undo steps give the preview back
click 70 190
s=$(shoot label-page)
n=$(colours "$s" 250 30 520 340)
[ "${n:-0}" -gt 30 ] || fail "selecting the label shows no page ($n colours in the page area)"
label_probe() {  # the label's line in the part preview, in four strips
  local x
  for x in 797 837 877 917; do "$shot_tool" stats "$1" "$((wx + x))" "$((wy + 150))" 40 20; done
}
# wait_label_change FROM NAME: shoots NAME until the probe differs from FROM (at most about 2 s).
wait_label_change() {
  for _ in $(seq 1 8); do
    s=$(shoot "$2")
    [ "$(label_probe "$s")" != "$1" ] && return 0
    sleep 0.25
  done
  return 1
}
before=$(label_probe "$s")
type_into 535 95 "Return pressed"
wait_label_change "$before" label-return || fail "Enter in the label's Text edit did not commit the text"
after_return=$(label_probe "$s")
undo_enabled "$s" || fail "undo is not enabled after the label's text"
type_into 535 95 Keypad KP_Enter
wait_label_change "$after_return" label-keypad || fail "the keypad's Enter in the label's Text edit did not commit the text"
click 293 576
s=$(shoot label-undone-once)
[ "$(label_probe "$s")" = "$after_return" ] || fail "one undo did not give back the label's first text"
undo_enabled "$s" || fail "undo is not enabled after undoing the second text"
click 293 576
s=$(shoot label-undone)
[ "$(label_probe "$s")" = "$before" ] || fail "undo did not give the label's preview back"
undo_enabled "$s" && fail "undo is still enabled after undoing both texts"
step "label page: texts committed by Enter and the keypad's Enter showed in the preview at once, two undo steps gave it back"

# --- the live view: the gauge runs in the middle of the page
click 558 578
sleep 1
s=$(shoot live-view)
n=$(colours "$s" 340 120 300 240)
[ "${n:-0}" -gt 50 ] || fail "the live view shows no gauge ($n colours)"
step "live view shows the gauge ($n colours)"

# --- add an element with the new-element window, then undo it
click 490 578
# The add button at the top left of the design page, then OK in the new-element window's strip.
click 24 39
sleep 1
shoot new-element >/dev/null
click 922 542
sleep 1
s=$(shoot added)
undo_enabled "$s" || fail "undo is not enabled after adding an element"
save after-add.gauge
[ "$(stat -c %s "$work/after-add.gauge")" -gt "$(stat -c %s "$work/before-add.gauge")" ] ||
  fail "the document did not grow when an element was added"
click 293 576
s=$(shoot undone)
undo_enabled "$s" && fail "undo is still enabled after undoing the only edit"
redo_enabled "$s" || fail "redo is not enabled after the undo"
saved_as_before after-undo "after the undo the document differs from before the add"
step "element added and undone; the saved documents show both"

# --- the numeric read-out's page: the compass template with a read-out (the third compass in the
# gallery), its read-out selected in the tree; a typed digit count redraws the read-out in the part
# preview, and undo gives the preview back
click 420 568
click 482 382
click 490 578
sleep 1
click 70 112
s=$(shoot led-page)
n=$(colours "$s" 250 30 520 340)
[ "${n:-0}" -gt 30 ] || fail "selecting the numeric read-out shows no page ($n colours in the page area)"
# The read-out in the part preview: its distinct, dark and bright pixel counts.
led_probe() { "$shot_tool" stats "$1" "$((wx + 850))" "$((wy + 195))" 57 22; }
before=$(led_probe "$s")
type_into 364 115 6
s=$(shoot led-digits)
[ "$(led_probe "$s")" != "$before" ] || fail "the read-out in the part preview did not change with the digit count ($before)"
undo_enabled "$s" || fail "undo is not enabled after the digit count"
click 293 576
s=$(shoot led-undone)
[ "$(led_probe "$s")" = "$before" ] || fail "undo did not give the read-out's preview back"
step "numeric read-out page: digit count typed, preview changed, undone"

# about_place: the About box's client area on the screen as ax, ay (xwininfo, which counts a
# window manager's frame right).
about_place() {
  local info
  info=$(xwininfo -id "$about")
  ax=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  ay=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
}
# --- the About box (the help button at the bottom right): found by its title; under a window
# manager it has the desktop's frame and moves with it. OK (355, 192 in it) closes it wherever it is.
click 960 577
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^About Dravimont - ' | head -n 1) ||
  fail "no About box with its title after the help button"
sleep 0.5
about_place
if [ -n "$under_wm" ]; then
  xdotool mousemove "$((ax + 100))" "$((ay - 8))" mousedown 1 sleep 0.2 mousemove "$((ax + 50))" "$((ay - 40))" \
    sleep 0.2 mousemove "$((ax))" "$((ay - 88))" sleep 0.2 mouseup 1
  sleep 0.5
  from="$ax,$ay"
  about_place
  [ "$ax,$ay" = "$((${from%,*} - 100)),$((${from#*,} - 80))" ] || fail "the About box did not move with its title bar (from $from to $ax,$ay)"
fi
shoot about >/dev/null
xdotool mousemove "$((ax + 355))" "$((ay + 192))" click 1
for _ in $(seq 1 30); do
  xdotool search --onlyvisible --name '^About Dravimont - ' >/dev/null 2>&1 || break
  sleep 0.2
done
xdotool search --onlyvisible --name '^About Dravimont - ' >/dev/null 2>&1 && fail "OK did not close the About box"
step "About box shown with its title${under_wm:+, moved} and closed with OK"

# --- close with the close button: the process ends with 0 within a few seconds
click 969 12
wait_exit 5 || fail "the designer did not end within 5 s of the close button"
[ "$code" = 0 ] || fail "the designer ended with code $code"
step "closed with exit code 0"
exit 0
