#pragma once
// Fonts and text formats. A font comes from a face name with a cell height and a weight (the
// logical-font form), or from a family, a size, a style and a unit (pixel, or point at 96 dpi).
#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/types.h"

typedef struct _PangoFontDescription PangoFontDescription;

namespace Gdiplus {

class FontFamily {
 public:
  FontFamily() = default;
  explicit FontFamily(const std::wstring& name);
  static const FontFamily* GenericSansSerif();
  Status GetFamilyName(std::wstring* name) const { *name = name_; return Ok; }
  const std::wstring& Name() const { return name_; }
  bool IsAvailable() const { return available_; }
  Status GetLastStatus() const { return last_; }

 private:
  std::wstring name_;
  bool available_ = false;
  Status last_ = Ok;
};

// Logical-font description: height > 0 is the cell height in pixels, < 0 the em height, 0 the
// default size.
struct LogFont {
  int height = 0;
  int weight = 400;
  bool italic = false;
  std::wstring faceName;  // at most 31 characters are used
};

class Font {
 public:
  explicit Font(const LogFont& lf);
  Font(const std::wstring& family, REAL size, INT style = FontStyleRegular, Unit unit = UnitPoint);
  Font(const FontFamily* family, REAL size, INT style = FontStyleRegular, Unit unit = UnitPoint);
  Font(const Font&);
  Font& operator=(const Font&) = delete;
  ~Font();
  Font* Clone() const { return new Font(*this); }

  Status GetFamily(FontFamily* family) const;
  REAL GetSize() const { return size_; }       // in the font's unit
  Unit GetUnit() const { return unit_; }
  INT GetStyle() const { return style_; }
  REAL GetHeight(REAL dpi = 96.0f) const;      // line spacing in pixels
  bool IsAvailable() const { return desc_ != nullptr; }
  Status GetLastStatus() const { return last_; }
  // Whether a face of the font's own family (not a substitute) loads and has a glyph for every
  // character of text other than white space.
  bool CanDraw(const std::wstring& text) const;

  // The Pango description sized in pixels (em size), for the layer's own use.
  const PangoFontDescription* Description() const { return desc_; }
  REAL EmPixels() const { return emPixels_; }
  // Unhinted metrics in pixels: the line box is Ascent() + Descent() high.
  REAL Ascent() const { return ascent_; }
  REAL Descent() const { return descent_; }
  const std::wstring& FamilyName() const { return family_; }

 private:
  void Build(const std::wstring& family, REAL emPixels, int weight, bool italic);
  PangoFontDescription* desc_ = nullptr;
  std::wstring family_;
  REAL ascent_ = 0, descent_ = 0;
  REAL size_ = 0;
  Unit unit_ = UnitPixel;
  INT style_ = FontStyleRegular;
  REAL emPixels_ = 0;
  mutable Status last_ = Ok;
};

class StringFormat {
 public:
  StringFormat() = default;
  explicit StringFormat(INT flags) : flags_(flags) {}
  // The generic default format keeps a small side padding; the typographic one has none.
  static const StringFormat* GenericDefault();
  static const StringFormat* GenericTypographic();
  StringFormat* Clone() const { return new StringFormat(*this); }

  Status SetAlignment(StringAlignment a) { align_ = a; return Ok; }
  StringAlignment GetAlignment() const { return align_; }
  Status SetLineAlignment(StringAlignment a) { lineAlign_ = a; return Ok; }
  StringAlignment GetLineAlignment() const { return lineAlign_; }
  Status SetTrimming(StringTrimming t) { trimming_ = t; return Ok; }
  StringTrimming GetTrimming() const { return trimming_; }
  Status SetFormatFlags(INT flags) { flags_ = flags; return Ok; }
  INT GetFormatFlags() const { return flags_; }
  bool Typographic() const { return typographic_; }

 private:
  INT flags_ = 0;
  StringAlignment align_ = StringAlignmentNear;
  StringAlignment lineAlign_ = StringAlignmentNear;
  StringTrimming trimming_ = StringTrimmingCharacter;
  bool typographic_ = false;
};

class InstalledFontCollection {
 public:
  InstalledFontCollection();
  INT GetFamilyCount() const { return INT(names_.size()); }
  // Exact family names as installed, sorted.
  const std::vector<std::wstring>& FamilyNames() const { return names_; }

 private:
  std::vector<std::wstring> names_;
};

// Loads our font configuration (once, thread-safe). Every font operation calls it first.
void EnsureFontConfiguration();

}  // namespace Gdiplus
