#!/usr/bin/env python3
"""Writes the knob rotary strips knob_strip_00.svg ... knob_strip_15.svg (PNG 145-160).

A strip is a row of square frames inside a one-pixel grid: for a strip h pixels high,
frame i covers (1 + i*(h-1), 1, h-2, h-2). Frame 0 shows the grip at dial angle 270 (pointing
right); each next frame turns it back by 360/FRAMES degrees (dial angles grow clockwise).
The knob is drawn once in <defs>; every frame reuses it, so the files stay small.
Run it after changing a look; the SVG files it writes are committed with it.
"""
import math
import os

FRAMES = 72          # 5 degrees per frame; 270 is a whole number of steps
HEIGHT = 233         # frames of 231 x 231 pixels: the knob templates draw them at that size at 400 x 400
CELL = HEIGHT - 2
PITCH = HEIGHT - 1
WIDTH = 1 + FRAMES * PITCH
C = CELL / 2.0

# A knob (with its shadow) stays inside 0.8 of the half frame: a picture knob drawn at size s sits
# inside a tick ring that starts at 0.8 s. Body scales follow the image knob's hit squares (0.37,
# 0.4 and 0.5 of the layer's half side), so the wide skirts of 7-10 are the largest.
# name, body scale (of the half frame), light, mid, dark body colours, face colours or None,
# knurl tooth count (0 = smooth), pointer kind, pointer colour, ring colour or None
LOOKS = [
    ("black plastic, white line",   0.62, "#6a6a6e", "#2a2a2d", "#050506", None,                        24, "line", "#ffffff", None),
    ("aluminium, black line",       0.62, "#fbfbfc", "#b7b9bd", "#6e7176", ("#f4f5f6", "#a4a7ab"),     0,  "line", "#111111", None),
    ("red cap, white dot",          0.62, "#ff8a80", "#d01c12", "#6e0803", None,                        0,  "dot",  "#ffffff", None),
    ("large chrome, fluted",        0.67, "#ffffff", "#c3c6cb", "#5c5f64", ("#eef0f2", "#8d9096"),     30, "notch", "#2b2d30", None),
    ("large black, orange ring",    0.67, "#5a5a5e", "#222225", "#000000", ("#3c3c40", "#101012"),     0,  "line", "#ff8c1a", "#ff8c1a"),
    ("blue, white dot",             0.62, "#9cc8ff", "#2468c8", "#0b2a5a", None,                        16, "dot",  "#ffffff", None),
    ("brass, dark line",            0.62, "#fff1b8", "#c99a2e", "#6b4a0c", ("#f6df93", "#a87b1c"),     0,  "line", "#3a2600", None),
    ("dark skirt with scale",       0.72, "#707074", "#38383c", "#0e0e10", ("#5a5a5e", "#1c1c1f"),     0,  "bar",  "#f0f0f0", "#c8c8c8"),
    ("silver skirt, red line",      0.72, "#ffffff", "#c6c8cc", "#6a6d72", ("#f0f1f3", "#9a9da2"),     40, "line", "#e01010", None),
    ("black pointer knob",          0.72, "#505054", "#1e1e21", "#000000", None,                        0,  "chicken", "#e8e8e8", None),
    ("green, white line",           0.72, "#9ff0a8", "#2e9a3a", "#0d3d13", None,                        20, "line", "#ffffff", None),
    ("yellow, black dot",           0.62, "#fff7a8", "#f0c810", "#806400", None,                        0,  "dot",  "#1a1a1a", None),
    ("white, grey line",            0.62, "#ffffff", "#e6e6e8", "#9a9ca0", ("#ffffff", "#d0d1d4"),     0,  "line", "#55575b", None),
    ("orange, white notch",         0.62, "#ffc899", "#f07010", "#7a3000", None,                        12, "notch", "#ffffff", None),
    ("brown bakelite, cream line",  0.62, "#a0704a", "#5a3218", "#241006", ("#7d5232", "#3e200c"),     0,  "line", "#f3e6c8", None),
    ("gunmetal, cyan line",         0.62, "#8c98a4", "#4a545e", "#1a2026", ("#6e7a86", "#2c343c"),     36, "line", "#40e0ff", "#40e0ff"),
]


def knurl_path(r_out, r_in, teeth):
    pts = []
    for k in range(teeth):
        a0 = 2 * math.pi * k / teeth
        a1 = 2 * math.pi * (k + 0.5) / teeth
        for a, r in ((a0, r_out), (a1, r_out), (a1, r_in), (a0 + 2 * math.pi / teeth, r_in)):
            pts.append("%.2f %.2f" % (r * math.sin(a), -r * math.cos(a)))
    return "M " + " L ".join(pts) + " Z"


def pointer(kind, colour, r):
    """The grip, drawn pointing up (towards -y); r is the body radius."""
    if kind == "line":
        w = max(1.6, 0.09 * r)
        return '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>' % (
            -w / 2, -0.92 * r, w, 0.5 * r, w / 2, colour)
    if kind == "dot":
        return '<circle cx="0" cy="%.2f" r="%.2f" fill="%s"/>' % (-0.68 * r, 0.11 * r, colour)
    if kind == "notch":
        w = 0.12 * r
        return ('<path d="M %.2f %.2f L %.2f %.2f L %.2f %.2f Z" fill="%s"/>' %
                (-w, -r * 0.98, w, -r * 0.98, 0, -r * 0.66, colour))
    if kind == "bar":
        w = 0.16 * r
        return ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s" '
                'stroke="#000000" stroke-opacity="0.4" stroke-width="0.6"/>' % (-w / 2, -0.95 * r, w, 0.7 * r, w / 3, colour))
    if kind == "chicken":
        # a long tapered grip across the knob with a white mark at its tip
        return ('<path d="M %.2f %.2f L %.2f %.2f L %.2f %.2f L %.2f %.2f Z" fill="#2a2a2e" '
                'stroke="#000000" stroke-width="0.8"/>'
                '<path d="M 0 %.2f L %.2f %.2f L %.2f %.2f Z" fill="%s"/>' % (
                    -0.16 * r, -0.98 * r, 0.16 * r, -0.98 * r, 0.3 * r, 0.7 * r, -0.3 * r, 0.7 * r,
                    -0.96 * r, 0.08 * r, -0.6 * r, -0.08 * r, -0.6 * r, colour))
    raise ValueError(kind)


def strip(index, look):
    (name, scale, light, mid, dark, face, teeth, kind, pcolour, ring) = look
    r = scale * C
    out = []
    out.append('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               'width="%d" height="%d" viewBox="0 0 %d %d">' % (WIDTH, HEIGHT, WIDTH, HEIGHT))
    out.append('  <!-- Knob rotary strip %d (%s): %d frames of %d x %d in a one-pixel grid; '
               'written by make_knob_strips.py. -->' % (index, name, FRAMES, CELL, CELL))
    out.append('  <defs>')
    out.append('    <radialGradient id="body" cx="0.38" cy="0.32" r="0.75">'
               '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
               '<stop offset="1" stop-color="%s"/></radialGradient>' % (light, mid, dark))
    if face:
        out.append('    <linearGradient id="face" x1="0" y1="0" x2="1" y2="1">'
                   '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % face)
    out.append('    <radialGradient id="gloss" cx="0.4" cy="0.3" r="0.55">'
               '<stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>'
               '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    # still parts: shadow and body; the lighting does not turn with the knob
    out.append('    <g id="still">')
    out.append('      <circle cx="%.2f" cy="%.2f" r="%.2f" fill="#000000" opacity="0.28"/>' % (0.04 * r, 0.07 * r, r))
    out.append('      <circle r="%.2f" fill="url(#body)" stroke="%s" stroke-width="0.8"/>' % (r, dark))
    if ring:
        out.append('      <circle r="%.2f" fill="none" stroke="%s" stroke-width="%.2f" opacity="0.85"/>' % (0.9 * r, ring, 0.05 * r))
    if face:
        out.append('      <circle r="%.2f" fill="url(#face)" stroke="%s" stroke-width="0.6"/>' % (0.72 * r, dark))
    out.append('    </g>')
    # turning parts: knurl and grip, drawn pointing up
    out.append('    <g id="turn">')
    if teeth:
        out.append('      <path d="%s" fill="%s" opacity="0.55"/>' % (knurl_path(r * 0.99, r * 0.9, teeth), dark))
    if kind == "bar" and ring:
        for k in range(12):
            out.append('      <rect x="-0.5" y="%.2f" width="1" height="%.2f" fill="%s" transform="rotate(%d)"/>' % (
                -0.97 * r, 0.12 * r, ring, k * 30))
    out.append('      ' + pointer(kind, pcolour, r))
    out.append('    </g>')
    out.append('    <circle id="shine" r="%.2f" fill="url(#gloss)"/>' % (0.95 * r))
    out.append('  </defs>')
    step = 360.0 / FRAMES
    for i in range(FRAMES):
        x = 1 + i * PITCH + C
        # up (dial 180) turned a quarter clockwise points right (dial 270); frame i turns back i steps
        out.append('  <g transform="translate(%.1f %.1f)"><use xlink:href="#still"/>'
                   '<use xlink:href="#turn" transform="rotate(%g)"/><use xlink:href="#shine"/></g>' % (
                       x, 1 + C, 90 - i * step))
    out.append('</svg>')
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for i, look in enumerate(LOOKS):
        with open(os.path.join(here, "knob_strip_%02d.svg" % i), "w") as f:
            f.write(strip(i, look))
    print("PNG id width height file lines:")
    for i in range(len(LOOKS)):
        print("PNG %d %d %d png/knob_strip_%02d.svg" % (145 + i, WIDTH, HEIGHT, i))


if __name__ == "__main__":
    main()
