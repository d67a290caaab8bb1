#!/usr/bin/env python3
"""Writes the skins of the catalogue's windows:
  variant_strip_skin.svg  PNG 211, 264 x 97: x 0-104 left arrow and 104-208 right arrow, four
                          26-wide frames each (0 disabled, 1 at rest, 2 under the pointer,
                          3 pressed); 208 left end cap, 214 right end cap (6 wide); 220 background
                          left piece (10); 230 middle tile (24); 254 background right piece (10)
  thumbnail_waiting.svg   PNG 212, 80 x 80: the picture shown until a thumbnail arrives
  list_frame.svg          PNG 214, 140 x 140: frame around a list thumbnail
  list_frame_selected.svg PNG 215, 140 x 140: the same, selected
  strip_frame.svg         PNG 216, 92 x 92: frame around a variant picture
  strip_frame_selected.svg PNG 217, 92 x 92: the same, selected
  add_button.svg          PNG 232, 105 x 20: three 35-wide frames (disabled, at rest, pressed)
  delete_button.svg       PNG 233, 102 x 20: three 34-wide frames
  button_bar.svg          PNG 255, 16 x 30: left cap 0-3, middle 3-13, right cap 13-16
  dialog_button.svg       PNG 263, 180 x 22: two 90-wide frames (at rest, pressed)
  group_icons.svg         PNG 264, 672 x 32: 21 group icons of 32 x 32
  group_icon_frame.svg    PNG 265, 42 x 42: the ring drawn around a group icon
Run it after changing a look; the SVG files it writes are committed with it.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def svg(name, w, h, body, comment):
    with open(os.path.join(HERE, name), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (w, h, w, h))
        f.write("  <!-- %s -->\n" % comment)
        f.write(body)
        f.write("</svg>\n")


def gradient(gid, top, bottom):
    return ('  <defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient></defs>\n' % (gid, top, bottom))


def strip_skin():
    h = 97
    body = gradient("bg", "#4a4a4a", "#2e2e2e")
    arrow_looks = [("#2a2a2a", "#555555"), ("#353535", "#a0a0a0"), ("#454545", "#e8e8e8"),
                   ("#2d528e", "#ffffff")]
    for side, x0 in (("left", 0), ("right", 104)):
        for k, (fill, ink) in enumerate(arrow_looks):
            x = x0 + 26 * k
            body += '  <rect x="%d" y="0" width="26" height="%d" fill="%s"/>\n' % (x, h, fill)
            cx, cy = x + 13, h / 2
            if side == "left":
                pts = "%g,%g %g,%g %g,%g" % (cx + 4, cy - 9, cx - 5, cy, cx + 4, cy + 9)
            else:
                pts = "%g,%g %g,%g %g,%g" % (cx - 4, cy - 9, cx + 5, cy, cx - 4, cy + 9)
            body += '  <polygon points="%s" fill="%s"/>\n' % (pts, ink)
    # End caps: a dark edge with a light line inside.
    body += '  <rect x="208" y="0" width="6" height="%d" fill="#1e1e1e"/>\n' % h
    body += '  <rect x="212" y="0" width="1" height="%d" fill="#6a6a6a"/>\n' % h
    body += '  <rect x="214" y="0" width="6" height="%d" fill="#1e1e1e"/>\n' % h
    body += '  <rect x="215" y="0" width="1" height="%d" fill="#6a6a6a"/>\n' % h
    # Background pieces: the middle tile repeats mirrored, so the gradient runs top to bottom only.
    body += '  <rect x="220" y="0" width="44" height="%d" fill="url(#bg)"/>\n' % h
    body += '  <rect x="220" y="0" width="44" height="1" fill="#5c5c5c"/>\n'
    body += '  <rect x="220" y="%d" width="44" height="1" fill="#1a1a1a"/>\n' % (h - 1)
    svg("variant_strip_skin.svg", 264, h, body, "Variant strip: arrows, end caps and background pieces.")


def waiting():
    body = '  <rect x="0" y="0" width="80" height="80" fill="#ffffff" fill-opacity="0"/>\n'
    body += '  <circle cx="40" cy="40" r="22" fill="none" stroke="#6a6a6a" stroke-width="4"/>\n'
    body += '  <path d="M40 40 V26 M40 40 L50 46" stroke="#9a9a9a" stroke-width="4" stroke-linecap="round"/>\n'
    svg("thumbnail_waiting.svg", 80, 80, body, "Waiting for a thumbnail: a clock face.")


def frame(name, size, ring, selected, comment):
    inset = (size - ring) / 2.0
    if selected:
        body = ('  <rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="none" stroke="#4f9be8" '
                'stroke-width="4"/>\n' % (inset - 2, inset - 2, ring + 4, ring + 4))
        body += ('  <rect x="%g" y="%g" width="%g" height="%g" rx="7" fill="none" stroke="#bfe0ff" '
                 'stroke-width="1"/>\n' % (inset - 4.5, inset - 4.5, ring + 9, ring + 9))
    else:
        body = ('  <rect x="%g" y="%g" width="%g" height="%g" rx="5" fill="none" stroke="#5a5a5a" '
                'stroke-width="2"/>\n' % (inset - 1, inset - 1, ring + 2, ring + 2))
    svg(name, size, size, body, comment)


def three_frame_button(name, w, frame_w, glyph, comment):
    looks = [("#3a3a3a", "#5a5a5a", "#6a6a6a"), ("#5e5e5e", "#7a7a7a", "#f0f0f0"),
             ("#2d528e", "#73a5d5", "#ffffff")]
    body = ""
    for k, (fill, edge, ink) in enumerate(looks):
        x = k * frame_w
        body += ('  <rect x="%g" y="1.5" width="%g" height="17" rx="3" fill="%s" stroke="%s"/>\n'
                 % (x + 1.5, frame_w - 3, fill, edge))
        cx, cy = x + frame_w / 2.0, 10
        body += '  <rect x="%g" y="%g" width="12" height="2.4" fill="%s"/>\n' % (cx - 6, cy - 1.2, ink)
        if glyph == "plus":
            body += '  <rect x="%g" y="%g" width="2.4" height="12" fill="%s"/>\n' % (cx - 1.2, cy - 6, ink)
    svg(name, w, 20, body, comment)


def button_bar():
    body = gradient("bar", "#5a5a5a", "#3a3a3a")
    body += '  <rect x="0" y="0" width="16" height="30" fill="url(#bar)"/>\n'
    body += '  <rect x="0" y="0" width="16" height="1" fill="#7a7a7a"/>\n'
    body += '  <rect x="0" y="0" width="1" height="30" fill="#6a6a6a"/>\n'
    body += '  <rect x="15" y="0" width="1" height="30" fill="#2a2a2a"/>\n'
    svg("button_bar.svg", 16, 30, body, "Cancel/OK strip: left cap 0-3, middle 3-13, right cap 13-16.")


def dialog_button():
    body = gradient("rest", "#f4f4f4", "#c8c8c8") + gradient("down", "#a8c8f0", "#6d9bd8")
    body += '  <rect x="0.5" y="0.5" width="89" height="21" rx="3" fill="url(#rest)" stroke="#707070"/>\n'
    body += '  <rect x="90.5" y="0.5" width="89" height="21" rx="3" fill="url(#down)" stroke="#2d528e"/>\n'
    svg("dialog_button.svg", 180, 22, body, "Cancel and OK: two 90 x 22 frames, at rest and pressed.")


def icon(k):
    """Group icon k, drawn in its 32 x 32 cell at (0, 0)."""
    ink, accent = "#e6e6e6", "#ff9a2e"
    s = ""
    if k == 4:  # background
        s += '<rect x="5" y="5" width="22" height="22" rx="4" fill="#6d9bd8" stroke="%s" stroke-width="2"/>' % ink
    elif k == 6:  # design
        s += '<rect x="6" y="4" width="20" height="24" rx="2" fill="none" stroke="%s" stroke-width="2"/>' % ink
        s += '<path d="M10 11 H22 M10 16 H22 M10 21 H18" stroke="%s" stroke-width="2"/>' % accent
    elif k in (7, 17, 18, 11):  # circular, compass, clock, combo
        s += '<circle cx="16" cy="16" r="12" fill="none" stroke="%s" stroke-width="2.5"/>' % ink
        if k == 7:
            s += '<path d="M16 16 L24 9" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % accent
        elif k == 17:
            s += '<polygon points="16,6 19,16 16,26 13,16" fill="%s"/>' % accent
        elif k == 18:
            s += '<path d="M16 16 V8 M16 16 L22 19" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % accent
        else:
            s += '<rect x="10" y="19" width="12" height="5" fill="%s"/>' % accent
    elif k == 9:  # linear
        s += '<rect x="12" y="3" width="8" height="26" fill="none" stroke="%s" stroke-width="2"/>' % ink
        s += '<rect x="14" y="12" width="4" height="15" fill="%s"/>' % accent
    elif k == 10:  # numeric
        s += '<rect x="3" y="8" width="26" height="16" rx="2" fill="#202020" stroke="%s" stroke-width="1.5"/>' % ink
        s += '<text x="16" y="21" font-family="DejaVu Sans Mono" font-size="11" font-weight="bold" ' \
             'text-anchor="middle" fill="%s">88</text>' % accent
    elif k == 12:  # state indicator
        s += '<circle cx="16" cy="16" r="11" fill="#3fbf3f" stroke="%s" stroke-width="2"/>' % ink
    elif k == 13:  # knob
        s += '<circle cx="16" cy="16" r="11" fill="#8a8a8a" stroke="%s" stroke-width="2"/>' % ink
        s += '<path d="M16 16 L10 9" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % accent
    elif k == 14:  # switch
        s += '<rect x="5" y="10" width="22" height="12" rx="6" fill="none" stroke="%s" stroke-width="2"/>' % ink
        s += '<circle cx="21" cy="16" r="4" fill="%s"/>' % accent
    elif k == 15:  # general
        s += '<text x="16" y="24" font-family="DejaVu Sans" font-size="20" font-weight="bold" ' \
             'text-anchor="middle" fill="%s">A</text>' % ink
    elif k == 16:  # plot
        s += '<path d="M4 4 V28 H28" fill="none" stroke="%s" stroke-width="2"/>' % ink
        s += '<path d="M6 22 L12 14 L18 19 L27 7" fill="none" stroke="%s" stroke-width="2.5"/>' % accent
    elif k == 19:  # laboratory glassware
        s += '<path d="M12 4 V13 L5 27 H27 L20 13 V4" fill="none" stroke="%s" stroke-width="2"/>' % ink
        s += '<path d="M8 22 H24 L26 26 H6 Z" fill="%s"/>' % accent
    elif k == 20:  # thermometer
        s += '<rect x="13" y="3" width="6" height="19" rx="3" fill="none" stroke="%s" stroke-width="2"/>' % ink
        s += '<circle cx="16" cy="24" r="5" fill="%s"/>' % accent
    else:  # cells no group uses: a plain tile
        s += '<rect x="8" y="8" width="16" height="16" rx="3" fill="#5a5a5a"/>'
    return '  <g transform="translate(%d,0)">%s</g>\n' % (32 * k, s)


def group_icons():
    body = "".join(icon(k) for k in range(21))
    svg("group_icons.svg", 672, 32, body, "Group icons, 21 cells of 32 x 32; cell k at x = 32k.")


def icon_frame():
    body = '  <rect x="1" y="1" width="40" height="40" rx="7" fill="none" stroke="#8a8a8a" stroke-width="2"/>\n'
    body += '  <rect x="3.5" y="3.5" width="35" height="35" rx="5" fill="none" stroke="#2a2a2a" stroke-width="1"/>\n'
    svg("group_icon_frame.svg", 42, 42, body, "The ring around a group icon (icon at 5, 5 inside).")


if __name__ == "__main__":
    strip_skin()
    waiting()
    frame("list_frame.svg", 140, 128, False, "Frame around a 128 x 128 list thumbnail.")
    frame("list_frame_selected.svg", 140, 128, True, "Frame around the selected list thumbnail.")
    frame("strip_frame.svg", 92, 80, False, "Frame around an 80 x 80 variant picture.")
    frame("strip_frame_selected.svg", 92, 80, True, "Frame around the selected variant picture.")
    three_frame_button("add_button.svg", 105, 35, "plus", "Add: three 35 x 20 frames (disabled, at rest, pressed).")
    three_frame_button("delete_button.svg", 102, 34, "minus", "Delete: three 34 x 20 frames.")
    button_bar()
    dialog_button()
    group_icons()
    icon_frame()
