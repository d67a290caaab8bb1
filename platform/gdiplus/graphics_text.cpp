// Graphics::DrawString and MeasureString on Pango. Lines are placed by the layer itself: each line
// box is the font's ascent + descent high with the baseline at box top + ascent, and alignment
// uses the line boxes (advance widths without trailing spaces), never the ink.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>
#include <vector>

#include "platform/gdiplus/finite.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/text_context.h"

namespace Gdiplus {

namespace {

// Turns a string into placed Pango lines, then either draws them or reports their box. DrawString
// and MeasureString both go through Plan, so what is measured matches what is drawn. Plan reads
// the Graphics' current cairo state, so callers save that state and apply the world transform
// before it, and restore afterwards. The resulting TextPlan holds line pointers into its own
// layout and has to outlive their use. A layout rectangle with zero width or height is unbounded
// in that direction, which is how the overloads taking a point work.
constexpr double kMaxPangoPixels = 1e6;

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Start of the line at its baseline, in the same coordinates as the layout rectangle. The pointer
// is good only while the TextPlan's layout lives unchanged.
struct PlacedLine {
  PangoLayoutLine* line;  // owned by the layout
  double x, baseline;
};

struct TextPlan {
  LayoutPtr layout;
  std::vector<PlacedLine> lines;
  RectF box;
  bool clip = false;
  INT codepoints = 0;
};

// The carriage return is here so that text with CR LF line ends leaves no stray character at the
// end of a paragraph.
bool IsTrailingSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\u3000' || c == L'\r'; }

// Trailing spaces of each paragraph take no room (as measured, aligned and drawn).
std::wstring WithoutTrailingSpaces(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size());
  std::size_t start = 0;
  // The test is <= so that text ending in a newline still yields its last, empty paragraph: "a
  // \nb \n" becomes "a\nb\n", and an empty string passes through once and stays empty.
  while (start <= text.size()) {
    std::size_t end = text.find(L'\n', start);
    const bool last = end == std::wstring_view::npos;
    if (last) end = text.size();
    std::size_t stop = end;
    while (stop > start && IsTrailingSpace(text[stop - 1])) --stop;
    out.append(text.substr(start, stop - start));
    if (last) break;
    out.push_back(L'\n');
    start = end + 1;
  }
  return out;
}

void ApplyHint(PangoContext* ctx, TextRenderingHint hint) {
  cairo_font_options_t* o = cairo_font_options_create();
  switch (hint) {
    case TextRenderingHintAntiAlias:
      cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
      cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
      break;
    case TextRenderingHintSingleBitPerPixel:
      cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
      cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
      break;
    case TextRenderingHintSingleBitPerPixelGridFit:
      cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
      cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_FULL);
      break;
    default:  // grid-fitted anti-aliasing
      cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
      cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
      break;
  }
  // Advances never snap to pixels, so measuring gives the same box whatever the hint.
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  // Pango takes its own copy, so the options can be freed at once. They override those the target
  // surface would supply.
  pango_cairo_context_set_font_options(ctx, o);
  cairo_font_options_destroy(o);
}

// The share of the free space that goes before the text, for both directions; any value other than
// centre or far counts as near.
double AlignFactor(StringAlignment a) {
  return a == StringAlignmentCenter ? 0.5 : a == StringAlignmentFar ? 1.0 : 0.0;
}

// Width of a line's advances up to its last non-space character.
double LineWidth(PangoLayoutLine* line, const char* utf8) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  // Paragraph ends were already stripped, so spaces found here come from wrapping. Comparing
  // single bytes works because a space or tab byte never occurs inside a longer UTF-8 sequence.
  int end = line->start_index + line->length;
  while (end > line->start_index && (utf8[end - 1] == ' ' || utf8[end - 1] == '\t')) --end;
  if (end == line->start_index + line->length) return logical.width / double(PANGO_SCALE);
  int x = 0;
  // The left edge of the first trimmed space is where the visible text ends.
  pango_layout_line_index_to_x(line, end, FALSE, &x);
  return std::max(0, x - logical.x) / double(PANGO_SCALE);
}

// Lays the text out against the graphics' current context (world transform and hint applied).
Status Plan(const Graphics& g, const std::wstring& text, INT length, const Font* font, const RectF& layout,
            const StringFormat* format, TextPlan* plan) {
  // A length of -1 is allowed and means up to the first NUL; zero sizes are allowed too and mean
  // unbounded.
  if (!font || !font->IsAvailable() || length < -1 || !detail::Finite(layout) || layout.Width < 0 || layout.Height < 0)
    return InvalidParameter;
  if (!format) format = StringFormat::GenericDefault();

  std::size_t count = text.size();
  if (length == -1) count = std::find(text.begin(), text.end(), L'\0') - text.begin();
  else count = std::min<std::size_t>(count, std::size_t(length));
  const std::wstring shown = WithoutTrailingSpaces(std::wstring_view(text).substr(0, count));
  const std::string utf8 = detail::WideToUtf8(shown);

  PangoContext* ctx = detail::ThreadDrawContext();
  ApplyHint(ctx, g.GetTextRenderingHint());
  // Brings in the target's transform and surface settings. This comes before the layout is
  // created, since an existing layout would have to be told that its context changed.
  if (cairo_t* cr = g.Context()) pango_cairo_update_context(cr, ctx);
  plan->layout.reset(pango_layout_new(ctx));
  PangoLayout* l = plan->layout.get();
  pango_layout_set_font_description(l, font->Description());
  pango_layout_set_auto_dir(l, FALSE);
  pango_layout_set_text(l, utf8.c_str(), int(utf8.size()));

  const INT flags = format->GetFormatFlags();
  // Side padding is a sixth of an em on each side: a 12 px font in a 100 px wide box pads by 2 and
  // leaves 96 px of room.
  const double pad = format->Typographic() ? 0.0 : font->EmPixels() / 6.0;
  const bool boundedX = layout.Width > 0, boundedY = layout.Height > 0;
  // Pango measures in int units of 1/1024 px: sizes past a million pixels are unbounded anyway.
  const double room = std::clamp(layout.Width - 2 * pad, 1.0 / PANGO_SCALE, kMaxPangoPixels);
  const StringTrimming trim = format->GetTrimming();
  const bool ellipsis = trim == StringTrimmingEllipsisCharacter || trim == StringTrimmingEllipsisWord ||
                        trim == StringTrimmingEllipsisPath;
  const bool wrap = !(flags & StringFormatFlagsNoWrap);
  if (boundedX && (wrap || ellipsis)) {
    pango_layout_set_width(l, int(std::lround(room * PANGO_SCALE)));
    // Word-only wrapping lets a word longer than the room overrun it; the other mode may break
    // inside the word.
    pango_layout_set_wrap(l, trim == StringTrimmingEllipsisCharacter ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // Wrapped text with no height limit has no last line to shorten, so it gets no ellipsis.
    // Without wrapping, the height of -1 below keeps each paragraph to one ellipsized line.
    if (ellipsis && (boundedY || !wrap)) {
      pango_layout_set_ellipsize(
          l, trim == StringTrimmingEllipsisPath ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_END);
      // Lines below the box are dropped and the last one shown ends in an ellipsis.
      pango_layout_set_height(
          l, wrap && boundedY ? int(std::lround(std::min<double>(layout.Height, kMaxPangoPixels) * PANGO_SCALE)) : -1);
    }
  }

  const double spacing = font->Ascent() + font->Descent();
  // Pango reports one line even for empty text, so no characters has to be turned into no lines
  // here.
  int lineCount = count == 0 ? 0 : pango_layout_get_line_count(l);
  // Only whole lines count: height 50 with spacing 20 gives 2. The small addition keeps a line
  // that fits exactly from being lost to rounding.
  if ((flags & StringFormatFlagsLineLimit) && boundedY && spacing > 0)
    lineCount = std::min(lineCount, int(std::floor(layout.Height / spacing + 1e-4)));

  std::vector<double> widths;
  double textWidth = 0;
  int lastIndex = 0;
  // A first pass finds the widest line, which the placing of every line below depends on.
  for (int i = 0; i < lineCount; ++i) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(l, i);
    widths.push_back(LineWidth(line, utf8.c_str()));
    textWidth = std::max(textWidth, widths.back());
    lastIndex = line->start_index + line->length;
  }
  const double textHeight = lineCount * spacing;
  const double fx = AlignFactor(format->GetAlignment()), fy = AlignFactor(format->GetLineAlignment());

  // The text block's left edge (inside the side padding) and top edge.
  const double left = boundedX ? layout.X + pad + (room - textWidth) * fx : layout.X - (textWidth + 2 * pad) * fx + pad;
  const double top = boundedY ? layout.Y + (layout.Height - textHeight) * fy : layout.Y - textHeight * fy;
  for (int i = 0; i < lineCount; ++i) {
    plan->lines.push_back({pango_layout_get_line_readonly(l, i), left + (textWidth - widths[i]) * fx,
                           top + i * spacing + font->Ascent()});
  }
  if (lineCount == 0) {
    plan->box = RectF(REAL(left - pad), REAL(top), 0, 0);
  } else {
    plan->box = RectF(REAL(left - pad), REAL(top), REAL(textWidth + 2 * pad), REAL(textHeight));
    // Only the reported box is cut to the layout's width; the lines keep their places and may
    // reach past it.
    if (boundedX && plan->box.Width > layout.Width) {
      plan->box.X = layout.X;
      plan->box.Width = layout.Width;
    }
  }
  plan->clip = boundedX && boundedY && !(flags & StringFormatFlagsNoClip);
  // Characters of the lines shown (an ellipsized line counts whole).
  const bool all = lineCount == pango_layout_get_line_count(l);
  // lastIndex is a byte offset into the UTF-8 text, so it is converted to a character count.
  plan->codepoints = all ? INT(count) : INT(g_utf8_pointer_to_offset(utf8.c_str(), utf8.c_str() + lastIndex));
  return Ok;
}

}  // namespace

Status Graphics::DrawString(const std::wstring& text, INT length, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush) {
  // Drawing needs a cairo context, whereas MeasureString can do without one.
  if (!brush || !cr_) return Record(InvalidParameter);
  cairo_save(cr_);
  ApplyClip();
  TextPlan plan;
  const Status s = ApplyWorld() ? Plan(*this, text, length, font, layout, format, &plan) : InvalidParameter;
  cairo_pattern_t* source = s == Ok ? brush->CreatePattern() : nullptr;
  if (source) {
    if (plan.clip) {
      // Set after the world transform, so the rectangle is in the same coordinates as the text;
      // the restore below lifts the clip again.
      cairo_rectangle(cr_, layout.X, layout.Y, layout.Width, layout.Height);
      cairo_clip(cr_);
    }
    cairo_set_source(cr_, source);
    for (const PlacedLine& line : plan.lines) {
      // Pango draws a line from the current point, taken as the left end of its baseline.
      cairo_move_to(cr_, line.x, line.baseline);
      pango_cairo_show_layout_line(cr_, line.line);
    }
    // The path is not part of what cairo saves and restores, so the current point left by the text
    // is cleared by hand.
    cairo_new_path(cr_);
    cairo_pattern_destroy(source);
  }
  cairo_restore(cr_);
  if (s != Ok) return Record(s);
  return CheckContext();
}

// The zero-sized rectangle means no wrapping and no clipping, with alignment about the origin: far
// alignment puts the box's right edge on it.
Status Graphics::DrawString(const std::wstring& text, INT length, const Font* font, const PointF& origin,
                            const StringFormat* format, const Brush* brush) {
  return DrawString(text, length, font, RectF(origin.X, origin.Y, 0, 0), format, brush);
}

Status Graphics::DrawString(const std::wstring& text, INT length, const Font* font, const PointF& origin,
                            const Brush* brush) {
  return DrawString(text, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, brush);
}

Status Graphics::MeasureString(const std::wstring& text, INT length, const Font* font, const RectF& layout,
                               const StringFormat* format, RectF* box, INT* codepointsFitted,
                               INT* linesFilled) const {
  if (!box) return Record(InvalidParameter);
  // Without a context the text is still measured, just with no transform applied.
  if (cr_) {
    cairo_save(cr_);
    ApplyWorld();
  }
  TextPlan plan;
  const Status s = Plan(*this, text, length, font, layout, format, &plan);
  if (cr_) cairo_restore(cr_);
  // On failure none of the outputs is written; on success the two counts are optional.
  if (s != Ok) return Record(s);
  *box = plan.box;
  if (codepointsFitted) *codepointsFitted = plan.codepoints;
  if (linesFilled) *linesFilled = INT(plan.lines.size());
  return Ok;
}

Status Graphics::MeasureString(const std::wstring& text, INT length, const Font* font, const PointF& origin,
                               const StringFormat* format, RectF* box) const {
  return MeasureString(text, length, font, RectF(origin.X, origin.Y, 0, 0), format, box);
}

Status Graphics::MeasureString(const std::wstring& text, INT length, const Font* font, const PointF& origin,
                               RectF* box) const {
  return MeasureString(text, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, box);
}

}  // namespace Gdiplus
