#!/usr/bin/env python3
"""Writes icon_strip.svg (PNG 270): forty 28 x 28 element-kind icons side by side.

Icon i sits at x = 28 i; the design page cuts each layer-tree item's icon by the x of its kind.
Every icon is a small rounded tile with a light glyph that suggests the kind. Run it after
changing a glyph; the SVG it writes is committed with it.
"""
import os

# index: (tile colour, glyph)
GLYPHS = {
    0: ("#5b6470", "cap"), 1: ("#3f6fa8", "needle"), 2: ("#8a4f9e", "band_round"), 3: ("#4f7f4f", "text"),
    4: ("#666666", "dot"), 5: ("#7a6a3a", "layer"), 6: ("#3f6fa8", "ticks_round"), 7: ("#8a4f9e", "band_round"),
    8: ("#3f6fa8", "numbers_round"), 9: ("#9e6a2a", "lamp"), 10: ("#666666", "group"), 11: ("#2a7a6a", "segments"),
    12: ("#3f6fa8", "marker"), 13: ("#3f6fa8", "ticks_line"), 14: ("#3f6fa8", "numbers_line"), 15: ("#8a4f9e", "band_line"),
    16: ("#a84a3f", "thermometer"), 17: ("#3f6fa8", "bar"), 18: ("#666666", "dot"), 19: ("#666666", "dot"),
    20: ("#666666", "dot"), 21: ("#666666", "dot"), 22: ("#5b6470", "knob"), 23: ("#5b6470", "knob_picture"),
    24: ("#9e6a2a", "switch"), 25: ("#9e6a2a", "states"), 26: ("#3f6fa8", "marker_round"), 27: ("#8a4f9e", "band_line"),
    28: ("#4f7f4f", "picture"), 29: ("#2a6a8a", "plot"), 30: ("#2a6a8a", "axis_x"), 31: ("#2a6a8a", "axis_y"),
    32: ("#2a6a8a", "legend"), 33: ("#2a6a8a", "curve"), 34: ("#7a6a3a", "frame"), 35: ("#3f6fa8", "ticks_round"),
    36: ("#3f6fa8", "numbers_round"), 37: ("#7a6a3a", "rotate"), 38: ("#2a7a6a", "clock"), 39: ("#a84a3f", "flask"),
}

INK = 'stroke="#f4f4f4" fill="none" stroke-width="1.6" stroke-linecap="round"'
FILL = 'fill="#f4f4f4"'

def glyph(kind):
    g = {
        "cap": f'<circle cx="14" cy="14" r="6" {FILL}/><circle cx="14" cy="14" r="2.5" fill="#5b6470"/>',
        "needle": f'<path d="M14 16 L21 7" {INK}/><circle cx="14" cy="16" r="2.5" {FILL}/>',
        "band_round": f'<path d="M6 19 A9 9 0 0 1 22 19" stroke="#f4f4f4" fill="none" stroke-width="3.5"/>',
        "text": f'<path d="M8 8 H20 M14 8 V21" {INK}/>',
        "dot": f'<circle cx="14" cy="14" r="3" {FILL}/>',
        "layer": f'<rect x="6" y="8" width="14" height="10" {INK}/><rect x="9" y="11" width="14" height="10" {INK}/>',
        "ticks_round": f'<path d="M6 18 L8 17 M8 11 L10 12 M14 7 V9 M20 11 L18 12 M22 18 L20 17" {INK}/>',
        "numbers_round": f'<path d="M6 18 A9 9 0 0 1 22 18" {INK} stroke-dasharray="1.5 3"/><path d="M12 15 L14 12 V19" {INK}/>',
        "lamp": f'<circle cx="14" cy="13" r="6" {FILL}/><path d="M11 21 H17" {INK}/>',
        "group": f'<rect x="7" y="7" width="14" height="14" rx="2" {INK} stroke-dasharray="2 2"/>',
        "segments": f'<path d="M9 7 H15 M9 7 V14 M15 7 V14 M9 14 H15 M9 14 V21 M15 14 V21 M9 21 H15" {INK}/><circle cx="19" cy="21" r="1" {FILL}/>',
        "marker": f'<path d="M8 9 L20 9 L14 19 Z" {FILL}/>',
        "ticks_line": f'<path d="M6 19 H22 M7 19 V13 M11 19 V16 M14 19 V13 M17 19 V16 M21 19 V13" {INK}/>',
        "numbers_line": f'<path d="M6 20 H22" {INK}/><path d="M8 16 L10 13 V17 M16 13 H20 L16 17 H20" {INK}/>',
        "band_line": f'<rect x="5" y="11" width="18" height="6" {FILL}/>',
        "thermometer": f'<path d="M14 6 V17" stroke="#f4f4f4" stroke-width="4" stroke-linecap="round"/><circle cx="14" cy="19" r="4" {FILL}/>',
        "bar": f'<rect x="6" y="15" width="16" height="5" {FILL}/><rect x="6" y="8" width="16" height="5" {INK}/>',
        "knob": f'<circle cx="14" cy="14" r="7" {INK}/><path d="M14 14 L14 8" {INK}/>',
        "knob_picture": f'<circle cx="14" cy="14" r="7" {FILL}/><path d="M14 14 L14 8" stroke="#5b6470" stroke-width="2"/>',
        "switch": f'<rect x="7" y="10" width="14" height="8" rx="4" {INK}/><circle cx="17" cy="14" r="2.5" {FILL}/>',
        "states": f'<rect x="5" y="9" width="8" height="10" {FILL}/><rect x="15" y="9" width="8" height="10" {INK}/>',
        "marker_round": f'<path d="M6 19 A9 9 0 0 1 22 19" {INK}/><path d="M18 6 L22 10 L17 12 Z" {FILL}/>',
        "picture": f'<rect x="6" y="8" width="16" height="12" {INK}/><path d="M7 19 L12 13 L16 17 L18 15 L21 19" {INK}/>',
        "plot": f'<path d="M6 6 V21 H22" {INK}/><path d="M8 18 L12 12 L16 15 L21 8" {INK}/>',
        "axis_x": f'<path d="M5 18 H23 M8 18 V21 M13 18 V21 M18 18 V21" {INK}/>',
        "axis_y": f'<path d="M10 5 V23 M7 8 H10 M7 13 H10 M7 18 H10" {INK}/>',
        "legend": f'<path d="M7 10 H11 M7 17 H11 M14 10 H21 M14 17 H21" {INK}/>',
        "curve": f'<path d="M5 18 C9 6 13 6 15 14 S20 20 23 9" {INK}/>',
        "frame": f'<circle cx="14" cy="14" r="8" stroke="#f4f4f4" fill="none" stroke-width="3"/>',
        "rotate": f'<path d="M20 10 A7 7 0 1 0 21 15" {INK}/><path d="M18 6 L21 10 L17 11" {INK}/>',
        "clock": f'<circle cx="14" cy="14" r="7" {INK}/><path d="M14 9 V14 L18 16" {INK}/>',
        "flask": f'<path d="M12 6 V12 L7 21 H21 L16 12 V6 M11 6 H17" {INK}/>',
    }
    return g[kind]

def main():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="1120" height="28" viewBox="0 0 1120 28">',
             '  <!-- Forty element-kind icons (generated by make_icon_strip.py). -->']
    for i in range(40):
        colour, kind = GLYPHS[i]
        parts.append(f'  <g transform="translate({28 * i} 0)"><rect x="1" y="1" width="26" height="26" rx="5" '
                     f'fill="{colour}"/>{glyph(kind)}</g>')
    parts.append('</svg>')
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "icon_strip.svg"), "w") as f:
        f.write("\n".join(parts) + "\n")

if __name__ == "__main__":
    main()
