#!/usr/bin/env python3
"""Writes the main window's artwork:
  host_skin.svg      PNG 202, 60 x 175: the frame the host cuts into eight slices (caption bar
                     rows 0-25, bottom bar rows 131-174, side edges 3 wide)
  tab_*.svg          PNG 207 (New), 209 (Design), 208 (Preview), 680 x 31: ten 68 x 31 frames,
                     0 normal, 3 hover, 6 checked, 9 checked and hovered
  tool_*.svg         PNG 176 open, 134 save, 135 save as, 245 undo, 246 redo: three frames side by
                     side (0 disabled, 1 normal, 2 pressed), 27 or 26 wide, 23 high
  caption_buttons.svg PNG 129, 42 x 56: 14 x 14 frames, 3 per row (0 normal, 1 hover, 2 pressed);
                     row 0 minimise, row 2 (y 28) close
  about_button.svg   PNG 131, 48 x 24: two 24 x 24 frames (0 normal, 1 hover)
  live_play.svg      PNG 254, 100 x 22: four 25 x 22 frames: 0 pause, 1 pause hovered (running),
                     2 play, 3 play hovered (paused)
  live_list.svg      PNG 256, 408 x 22: three 136 x 22 frames (0 disabled, 1 normal, 2 pressed)
                     of the element-list button, a drop-down arrow at the right end
Run it after changing a look; the SVG files it writes are committed with it.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, width, height, body, comment):
    with open(os.path.join(HERE, name), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (width, height, width, height))
        f.write("  <!-- %s (see make_host_skins.py). -->\n" % comment)
        f.write(body)
        f.write("</svg>\n")


def host_skin():
    body = """  <defs>
    <linearGradient id="cap" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f4f4f1"/><stop offset="0.5" stop-color="#dcdcd8"/>
      <stop offset="1" stop-color="#b9b9b5"/>
    </linearGradient>
    <linearGradient id="bottom" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5a5a5a"/><stop offset="0.2" stop-color="#d6d6d2"/>
      <stop offset="1" stop-color="#a9a9a5"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="60" height="175" fill="#3c3c3c"/>
  <rect x="0" y="0" width="60" height="26" fill="url(#cap)"/>
  <rect x="0" y="25" width="60" height="1" fill="#7a7a76"/>
  <rect x="0" y="26" width="3" height="105" fill="#b9b9b5"/>
  <rect x="57" y="26" width="3" height="105" fill="#b9b9b5"/>
  <rect x="0" y="131" width="60" height="44" fill="url(#bottom)"/>
  <rect x="0" y="131" width="60" height="1" fill="#2a2a2a"/>
"""
    write("host_skin.svg", 60, 175, body, "Host window frame, PNG 202")


TAB_LOOKS = {  # frame: (top, bottom, text, edge)
    0: ("#e9e9e5", "#bdbdb9", "#3a3a3a", "#8a8a86"),
    3: ("#fbfbf8", "#d3d3cf", "#000000", "#6a6a66"),
    6: ("#4c4c4c", "#3c3c3c", "#ffffff", "#2a2a2a"),
    9: ("#5a5a5a", "#444444", "#ffffff", "#2a2a2a"),
}


def tab(name, text, id_):
    out = ["  <defs>"]
    for k, (top, bottom, _, _) in TAB_LOOKS.items():
        out.append('    <linearGradient id="g%d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                   '<stop offset="1" stop-color="%s"/></linearGradient>' % (k, top, bottom))
    out.append("  </defs>")
    for k in range(10):
        g = 3 * (k // 3)
        look = TAB_LOOKS[g]
        x = k * 68
        out.append('  <path d="M%d 0 H%d V24 Q%d 30 %d 30 H%d Q%d 30 %d 24 Z" fill="url(#g%d)" stroke="%s"/>'
                   % (x + 1, x + 67, x + 67, x + 61, x + 7, x + 1, x + 1, g, look[3]))
        out.append('  <text x="%d" y="20" font-family="DejaVu Sans" font-size="12" font-weight="bold" '
                   'text-anchor="middle" fill="%s">%s</text>' % (x + 34, look[2], text))
    write(name, 680, 31, "\n".join(out) + "\n", "Page tab %s, PNG %d" % (text, id_))


def tool(name, id_, w, glyph, comment):
    """Three w x 23 frames: disabled, normal, pressed; glyph(x0, colour) draws the picture."""
    looks = [("#c9c9c5", "#c9c9c5", "#9a9a96"), ("#f2f2ef", "#c2c2be", "#303030"), ("#9c9c98", "#c4c4c0", "#000000")]
    out = []
    for k, (top, bottom, ink) in enumerate(looks):
        x = k * w
        out.append('  <defs><linearGradient id="t%d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                   '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (k, top, bottom))
        out.append('  <rect x="%.1f" y="0.5" width="%d" height="22" rx="3" fill="url(#t%d)" stroke="#7d7d79"/>'
                   % (x + 0.5, w - 1, k))
        out.append(glyph(x + (w - 16) / 2.0, ink, k))
    write(name, 3 * w, 23, "\n".join(out) + "\n", comment)


def undo_glyph(x, ink, _):
    return ('  <path d="M%.1f 11.5 L%.1f 6 V9.5 H%.1f Q%.1f 9.5 %.1f 14 Q%.1f 12.5 %.1f 13.5 H%.1f V17 Z" fill="%s"/>'
            % (x + 1, x + 7, x + 10, x + 15, x + 15, x + 13, x + 10, x + 7, ink))


def redo_glyph(x, ink, _):
    return ('  <path d="M%.1f 11.5 L%.1f 6 V9.5 H%.1f Q%.1f 9.5 %.1f 14 Q%.1f 12.5 %.1f 13.5 H%.1f V17 Z" fill="%s"/>'
            % (x + 15, x + 9, x + 6, x + 1, x + 1, x + 3, x + 6, x + 9, ink))


def disk(x, ink, k, pen=False):
    body = ('  <rect x="%.1f" y="4" width="13" height="14" rx="1.5" fill="%s"/>'
            '<rect x="%.1f" y="5" width="7" height="4" fill="%s"/>'
            '<rect x="%.1f" y="12" width="9" height="6" fill="%s"/>'
            % (x + 1, ink, x + 4, "#e8e8e8" if k else "#bdbdbd", x + 3, "#e8e8e8" if k else "#bdbdbd"))
    if pen:
        body += ('<path d="M%.1f 19 L%.1f 10 L%.1f 12 L%.1f 21 Z" fill="#c0392b" stroke="%s" stroke-width="0.6"/>'
                 % (x + 11, x + 18, x + 20, x + 13, ink))
    return body


def folder(x, ink, k):
    return ('  <path d="M%.1f 6 H%.1f L%.1f 8 H%.1f V18 H%.1f Z" fill="%s"/>'
            '<path d="M%.1f 10 H%.1f L%.1f 18 H%.1f Z" fill="%s"/>'
            % (x + 1, x + 6, x + 8, x + 15, x + 1, ink, x + 3, x + 17, x + 15, x + 1,
               "#e0b040" if k else "#bdbdbd"))


def caption_buttons():
    out = []
    looks = [("#e6e6e2", "#444444"), ("#ffffff", "#000000"), ("#8a8a86", "#ffffff")]
    for row, kind in ((0, "min"), (1, "min"), (2, "close"), (3, "close")):
        for k, (bg, ink) in enumerate(looks):
            x, y = k * 14, row * 14
            if kind == "close" and k:
                bg = "#e0463c" if k == 1 else "#a82a22"
                ink = "#ffffff"
            out.append('  <rect x="%.1f" y="%.1f" width="13" height="13" rx="2" fill="%s" stroke="#7d7d79"/>'
                       % (x + 0.5, y + 0.5, bg))
            if kind == "min":
                out.append('  <rect x="%d" y="%d" width="8" height="2" fill="%s"/>' % (x + 3, y + 9, ink))
            else:
                out.append('  <path d="M%d %d L%d %d M%d %d L%d %d" stroke="%s" stroke-width="1.8"/>'
                           % (x + 4, y + 4, x + 10, y + 10, x + 10, y + 4, x + 4, y + 10, ink))
    write("caption_buttons.svg", 42, 56, "\n".join(out) + "\n", "Minimise and close buttons, PNG 129")


def about_button():
    out = []
    for k, (bg, ink) in enumerate((("#e6e6e2", "#2d528e"), ("#2d528e", "#ffffff"))):
        x = k * 24
        out.append('  <circle cx="%d" cy="12" r="10.5" fill="%s" stroke="#5a5a56"/>' % (x + 12, bg))
        out.append('  <text x="%d" y="17" font-family="DejaVu Sans" font-size="15" font-weight="bold" '
                   'text-anchor="middle" fill="%s">?</text>' % (x + 12, ink))
    write("about_button.svg", 48, 24, "\n".join(out) + "\n", "About button, PNG 131")


host_skin()
tab("tab_new.svg", "New", 207)
tab("tab_design.svg", "Design", 209)
tab("tab_preview.svg", "Preview", 208)
tool("tool_open.svg", 176, 27, folder, "Open button, PNG 176")
tool("tool_save.svg", 134, 27, disk, "Save button, PNG 134")
tool("tool_save_as.svg", 135, 26, lambda x, ink, k: disk(x, ink, k, True), "Save-as button, PNG 135")
tool("tool_undo.svg", 245, 27, undo_glyph, "Undo button, PNG 245")
tool("tool_redo.svg", 246, 26, redo_glyph, "Redo button, PNG 246")
caption_buttons()
about_button()


def live_play():
    out = []
    for k in range(4):
        x = k * 25
        hover = k in (1, 3)
        out.append('  <rect x="%.1f" y="0.5" width="24" height="21" rx="3" fill="%s" stroke="#6d6d69"/>'
                   % (x + 0.5, "#ffffff" if hover else "#ececE8"))
        if k < 2:
            out.append('  <rect x="%d" y="6" width="3" height="10" fill="#303030"/><rect x="%d" y="6" width="3" '
                       'height="10" fill="#303030"/>' % (x + 8, x + 14))
        else:
            out.append('  <path d="M%d 5 L%d 11 L%d 17 Z" fill="#2d7d2d"/>' % (x + 9, x + 18, x + 9))
    write("live_play.svg", 100, 22, "\n".join(out) + "\n", "Live-view play/pause button, PNG 254")


def live_list():
    out = []
    for k, (bg, ink) in enumerate((("#d2d2ce", "#8a8a86"), ("#f4f4f1", "#303030"), ("#b4b4b0", "#000000"))):
        x = k * 136
        out.append('  <rect x="%.1f" y="0.5" width="135" height="21" rx="3" fill="%s" stroke="#6d6d69"/>' % (x + 0.5, bg))
        out.append('  <path d="M%d 9 L%d 9 L%d 14 Z" fill="%s"/>' % (x + 122, x + 130, x + 126, ink))
    write("live_list.svg", 408, 22, "\n".join(out) + "\n", "Live-view element-list button, PNG 256")


live_play()
live_list()
