#!/usr/bin/env python3
"""Writes the scroll-bar skins scroll_skin_0.svg (PNG 218, parts 15 wide) and scroll_skin_1.svg
(PNG 219, parts 16 wide).

Rows of a skin, each part frame W wide and frame k at x = k*W:
  0-15  up arrow, 14 frames: 0 normal, 1 pressed elsewhere, 2-12 fading to hover, 13 pressed
  16-31 down arrow, the same frames
  32-39 thumb, 10 frames: 0 normal, 1 pressed elsewhere, 2-9 fading to hover; rows 0-3 are
        the top cap, 4-7 the bottom cap, row 4 is also tiled along the middle
  40    track, 2 frames: 0 normal, 1 pressed
  41-48 the 8 x 8 thumb grip at x 0
Run it after changing a look; the SVG files it writes are committed with it.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


ARROW_NORMAL = ("#2b2b2b", "#8c8c8c")    # background, arrow
ARROW_ELSEWHERE = ("#262626", "#606060")
ARROW_HOVER = ("#444444", "#d8d8d8")
ARROW_PRESSED = ("#2d528e", "#ffffff")
THUMB_NORMAL, THUMB_ELSEWHERE, THUMB_HOVER = "#5a5a5a", "#4c4c4c", "#8e8e8e"
TRACK = ("#202020", "#303030")
GRIP = "#c8c8c8"


def arrow_frame(k):
    if k == 0:
        return ARROW_NORMAL
    if k == 1:
        return ARROW_ELSEWHERE
    if k == 13:
        return ARROW_PRESSED
    t = (k - 1) / 11.0
    return mix(ARROW_NORMAL[0], ARROW_HOVER[0], t), mix(ARROW_NORMAL[1], ARROW_HOVER[1], t)


def thumb_colour(k):
    if k == 0:
        return THUMB_NORMAL
    if k == 1:
        return THUMB_ELSEWHERE
    return mix(THUMB_NORMAL, THUMB_HOVER, (k - 1) / 8.0)


def skin(width, w):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="49" viewBox="0 0 %d 49">' % (width, width),
           '  <!-- Scroll-bar skin, parts %d pixels wide (see make_scroll_skins.py). -->' % w]
    cx = w / 2.0
    for k in range(14):
        x = k * w
        bg, fg = arrow_frame(k)
        for y0, up in ((0, True), (16, False)):
            out.append('  <rect x="%d" y="%d" width="%d" height="16" fill="%s" shape-rendering="crispEdges"/>' % (x, y0, w, bg))
            if up:
                pts = (x + cx - 4, y0 + 10), (x + cx + 4, y0 + 10), (x + cx, y0 + 5)
            else:
                pts = (x + cx - 4, y0 + 6), (x + cx + 4, y0 + 6), (x + cx, y0 + 11)
            out.append('  <polygon points="%s" fill="%s"/>' % (" ".join("%g,%g" % p for p in pts), fg))
    for k in range(10):
        x = k * w
        out.append('  <rect x="%d" y="32" width="%d" height="8" fill="%s" shape-rendering="crispEdges"/>' % (x, w, TRACK[0]))
        out.append('  <rect x="%g" y="32" width="%g" height="8" rx="3" fill="%s"/>' % (x + 2, w - 4, thumb_colour(k)))
    for k in range(2):
        x = k * w
        out.append('  <rect x="%d" y="40" width="%d" height="1" fill="%s" shape-rendering="crispEdges"/>' % (x, w, TRACK[k]))
        out.append('  <rect x="%g" y="40" width="1" height="1" fill="%s" shape-rendering="crispEdges"/>' % (x + w // 2, mix(TRACK[k], "#000000", 0.4)))
    for row in (1, 3, 5):
        out.append('  <rect x="1" y="%d" width="6" height="1" fill="%s" shape-rendering="crispEdges"/>' % (41 + row, GRIP))
    out.append('</svg>')
    return "\n".join(out) + "\n"


for name, width, w in (("scroll_skin_0.svg", 270, 15), ("scroll_skin_1.svg", 272, 16)):
    with open(os.path.join(HERE, name), "w") as f:
        f.write(skin(width, w))
