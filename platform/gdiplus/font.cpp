#include "platform/gdiplus/font.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gdiplus/text_context.h"
#include "resources/resource_registry.h"

namespace Gdiplus {

namespace {

// Em sizes beyond this are refused: glyph masks of such sizes would exhaust memory.
constexpr REAL kMaxEmPixels = 16384.0f;
// A logical font of height 0 gets this cell height.
constexpr int kDefaultCellHeight = 16;
// Our font configuration maps these names onto installed faces, so they count as available.
constexpr const wchar_t* kAliasedFaces[] = {L"Verdana", L"Tahoma", L"Arial", L"MS Shell Dlg",
                                             L"MS Shell Dlg 2"};

FcConfig* g_config = nullptr;

bool SameNameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return std::towlower(wint_t(x)) == std::towlower(wint_t(y));
         });
}

std::wstring Utf8ToWideLenient(const char* s) {
  std::wstring out;
  for (const char* p = s; p && *p;) {
    gunichar c = g_utf8_get_char_validated(p, -1);
    if (c == gunichar(-1) || c == gunichar(-2)) {
      out.push_back(L'\uFFFD');
      ++p;
      continue;
    }
    out.push_back(wchar_t(c));
    p = g_utf8_next_char(p);
  }
  return out;
}

// A font map with its two contexts (see text_context.h).
struct TextSet {
  PangoFontMap* map = nullptr;
  PangoContext* draw = nullptr;
  PangoContext* metrics = nullptr;

  TextSet() {
    EnsureFontConfiguration();
    map = pango_cairo_font_map_new();
    if (g_config && PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), g_config);
    draw = pango_font_map_create_context(map);
    metrics = pango_font_map_create_context(map);
    Fresh();
  }
  // Both contexts as made: a set passed on carries nothing of its last thread's drawing.
  void Fresh() {
    pango_context_set_matrix(draw, nullptr);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(draw, o);
    pango_cairo_context_set_font_options(metrics, o);
    cairo_font_options_destroy(o);
    pango_context_set_round_glyph_positions(draw, FALSE);
    pango_context_set_round_glyph_positions(metrics, FALSE);
  }
  TextSet(const TextSet&) = delete;
  TextSet& operator=(const TextSet&) = delete;
};

// Font maps are never finalised: Pango sorts a map's fonts on threads of its own, which may still
// run when the thread that drew with the map ends, and a new map would load every font again
// each time a preview restarts its render thread. So a thread borrows a set from this pool on
// its first text and gives it back when it ends, for the next thread to take over; there are
// never more sets than threads that drew text at once. The mutex hands a set from one thread to
// the next.
class TextPool {
 public:
  TextSet* Take() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!free_.empty()) {
        TextSet* set = free_.back();
        free_.pop_back();
        return set;
      }
    }
    return new TextSet;
  }
  void Give(TextSet* set) {
    set->Fresh();
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(set);
  }

 private:
  std::mutex mutex_;
  std::vector<TextSet*> free_;
};

TextPool& Pool() {
  static auto* pool = new TextPool;  // lives for the whole process; threads may outlive statics
  return *pool;
}

struct ThreadText {
  TextSet* set = Pool().Take();
  ThreadText() = default;
  ~ThreadText() { Pool().Give(set); }
  ThreadText(const ThreadText&) = delete;
  ThreadText& operator=(const ThreadText&) = delete;
};

TextSet& Text() {
  thread_local ThreadText text;
  return *text.set;
}

struct FaceMetrics {
  double ascent = 0, descent = 0;  // per pixel of em
};

// The face's cell: the OS/2 table's Windows ascent and descent, which is what a logical font's
// height measures. Faces without them fall back to Pango's metrics (which may be the typographic
// ones: Wine's Tahoma asks for those, and its cell is 24 % taller than they say).
bool CellMetrics(PangoFont* font, FaceMetrics* m) {
  hb_font_t* scaled = pango_font_get_hb_font(font);
  if (!scaled) return false;
  hb_face_t* face = hb_font_get_face(scaled);
  const unsigned upem = hb_face_get_upem(face);
  hb_font_t* unscaled = hb_font_create(face);  // positions in font units
  hb_position_t a = 0, d = 0;
  const bool found = hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, &a) &&
                     hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, &d);
  hb_font_destroy(unscaled);
  if (!found || upem == 0 || std::abs(a) + std::abs(d) == 0) return false;
  m->ascent = std::abs(a) / double(upem);
  m->descent = std::abs(d) / double(upem);
  return true;
}

PangoFontDescription* NewDescription(const std::string& family, PangoWeight weight, PangoStyle style,
                                     double emPixels) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, family.c_str());
  pango_font_description_set_weight(d, weight);
  pango_font_description_set_style(d, style);
  pango_font_description_set_absolute_size(d, emPixels * PANGO_SCALE);
  return d;
}

// Ascent and descent of a face per em pixel; cached, since logical fonts are made per draw.
FaceMetrics MetricsPerEm(const std::string& family, PangoWeight weight, PangoStyle style) {
  static std::mutex mutex;
  static std::map<std::tuple<std::string, int, int>, FaceMetrics> cache;
  const auto key = std::make_tuple(family, int(weight), int(style));
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
  }
  constexpr double kReference = 256.0;
  FaceMetrics m;
  PangoFontDescription* d = NewDescription(family, weight, style, kReference);
  if (PangoFont* font = pango_context_load_font(detail::ThreadMetricsContext(), d)) {
    if (!CellMetrics(font, &m)) {
      PangoFontMetrics* fm = pango_font_get_metrics(font, nullptr);
      m.ascent = pango_font_metrics_get_ascent(fm) / double(PANGO_SCALE) / kReference;
      m.descent = pango_font_metrics_get_descent(fm) / double(PANGO_SCALE) / kReference;
      pango_font_metrics_unref(fm);
    }
    g_object_unref(font);
  }
  pango_font_description_free(d);
  if (m.ascent + m.descent <= 0) {  // no face at all: keep the em box
    m.ascent = 0.8;
    m.descent = 0.2;
  }
  std::lock_guard<std::mutex> lock(mutex);
  cache.emplace(key, m);
  return m;
}

REAL EmPixelsFor(REAL size, Unit unit) {
  switch (unit) {
    case UnitPoint: return size * 96.0f / 72.0f;
    case UnitInch: return size * 96.0f;
    case UnitDocument: return size * 96.0f / 300.0f;
    case UnitMillimeter: return size * 96.0f / 25.4f;
    default: return size;  // pixel and world units are device pixels here
  }
}

}  // namespace

// --- Font configuration -----------------------------------------------------------------------

void EnsureFontConfiguration() {
  static std::once_flag once;
  std::call_once(once, [] {
    FcConfig* config = FcInitLoadConfig();  // the system configuration, fonts not yet scanned
    if (!config) return;
    const auto conf = dvres::Find(dvres::kFontConfig, 1);
    const std::string text(reinterpret_cast<const char*>(conf.data()), conf.size());
    if (conf.empty() ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue)) {
      std::fprintf(stderr, "dravimont: the embedded font configuration could not be loaded\n");
    }
    if (!FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
      FcConfigDestroy(config);
      return;
    }
    g_config = config;  // also referenced as the current configuration
  });
}

namespace detail {

PangoContext* ThreadDrawContext() { return Text().draw; }
PangoContext* ThreadMetricsContext() { return Text().metrics; }

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) {
    auto c = std::uint32_t(wc);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    char buf[6];
    const int n = g_unichar_to_utf8(gunichar(c), buf);
    out.append(buf, std::size_t(n));
  }
  return out;
}

}  // namespace detail

// --- Families ---------------------------------------------------------------------------------

InstalledFontCollection::InstalledFontCollection() {
  static const std::vector<std::wstring> names = [] {
    EnsureFontConfiguration();
    std::vector<std::wstring> out;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* set = FcFontList(g_config, pattern, objects)) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
          out.push_back(Utf8ToWideLenient(reinterpret_cast<const char*>(family)));
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }();
  names_ = names;
}

FontFamily::FontFamily(const std::wstring& name) : name_(name) {
  for (const wchar_t* alias : kAliasedFaces) available_ = available_ || SameNameIgnoringCase(name, alias);
  if (!available_) {
    InstalledFontCollection installed;
    for (const auto& n : installed.FamilyNames()) {
      if (SameNameIgnoringCase(name, n)) {
        available_ = true;
        break;
      }
    }
  }
  if (!available_) last_ = FontFamilyNotFound;
}

const FontFamily* FontFamily::GenericSansSerif() {
  static const FontFamily family(L"DejaVu Sans");
  return &family;
}

// --- Fonts ------------------------------------------------------------------------------------

Font::Font(const LogFont& lf) : unit_(UnitPixel) {
  const std::wstring face = lf.faceName.substr(0, 31);
  const bool bold = lf.weight >= 550;  // the closer of regular (400) and bold (700)
  style_ = (bold ? FontStyleBold : 0) | (lf.italic ? FontStyleItalic : 0);
  REAL em;
  if (lf.height < 0) {
    em = REAL(-double(lf.height));
  } else {
    const int cell = lf.height == 0 ? kDefaultCellHeight : lf.height;
    EnsureFontConfiguration();
    const FaceMetrics m = MetricsPerEm(detail::WideToUtf8(face), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL,
                                       lf.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    em = REAL(cell / (m.ascent + m.descent));
  }
  size_ = em;
  Build(face, em, bold ? 700 : 400, lf.italic);
}

Font::Font(const std::wstring& family, REAL size, INT style, Unit unit)
    : size_(size), unit_(unit), style_(style) {
  Build(family, EmPixelsFor(size, unit), (style & FontStyleBold) ? 700 : 400, (style & FontStyleItalic) != 0);
}

Font::Font(const FontFamily* family, REAL size, INT style, Unit unit)
    : Font(family ? family->Name() : std::wstring(), size, style, unit) {
  if (!family) {
    if (desc_) pango_font_description_free(desc_);
    desc_ = nullptr;
    last_ = InvalidParameter;
  }
}

Font::Font(const Font& o)
    : desc_(o.desc_ ? pango_font_description_copy(o.desc_) : nullptr),
      family_(o.family_),
      ascent_(o.ascent_),
      descent_(o.descent_),
      size_(o.size_),
      unit_(o.unit_),
      style_(o.style_),
      emPixels_(o.emPixels_),
      last_(o.last_) {}

Font::~Font() {
  if (desc_) pango_font_description_free(desc_);
}

void Font::Build(const std::wstring& family, REAL emPixels, int weight, bool italic) {
  family_ = family;
  if (!std::isfinite(emPixels) || emPixels <= 0 || emPixels > kMaxEmPixels) {
    last_ = InvalidParameter;
    return;
  }
  EnsureFontConfiguration();
  emPixels_ = emPixels;
  const std::string name = detail::WideToUtf8(family);
  const PangoWeight w = weight >= 550 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL;
  const PangoStyle s = italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL;
  desc_ = NewDescription(name, w, s, emPixels);
  const FaceMetrics m = MetricsPerEm(name, w, s);
  ascent_ = REAL(m.ascent * emPixels);
  descent_ = REAL(m.descent * emPixels);
}

bool Font::CanDraw(const std::wstring& text) const {
  if (!desc_) return false;
  PangoFont* font = pango_context_load_font(detail::ThreadMetricsContext(), desc_);
  if (!font) return false;
  bool ok = false;
  if (PangoFontDescription* loaded = pango_font_describe(font)) {
    const char* family = pango_font_description_get_family(loaded);
    ok = family && SameNameIgnoringCase(Utf8ToWideLenient(family), family_);
    pango_font_description_free(loaded);
  }
  for (std::size_t i = 0; ok && i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (std::iswspace(wint_t(c))) continue;
    ok = pango_font_has_char(font, gunichar(c));
  }
  g_object_unref(font);
  return ok;
}

Status Font::GetFamily(FontFamily* family) const {
  if (!family) return InvalidParameter;
  *family = FontFamily(family_);
  return Ok;
}

REAL Font::GetHeight(REAL dpi) const {
  const REAL spacing = ascent_ + descent_;
  return unit_ == UnitPixel || unit_ == UnitWorld ? spacing : spacing * dpi / 96.0f;
}

// --- String formats ---------------------------------------------------------------------------

const StringFormat* StringFormat::GenericDefault() {
  static const StringFormat format;
  return &format;
}

const StringFormat* StringFormat::GenericTypographic() {
  static const StringFormat format = [] {
    StringFormat f(StringFormatFlagsLineLimit | StringFormatFlagsNoClip | StringFormatFlagsNoFitBlackBox);
    f.trimming_ = StringTrimmingNone;
    f.typographic_ = true;
    return f;
  }();
  return &format;
}

}  // namespace Gdiplus
