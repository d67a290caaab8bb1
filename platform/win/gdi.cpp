/*
 * Carries out GDI calls on Cairo surfaces, with text measured and drawn by the Gdiplus layer. A
 * handle is the address of a heap object listed in one registry that all threads share under a
 * mutex, and a handle is looked up there before it is used as an object. SelectObject stores
 * handles in the device context, and the drawing calls resolve them again, falling back to stock
 * objects. A shape opens a short-lived Cairo context with the clip applied, fills whole pixels and
 * closes it; text goes through DrawLine instead. A memory context needs a bitmap selected before
 * it has more than one pixel to draw on.
 */
#include "platform/win/gdi.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "platform/gdiplus/graphics.h"
#include "platform/win/state.h"
#include "platform/win/system.h"

using namespace win::detail;

namespace {

enum class Kind { Font, Brush, Pen, Bitmap };

// Common base of what a handle points to. kind is checked before a cast to the derived type, the
// virtual destructor lets DeleteObject delete through the base, and stock marks objects that
// DeleteObject refuses.
struct GdiObject {
  explicit GdiObject(Kind k) : kind(k) {}
  virtual ~GdiObject() = default;
  Kind kind;
  bool stock = false;
};

// Builds the drawing font once, at creation, and keeps the LOGFONTW as given for GetObjectW and
// GetTextMetricsW.
struct FontObject : GdiObject {
  explicit FontObject(const LOGFONTW& l) : GdiObject(Kind::Font), lf(l) {
    Gdiplus::LogFont g;
    g.height = lf.lfHeight;
    // Weight 0 means "don't care" in a LOGFONTW and is drawn as normal.
    g.weight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    g.italic = lf.lfItalic != 0;
    // A face name that fills the whole array has no terminator, so the length is bounded.
    g.faceName.assign(lf.lfFaceName, wcsnlen(lf.lfFaceName, LF_FACESIZE));
    font = std::make_unique<Gdiplus::Font>(g);
  }
  LOGFONTW lf;
  std::unique_ptr<Gdiplus::Font> font;
};

// With null set the colour is ignored: fills succeed without painting.
struct BrushObject : GdiObject {
  BrushObject(COLORREF c, bool n) : GdiObject(Kind::Brush), color(c), null(n) {}
  COLORREF color;
  bool null;
};

struct PenObject : GdiObject {
  // Width 0 asks for a one pixel pen, as on the platform.
  PenObject(int s, int w, COLORREF c) : GdiObject(Kind::Pen), style(s), width(std::max(1, w)), color(c) {}
  int style;
  int width;
  COLORREF color;
};

// Owns one reference to the surface. A context that has the bitmap selected holds another, so the
// pixels outlive this object until that context lets go.
struct BitmapObject : GdiObject {
  explicit BitmapObject(cairo_surface_t* s) : GdiObject(Kind::Bitmap), surface(s) {}
  ~BitmapObject() override { cairo_surface_destroy(surface); }
  cairo_surface_t* surface;
};

struct Registry {
  std::mutex m;
  std::unordered_set<GdiObject*> objects;
  std::unordered_set<HDC> memoryDcs;
};

// Allocated once and not freed, so handles can still be looked up while statics are destroyed at
// exit.
Registry& Reg() {
  static auto* r = new Registry;
  return *r;
}

template <class T>
T* Add(T* object) {
  std::lock_guard lock(Reg().m);
  Reg().objects.insert(object);
  return object;
}

// Compares the address with the registered ones before anything is read through it, so a stale or
// foreign handle gives null. The lock ends with the lookup: the caller must keep the object from
// being deleted while it uses the pointer.
GdiObject* Find(void* handle) {
  if (!handle) return nullptr;
  std::lock_guard lock(Reg().m);
  auto* o = static_cast<GdiObject*>(handle);
  return Reg().objects.count(o) ? o : nullptr;
}

template <class T>
T* FindAs(void* handle, Kind kind) {
  GdiObject* o = Find(handle);
  return o && o->kind == kind ? static_cast<T*>(o) : nullptr;
}

LOGFONTW ShellDlgFont() {
  LOGFONTW lf;
  // 8 * 96 / 72 = 10.67, rounded to 11; the minus sign asks for the height of the characters, not
  // of the whole cell.
  lf.lfHeight = -11;  // 8 points at 96 dpi
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(lf.lfFaceName, L"MS Shell Dlg", LF_FACESIZE - 1);
  return lf;
}

// Made together on first use, under call_once because several threads may ask at the same time.
// Indices without an entry, or outside the table, give null.
GdiObject* Stock(int index) {
  static GdiObject* table[32] = {};
  static std::once_flag once;
  std::call_once(once, [] {
    auto stock = [](GdiObject* o) {
      o->stock = true;
      return Add(o);
    };
    table[WHITE_BRUSH] = stock(new BrushObject(0xFFFFFF, false));
    table[BLACK_BRUSH] = stock(new BrushObject(0x000000, false));
    table[NULL_BRUSH] = stock(new BrushObject(0, true));
    table[WHITE_PEN] = stock(new PenObject(PS_SOLID, 1, 0xFFFFFF));
    table[BLACK_PEN] = stock(new PenObject(PS_SOLID, 1, 0x000000));
    table[NULL_PEN] = stock(new PenObject(PS_NULL, 1, 0));
    table[DEFAULT_GUI_FONT] = stock(new FontObject(ShellDlgFont()));
  });
  return index >= 0 && index < 32 ? table[index] : nullptr;
}

// A context with no font selected, or whose font has since been deleted, draws with the default
// one, so callers need no null check. BrushOf and PenOf work the same way.
FontObject* FontOf(HDC dc) {
  if (auto* f = FindAs<FontObject>(dc->gdi.font, Kind::Font)) return f;
  return static_cast<FontObject*>(Stock(DEFAULT_GUI_FONT));
}

BrushObject* BrushOf(HDC dc) {
  if (auto* b = FindAs<BrushObject>(dc->gdi.brush, Kind::Brush)) return b;
  return static_cast<BrushObject*>(Stock(WHITE_BRUSH));
}

PenObject* PenOf(HDC dc) {
  if (auto* p = FindAs<PenObject>(dc->gdi.pen, Kind::Pen)) return p;
  return static_cast<PenObject*>(Stock(BLACK_PEN));
}

void SetSource(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// A COLORREF carries no opacity, so alpha is always 255.
Gdiplus::Color ToArgb(COLORREF c) { return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)); }

// A Cairo context on the context's surface in logical pixels, clipped to the context's clip,
// without anti-aliasing: GDI fills whole pixels.
cairo_t* Open(HDC dc) {
  // Null means there is nothing to draw on. A context that is returned must go back through Close.
  if (!dc || !dc->surface) return nullptr;
  cairo_t* cr = cairo_create(dc->surface);
  cairo_translate(cr, dc->originX, dc->originY);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  if (dc->gdi.clipped) {
    const DcRect& c = dc->gdi.clip;
    // IntersectClipRect may store an inverted rectangle when two clips don't meet. Its size
    // becomes 0 here, and clipping to that hides everything.
    cairo_rectangle(cr, c.left, c.top, std::max(0, c.right - c.left), std::max(0, c.bottom - c.top));
    cairo_clip(cr);
  }
  if (!dc->gdi.excluded.empty()) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    // Under the even-odd rule a point inside both rectangles is counted twice and falls out. With
    // extents 0..100 and an exclusion 20..40, x = 30 is cut and x = 50 stays. The extents are read
    // once, since each further clip can only shrink the area they cover.
    for (const DcRect& e : dc->gdi.excluded) {
      cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
      cairo_rectangle(cr, e.left, e.top, e.right - e.left, e.bottom - e.top);
      cairo_clip(cr);
    }
    // The fill rule also governs later fills on this context, so the default is put back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  return cr;
}

// Marks the context's surface changed. Facts kept with the surface as MIME data outlive a draw
// that was wholly clipped, and Cairo refuses to mark a surface holding them: a flush drops them.
void MarkChanged(HDC dc) {
  cairo_surface_flush(dc->surface);
  cairo_surface_mark_dirty(dc->surface);
}

void Close(cairo_t* cr, HDC dc) {
  cairo_destroy(cr);
  MarkChanged(dc);
}

// A graphics on the context honouring its clip, for text.
std::unique_ptr<Gdiplus::Graphics> TextGraphics(HDC dc) {
  // Applies the same clip and exclusions as Open; a change to the clipping there has to be made
  // here too, or text and shapes would be cut differently.
  auto g = std::make_unique<Gdiplus::Graphics>(dc);
  if (dc->gdi.clipped) {
    const DcRect& c = dc->gdi.clip;
    g->SetClip(Gdiplus::RectF(Gdiplus::REAL(c.left), Gdiplus::REAL(c.top), Gdiplus::REAL(c.right - c.left),
                              Gdiplus::REAL(c.bottom - c.top)));
  }
  for (const DcRect& e : dc->gdi.excluded) {
    g->ExcludeClip(Gdiplus::RectF(Gdiplus::REAL(e.left), Gdiplus::REAL(e.top), Gdiplus::REAL(e.right - e.left),
                                  Gdiplus::REAL(e.bottom - e.top)));
  }
  return g;
}

// Measuring needs no target: one small graphics per thread.
Gdiplus::Graphics& Measurer() {
  // The graphics draws on the bitmap, so the bitmap is declared first and thereby destroyed last.
  thread_local Gdiplus::Bitmap bitmap(1, 1);
  thread_local Gdiplus::Graphics graphics(&bitmap);
  return graphics;
}

// Returns a fractional width; callers choose the rounding.
double Width(const Gdiplus::Font& font, std::wstring_view text) {
  if (text.empty()) return 0;
  // The drawing layer gives trailing spaces no room; GDI counts them, so they get a zero-width
  // follower.
  std::wstring s(text);
  if (s.back() == L' ' || s.back() == L'\t' || s.back() == L'\u3000') s.push_back(L'\u200B');
  Gdiplus::RectF box;
  Measurer().MeasureString(s, Gdiplus::INT(s.size()), &font, Gdiplus::PointF(0, 0),
                           Gdiplus::StringFormat::GenericTypographic(), &box);
  return box.Width;
}

// Rounds the parts separately, so the height equals tmAscent + tmDescent. Ascent 10.4 and descent
// 2.4 give 10 + 2 = 12, while rounding the sum would give 13.
LONG CellHeight(const Gdiplus::Font& font) { return LONG(std::lround(font.Ascent()) + std::lround(font.Descent())); }

// Draws one line with its cell's top left corner at x, y. In OPAQUE mode the cell is first filled
// with the background colour, rounded up to whole pixels so that the last glyph is covered.
void DrawLine(HDC dc, int x, int y, std::wstring_view text) {
  const FontObject* f = FontOf(dc);
  if (dc->gdi.bkMode == OPAQUE && !text.empty()) {
    if (cairo_t* cr = Open(dc)) {
      SetSource(cr, dc->gdi.bkColor);
      cairo_rectangle(cr, x, y, std::ceil(Width(*f->font, text)), CellHeight(*f->font));
      cairo_fill(cr);
      Close(cr, dc);
    }
  }
  if (text.empty()) return;
  auto g = TextGraphics(dc);
  Gdiplus::SolidBrush brush(ToArgb(dc->gdi.textColor));
  g->DrawString(std::wstring(text), Gdiplus::INT(text.size()), f->font.get(), Gdiplus::PointF(Gdiplus::REAL(x), Gdiplus::REAL(y)),
                Gdiplus::StringFormat::GenericTypographic(), &brush);
  MarkChanged(dc);
}

// Right and bottom are exclusive, so equal edges mean an empty rectangle; null and inverted ones
// are refused as well.
bool ValidRect(const RECT* r) { return r && r->right > r->left && r->bottom > r->top; }

// '&x' marks a mnemonic (dropped), '&&' is a literal ampersand.
std::wstring StripPrefix(std::wstring_view s) {
  std::wstring out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Skips the ampersand and lets the next character through whatever it is: "&File" gives "File"
    // and "a&&b" gives "a&b". A lone ampersand at the end is dropped.
    if (s[i] == L'&' && i + 1 < s.size()) ++i;
    else if (s[i] == L'&') continue;
    out.push_back(s[i]);
  }
  return out;
}

// Breaks a paragraph into lines no wider than width, at spaces where possible.
void WrapParagraph(const Gdiplus::Font& font, std::wstring_view para, double width, std::vector<std::wstring>& out) {
  // Adds words to a line while the joined text still fits. A single word wider than the limit is
  // not split but gets a line of its own. An empty paragraph yields one empty line, so blank lines
  // keep their height.
  std::wstring line;
  std::size_t i = 0;
  while (i < para.size()) {
    std::size_t end = para.find(L' ', i);
    if (end == std::wstring_view::npos) end = para.size();
    std::wstring word(para.substr(i, end - i));
    const std::wstring candidate = line.empty() ? word : line + L" " + word;
    if (!line.empty() && Width(font, candidate) > width) {
      out.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    i = end + 1;
  }
  out.push_back(line);
}

}  // namespace

HFONT CreateFontIndirectW(const LOGFONTW* lf) {
  if (!lf) return nullptr;
  return reinterpret_cast<HFONT>(Add(new FontObject(*lf)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  // The top byte is masked off to leave plain RGB. The cast to GdiObject comes first because Find
  // turns the handle back into exactly that type.
  return reinterpret_cast<HBRUSH>(static_cast<GdiObject*>(Add(new BrushObject(color & 0xFFFFFF, false))));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  return reinterpret_cast<HPEN>(static_cast<GdiObject*>(Add(new PenObject(style, width, color & 0xFFFFFF))));
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(0, width), std::max(0, height));
  // Cairo reports failure through an error surface, not a null pointer, and that surface is
  // released like any other.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return reinterpret_cast<HBITMAP>(static_cast<GdiObject*>(Add(new BitmapObject(s))));
}

HGDIOBJ GetStockObject(int index) { return Stock(index); }

BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* o = Find(object);
  if (!o || o->stock) return FALSE;
  {
    // Taken off the list before the delete, so that no later lookup returns the freed object.
    std::lock_guard lock(Reg().m);
    Reg().objects.erase(o);
  }
  delete o;
  return TRUE;
}

int GetObjectW(HGDIOBJ object, int size, void* out) {
  auto* f = FindAs<FontObject>(object, Kind::Font);
  // Only fonts are described; other kinds and buffers smaller than a LOGFONTW give 0.
  if (!f || !out || size < int(sizeof(LOGFONTW))) return 0;
  *static_cast<LOGFONTW*>(out) = f->lf;
  return int(sizeof(LOGFONTW));
}

HDC CreateCompatibleDC(HDC) {
  auto* dc = new DeviceContext;
  // A one pixel surface stands in until a bitmap is selected, so the drawing calls have something
  // to open.
  dc->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  std::lock_guard lock(Reg().m);
  Reg().memoryDcs.insert(dc);
  return dc;
}

BOOL DeleteDC(HDC dc) {
  {
    std::lock_guard lock(Reg().m);
    // Only contexts made by CreateCompatibleDC are on this list, so others are refused without
    // being touched.
    if (!Reg().memoryDcs.erase(dc)) return FALSE;
  }
  cairo_surface_destroy(dc->surface);
  delete dc;
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  GdiObject* o = Find(object);
  if (!dc || !o) return nullptr;
  void** slot = nullptr;
  switch (o->kind) {
    case Kind::Font: slot = &dc->gdi.font; break;
    case Kind::Brush: slot = &dc->gdi.brush; break;
    case Kind::Pen: slot = &dc->gdi.pen; break;
    case Kind::Bitmap: {
      bool memory = false;
      {
        std::lock_guard lock(Reg().m);
        memory = Reg().memoryDcs.count(dc) != 0;
      }
      if (!memory) return nullptr;  // only memory contexts take bitmaps
      slot = &dc->gdi.bitmap;
      cairo_surface_t* s = static_cast<BitmapObject*>(o)->surface;
      // The context takes its own reference to the bitmap's surface and drops the one it held;
      // DeleteDC releases the last.
      cairo_surface_reference(s);
      cairo_surface_destroy(dc->surface);
      dc->surface = s;
      break;
    }
  }
  void* previous = *slot;
  *slot = object;
  // Nothing was selected yet, so the stock default that was in effect is reported. Callers can
  // select it again later to restore the context.
  if (!previous) {
    switch (o->kind) {
      case Kind::Font: previous = Stock(DEFAULT_GUI_FONT); break;
      case Kind::Brush: previous = Stock(WHITE_BRUSH); break;
      case Kind::Pen: previous = Stock(BLACK_PEN); break;
      case Kind::Bitmap: break;
    }
  }
  return previous;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_FONT: return FontOf(dc);
    case OBJ_BRUSH: return BrushOf(dc);
    case OBJ_PEN: return PenOf(dc);
    case OBJ_BITMAP: return dc->gdi.bitmap;
    default: return nullptr;
  }
}

int SaveDC(HDC dc) {
  if (!dc) return 0;
  dc->saved.push_back(dc->gdi);
  return int(dc->saved.size());
}

BOOL RestoreDC(HDC dc, int saved) {
  if (!dc || dc->saved.empty()) return FALSE;
  const int count = int(dc->saved.size());
  // Positive numbers are the values SaveDC returned, counted from 1; negative ones count back from
  // the newest. With three saved states, 2 and -2 both give index 1, and the resize below drops
  // that state and the newer one.
  const int index = saved < 0 ? count + saved : saved - 1;
  if (index < 0 || index >= count) return FALSE;
  // dc->surface is not saved either, so restoring an older bitmap handle would leave the two out
  // of step.
  void* bitmap = dc->gdi.bitmap;  // the selected bitmap is not part of the saved state here
  dc->gdi = dc->saved[std::size_t(index)];
  dc->gdi.bitmap = bitmap;
  dc->saved.resize(std::size_t(index));
  return TRUE;
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return 0;
  // Exclusions pile up in the context; here only RestoreDC takes them away, by going back to a
  // state saved before them.
  if (right > left && bottom > top) dc->gdi.excluded.push_back(DcRect{left, top, right, bottom});
  return 3;  // COMPLEXREGION
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return 0;
  DcRect r{left, top, right, bottom};
  // The clip can only shrink: 0..100 cut with 50..200 leaves 50..100. To widen it again, save the
  // state first and restore it.
  if (dc->gdi.clipped) {
    const DcRect& c = dc->gdi.clip;
    r = DcRect{std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right), std::min(c.bottom, r.bottom)};
  }
  dc->gdi.clip = r;
  dc->gdi.clipped = true;
  return r.right > r.left && r.bottom > r.top ? 2 : 1;  // SIMPLEREGION : NULLREGION
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (!dc) return 0;
  const COLORREF old = dc->gdi.textColor;
  dc->gdi.textColor = color & 0xFFFFFF;
  return old;
}

COLORREF GetTextColor(HDC dc) { return dc ? dc->gdi.textColor : 0; }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (!dc) return 0;
  const COLORREF old = dc->gdi.bkColor;
  dc->gdi.bkColor = color & 0xFFFFFF;
  return old;
}

COLORREF GetBkColor(HDC dc) { return dc ? dc->gdi.bkColor : 0; }

int SetBkMode(HDC dc, int mode) {
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int old = dc->gdi.bkMode;
  dc->gdi.bkMode = mode;
  return old;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  auto* b = FindAs<BrushObject>(brush, Kind::Brush);
  if (!b || !ValidRect(rect)) return 0;
  if (b->null) return 1;
  cairo_t* cr = Open(dc);
  if (!cr) return 0;
  SetSource(cr, b->color);
  cairo_rectangle(cr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  cairo_fill(cr);
  Close(cr, dc);
  return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  auto* b = FindAs<BrushObject>(brush, Kind::Brush);
  if (!b || !ValidRect(rect)) return 0;
  if (b->null) return 1;
  cairo_t* cr = Open(dc);
  if (!cr) return 0;
  SetSource(cr, b->color);
  const RECT& r = *rect;
  cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  // The inner rectangle is counted twice under the even-odd rule and stays unpainted, leaving a
  // border of one pixel. A 10 by 6 frame has an 8 by 4 hole; at 2 pixels or less the hole vanishes
  // and the frame is solid.
  cairo_rectangle(cr, r.left + 1, r.top + 1, std::max<LONG>(0, r.right - r.left - 2), std::max<LONG>(0, r.bottom - r.top - 2));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  Close(cr, dc);
  return 1;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  cairo_t* cr = Open(dc);
  // All bits set can't be confused with a colour, whose top byte is 0.
  if (!cr) return COLORREF(-1);
  SetSource(cr, color);
  cairo_rectangle(cr, x, y, 1, 1);
  cairo_fill(cr);
  Close(cr, dc);
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  if (!dc || !dc->surface) return COLORREF(-1);
  cairo_surface_t* s = dc->surface;
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(s);
  // The raw pixels know nothing of the translation that Open applies, so the origin is added by
  // hand.
  const int px = x + int(dc->originX), py = y + int(dc->originY);
  if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE || px < 0 || py < 0 ||
      px >= cairo_image_surface_get_width(s) || py >= cairo_image_surface_get_height(s))
    return COLORREF(-1);
  const auto* row = cairo_image_surface_get_data(s) + std::size_t(py) * std::size_t(cairo_image_surface_get_stride(s));
  const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[px];
  // The surface keeps red in bits 16 to 23, a COLORREF in the lowest byte: 0xFF102030 becomes
  // 0x00302010.
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  cairo_t* cr = Open(dc);
  if (!cr) return FALSE;
  const BrushObject* b = BrushOf(dc);
  const PenObject* p = PenOf(dc);
  if (!b->null) {
    SetSource(cr, b->color);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_fill(cr);
  }
  if (p->style != PS_NULL) {
    // The border grows inwards over the interior already filled. A pen of width 2 on 0..10 leaves
    // 2..8 of the brush visible; a rectangle too small for a hole is all pen.
    const int w = p->width;
    SetSource(cr, p->color);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_rectangle(cr, left + w, top + w, std::max(0, right - left - 2 * w), std::max(0, bottom - top - 2 * w));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
  }
  Close(cr, dc);
  return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
  if (!dc) return FALSE;
  if (previous) *previous = POINT{dc->gdi.penX, dc->gdi.penY};
  dc->gdi.penX = x;
  dc->gdi.penY = y;
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  cairo_t* cr = Open(dc);
  if (!cr) return FALSE;
  const PenObject* p = PenOf(dc);
  const int x0 = dc->gdi.penX, y0 = dc->gdi.penY;
  if (p->style != PS_NULL) {
    SetSource(cr, p->color);
    // Pixel runs like the platform's: horizontal and vertical lines cover [start, end).
    const int w = p->width;
    // The start pixel is painted and the end pixel is not, in either direction. From 10 to 4 the
    // run begins at 4 + 1 = 5 and is 6 long, covering 5 to 10. A thicker pen is centred: width 3
    // begins one pixel above the line.
    if (y0 == y) cairo_rectangle(cr, std::min(x0, x) + (x < x0 ? 1 : 0), y0 - (w - 1) / 2, std::abs(x - x0), w);
    else if (x0 == x) cairo_rectangle(cr, x0 - (w - 1) / 2, std::min(y0, y) + (y < y0 ? 1 : 0), w, std::abs(y - y0));
    else {
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
      cairo_set_line_width(cr, w);
      // Half a pixel moves both ends to pixel centres.
      cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
      cairo_line_to(cr, x + 0.5, y + 0.5);
      cairo_stroke(cr);
    }
    // Paints the rectangle of a straight line. After a slanted one the stroke has already used up
    // the path, so nothing is left to fill.
    cairo_fill(cr);
  }
  Close(cr, dc);
  // The position moves on even when the pen is PS_NULL, so a chain of LineTo calls stays
  // connected.
  dc->gdi.penX = x;
  dc->gdi.penY = y;
  return TRUE;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length) {
  if (!dc || !dc->surface || !text) return FALSE;
  const std::size_t n = length < 0 ? std::wcslen(text) : std::size_t(length);
  DrawLine(dc, x, y, std::wstring_view(text, n));
  return TRUE;
}

int DrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format) {
  if (!dc || !text || !rect) return 0;
  const std::size_t n = length < 0 ? std::wcslen(text) : std::size_t(length);
  std::wstring s(text, n);
  // Done before measuring, so that dropped ampersands take no part in wrapping or alignment.
  if (!(format & DT_NOPREFIX)) s = StripPrefix(s);
  const FontObject* f = FontOf(dc);
  const Gdiplus::Font& font = *f->font;
  const LONG lineHeight = CellHeight(font);
  std::vector<std::wstring> lines;
  if (format & DT_SINGLELINE) {
    // A line break becomes one blank: "a\r\nb" is drawn as "a b".
    std::replace(s.begin(), s.end(), L'\n', L' ');
    std::erase(s, L'\r');
    lines.push_back(s);
  } else {
    std::size_t start = 0;
    while (true) {
      std::size_t end = s.find(L'\n', start);
      std::wstring para = s.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
      std::erase(para, L'\r');
      if (format & DT_WORDBREAK) WrapParagraph(font, para, double(rect->right - rect->left), lines);
      else lines.push_back(para);
      if (end == std::wstring::npos) break;
      start = end + 1;
    }
  }
  const LONG height = lineHeight * LONG(lines.size());
  if (format & DT_CALCRECT) {
    double widest = 0;
    for (const auto& l : lines) widest = std::max(widest, Width(font, l));
    // Text wrapped to several lines keeps the caller's width, which decided the breaks; otherwise
    // the rectangle takes the width of the widest line. Nothing is drawn in this mode.
    if (!(format & DT_WORDBREAK) || lines.size() <= 1) rect->right = rect->left + LONG(std::ceil(widest));
    rect->bottom = rect->top + height;
    return height;
  }
  LONG y = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
  }
  // Saved so that the clip set for this text doesn't stay on the caller's context.
  const int saved = SaveDC(dc);
  if (!(format & DT_NOCLIP)) IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
  for (auto& l : lines) {
    // Characters are taken off the end until the rest fits together with the dots. If not even the
    // dots fit, they are drawn alone and left to the clip.
    if ((format & DT_END_ELLIPSIS) && Width(font, l) > rect->right - rect->left) {
      while (!l.empty() && Width(font, l + L"...") > rect->right - rect->left) l.pop_back();
      l += L"...";
    }
    const double w = Width(font, l);
    int x = rect->left;
    if (format & DT_CENTER) x = rect->left + int(std::lround((rect->right - rect->left - w) / 2));
    else if (format & DT_RIGHT) x = rect->right - int(std::ceil(w));
    DrawLine(dc, x, y, l);
    y += lineHeight;
  }
  RestoreDC(dc, saved);
  return height;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size) {
  if (!dc || !size || (!text && length > 0)) return FALSE;
  const FontObject* f = FontOf(dc);
  // A negative length counts as 0 here; it does not mean a terminated string as in TextOutW.
  const std::wstring_view s = text ? std::wstring_view(text, std::size_t(std::max(0, length))) : std::wstring_view();
  size->cx = LONG(std::lround(Width(*f->font, s)));
  size->cy = CellHeight(*f->font);
  return TRUE;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* tm) {
  if (!dc || !tm) return FALSE;
  const FontObject* f = FontOf(dc);
  const Gdiplus::Font& font = *f->font;
  *tm = TEXTMETRICW{};
  tm->tmAscent = LONG(std::lround(font.Ascent()));
  tm->tmDescent = LONG(std::lround(font.Descent()));
  tm->tmHeight = tm->tmAscent + tm->tmDescent;
  // The part of the cell beyond the em size, kept from going below 0 for fonts whose cell is
  // smaller.
  tm->tmInternalLeading = std::max<LONG>(0, tm->tmHeight - LONG(std::lround(font.EmPixels())));
  // The widths of "x" and "W" serve as average and maximum; the font's own tables are not read.
  tm->tmAveCharWidth = LONG(std::lround(Width(font, L"x")));
  tm->tmMaxCharWidth = LONG(std::lround(Width(font, L"W")));
  tm->tmWeight = f->lf.lfWeight == 0 ? FW_NORMAL : f->lf.lfWeight;
  tm->tmItalic = f->lf.lfItalic;
  tm->tmCharSet = f->lf.lfCharSet;
  return TRUE;
}

double win::TextWidth(HFONT font, const std::wstring& text) {
  // Measures without a device context; a null or deleted font is replaced by the default one.
  auto* f = FindAs<FontObject>(font, Kind::Font);
  if (!f) f = static_cast<FontObject*>(Stock(DEFAULT_GUI_FONT));
  return Width(*f->font, text);
}

HFONT win::DefaultGuiFont() { return reinterpret_cast<HFONT>(Stock(DEFAULT_GUI_FONT)); }

HBRUSH GetSysColorBrush(int index) {
  static std::mutex m;
  static auto* brushes = new std::unordered_map<int, GdiObject*>;
  // This lock is held while Add takes the registry's, so code holding the registry lock must not
  // call this function.
  std::lock_guard lock(m);
  GdiObject*& b = (*brushes)[index];
  if (!b) {
    // The colour is read on the first request for an index, and that brush is returned from then
    // on. Marked as stock, it survives a DeleteObject by a caller.
    b = Add(new BrushObject(GetSysColor(index), false));
    b->stock = true;
  }
  return reinterpret_cast<HBRUSH>(b);
}
