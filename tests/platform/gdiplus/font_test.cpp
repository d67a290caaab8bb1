// Font configuration, font resolution and sizes.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <memory>
#include <string>

#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/text_context.h"

namespace Gdiplus {
namespace {

// With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
// returned.
std::string Basename(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The file Pango loads for a font description through our configuration.
std::string ResolvedFile(const PangoFontDescription* desc) {
  PangoFont* font = pango_context_load_font(detail::ThreadMetricsContext(), desc);
  if (!font) return {};
  std::string file;
  FcChar8* f = nullptr;
  // The string belongs to the font's pattern, so it is copied into file before the font is
  // released. If there is no match, file stays empty and so does the result.
  if (FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FILE, 0, &f) == FcResultMatch)
    file = reinterpret_cast<const char*>(f);
  g_object_unref(font);
  return Basename(file);
}

TEST(FontConfiguration, AliasedFacesResolveToTheConfiguredFiles) {
  struct Case {
    const wchar_t* face;
    int weight;
    const char* file;
  };
  const Case cases[] = {
      {L"Verdana", 400, "DejaVuSans.ttf"},
      {L"Verdana", 650, "DejaVuSans-Bold.ttf"},  // 650 is closer to bold
      {L"Tahoma", 400, "tahoma.ttf"},
      {L"Tahoma", 700, "tahomabd.ttf"},
      {L"MS Shell Dlg", 400, "tahoma.ttf"},
      {L"Arial", 400, "LiberationSans-Regular.ttf"},
      {L"Arial", 700, "LiberationSans-Bold.ttf"},
  };
  for (const Case& c : cases) {
    LogFont lf;
    lf.height = 16;
    lf.weight = c.weight;
    lf.faceName = c.face;
    Font font(lf);
    ASSERT_TRUE(font.IsAvailable());
    // Comparing file names rather than family names shows which face really was loaded, including
    // whether bold came from its own file.
    EXPECT_EQ(ResolvedFile(font.Description()), c.file) << std::string(c.face, c.face + wcslen(c.face)) << " "
                                                        << c.weight;
  }
}

TEST(FontConfiguration, PlainFontconfigQueriesSeeTheSameAliases) {
  // The queries below pass a null configuration, which means Fontconfig's current one, so ours has
  // to be in place first.
  EnsureFontConfiguration();
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>("Verdana"));
  // Fontconfig expects both substitution steps before a match: this one applies the alias rules,
  // the next fills in what the pattern leaves open.
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult r;
  FcPattern* match = FcFontMatch(nullptr, p, &r);
  ASSERT_NE(match, nullptr);
  FcChar8* file = nullptr;
  ASSERT_EQ(FcPatternGetString(match, FC_FILE, 0, &file), FcResultMatch);
  EXPECT_EQ(Basename(reinterpret_cast<const char*>(file)), "DejaVuSans.ttf");
  // The file name points into match, so the pattern is freed only after the comparison.
  FcPatternDestroy(match);
  FcPatternDestroy(p);
}

TEST(FontConfiguration, ChineseTextFallsBackToWenQuanYi) {
  Font font(L"Verdana", 14, FontStyleRegular, UnitPixel);
  PangoLayout* layout = pango_layout_new(detail::ThreadDrawContext());
  pango_layout_set_font_description(layout, font.Description());
  pango_layout_set_text(layout, "\xE4\xB8\xAD\xE6\x96\x87", -1);  // two Han characters
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  // A line without runs has no font to inspect, so the test stops before following the pointer.
  ASSERT_NE(line->runs, nullptr);
  auto* run = static_cast<PangoLayoutRun*>(line->runs->data);
  FcChar8* file = nullptr;
  FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(run->item->analysis.font)), FC_FILE, 0, &file);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Basename(reinterpret_cast<const char*>(file)), "wqy-microhei.ttc");
  // The line and its run belong to the layout, so it is released only after the file name has been
  // read.
  g_object_unref(layout);
}

TEST(FontConfiguration, MissingFaceIsSubstitutedWithoutFailure) {
  Font font(L"No Such Face Anywhere", 12, FontStyleRegular, UnitPixel);
  // Unlike a FontFamily, which reports a missing name as not found, a Font must still come out
  // usable with some substitute.
  EXPECT_TRUE(font.IsAvailable());
  EXPECT_EQ(font.GetLastStatus(), Ok);
  EXPECT_FALSE(ResolvedFile(font.Description()).empty());
  EXPECT_GT(font.GetHeight(), 10.0f);
}

// Mean ink per row across the stems of "lll", in pixels of full coverage.
double StemInk(int weight) {
  LogFont lf;
  lf.height = 48;
  lf.weight = weight;
  lf.faceName = L"Tahoma";
  Font font(lf);
  Bitmap bitmap(120, 60);
  Graphics g(&bitmap);
  SolidBrush black(Color(0xFF000000u));
  g.DrawString(L"lll", -1, &font, PointF(4, 4), &black);
  double coverage = 0;
  int rows = 0;
  // The band of rows 18 to 39 is averaged, which evens out small differences between rows.
  for (int y = 18; y < 40; ++y, ++rows)
    for (int x = 0; x < 120; ++x) coverage += bitmap.GetPixelArgb(x, y) >> 24;
  // Alpha sums become full pixels, then a mean per row, then a mean per letter. Three stems 4
  // pixels wide add 3060 to a row, and 3060 / 255 / 3 = 4.
  return coverage / 255.0 / rows / 3;
}

TEST(FontConfiguration, BoldTahomaHasClearlyWiderStems) {
  const double regular = StemInk(400);
  // The ratio tests below mean little if hardly any ink was drawn, so a plausible regular stem is
  // required first.
  ASSERT_GT(regular, 2.0);
  EXPECT_GT(StemInk(700), regular * 1.35) << "regular stem " << regular;
  EXPECT_GT(StemInk(550), regular * 1.35) << "weights from 550 pick the bold face";
}

TEST(LogicalFont, PositiveHeightIsTheCellHeight) {
  // em = cell * unitsPerEm / (winAscent + winDescent), from the faces' OS/2 tables. Wine's Tahoma
  // asks for its typographic metrics, which are much smaller than its cell.
  struct Case {
    const wchar_t* face;
    double emPerCell;
  };
  for (const Case c : {Case{L"Verdana", 2048.0 / (1901 + 483)}, Case{L"Tahoma", 2048.0 / (2049 + 423)},
                       Case{L"Arial", 2048.0 / (1854 + 434)}}) {
    for (int height : {9, 20, 57}) {
      LogFont lf;
      lf.height = height;
      lf.faceName = c.face;
      Font font(lf);
      ASSERT_TRUE(font.IsAvailable());
      // For Verdana the factor is 2048 / 2384, about 0.859, so a cell of 20 gives an em of about
      // 17.18 pixels.
      EXPECT_NEAR(font.EmPixels(), height * c.emPerCell, 0.01) << height;
      // Ascent and descent must fill the requested cell exactly, even for a face whose typographic
      // metrics are smaller.
      EXPECT_NEAR(font.Ascent() + font.Descent(), height, 0.01) << height;
      EXPECT_NEAR(font.GetHeight(), height, 0.01);
    }
  }
}

TEST(LogicalFont, NegativeHeightIsTheEmAndZeroADefaultSize) {
  LogFont lf;
  lf.faceName = L"Tahoma";
  lf.height = -20;
  Font em(lf);
  EXPECT_FLOAT_EQ(em.EmPixels(), 20.0f);
  // The cell is taller than the em: with Tahoma's figures from the test above, 20 * 2472 / 2048 is
  // about 24.1.
  EXPECT_GT(em.GetHeight(), 20.0f);

  lf.height = 0;
  Font byDefault(lf);
  ASSERT_TRUE(byDefault.IsAvailable());
  // Zero asks for a default whose exact size is left open, so only a readable range is checked.
  EXPECT_GT(byDefault.GetHeight(), 8.0f);
  EXPECT_LT(byDefault.GetHeight(), 30.0f);
}

TEST(LogicalFont, FaceNameIsCutAt31Characters) {
  LogFont lf;
  lf.height = 12;
  lf.faceName = L"Tahoma" + std::wstring(40, L'x');
  FontFamily family;
  // The name asked for has 6 + 40 = 46 characters. The Font is a temporary that is gone after this
  // statement, so family must not depend on it.
  Font(lf).GetFamily(&family);
  EXPECT_EQ(family.Name().size(), 31u);
}

TEST(FontBySize, UnitsConvertAt96Dpi) {
  struct Case {
    REAL size;
    Unit unit;
    REAL em;
  };
  const Case cases[] = {
      {12, UnitPixel, 12},
      {9, UnitPoint, 12},
      {10, UnitPoint, 13.3333f},
      {1, UnitInch, 96},
  };
  for (const Case& c : cases) {
    Font font(L"Tahoma", c.size, FontStyleBold, c.unit);
    // A point is 1/72 inch, so 9 points give 9 * 96 / 72 = 12 pixels and 10 points give 13.3333.
    EXPECT_NEAR(font.EmPixels(), c.em, 1e-3) << c.size << " unit " << c.unit;
    // Size and unit are reported as they were passed in, not converted to pixels.
    EXPECT_EQ(font.GetSize(), c.size);
    EXPECT_EQ(font.GetUnit(), c.unit);
    EXPECT_EQ(font.GetStyle(), FontStyleBold);
  }
  Font bold(L"Tahoma", 12, FontStyleBold, UnitPixel);
  EXPECT_EQ(ResolvedFile(bold.Description()), "tahomabd.ttf");
}

TEST(FontBySize, UnusableSizesGiveAFailedFont) {
  // Besides zero, negative and non-finite sizes, 1e9 checks that a finite but absurdly large size
  // is refused too.
  for (REAL size : {0.0f, -3.0f, std::numeric_limits<REAL>::quiet_NaN(), std::numeric_limits<REAL>::infinity(),
                    1e9f}) {
    Font font(L"Tahoma", size, FontStyleRegular, UnitPixel);
    EXPECT_FALSE(font.IsAvailable()) << size;
    EXPECT_EQ(font.GetLastStatus(), InvalidParameter);
  }
}

TEST(FontBySize, CopiesAreIndependent) {
  auto* original = new Font(L"Arial", 15, FontStyleItalic, UnitPixel);
  std::unique_ptr<Font> copy(original->Clone());
  // The original goes before the copy is used, so anything the copy still borrowed from it would
  // show up below.
  delete original;
  ASSERT_TRUE(copy->IsAvailable());
  EXPECT_EQ(ResolvedFile(copy->Description()), "LiberationSans-Italic.ttf");
  FontFamily family;
  copy->GetFamily(&family);
  // The family keeps the name that was asked for, although the file loaded belongs to Liberation
  // Sans.
  EXPECT_EQ(family.Name(), L"Arial");
}

TEST(FontFamilies, InstalledNamesAreExactSortedAndUnique) {
  InstalledFontCollection installed;
  const auto& names = installed.FamilyNames();
  for (const wchar_t* expected : {L"DejaVu Sans", L"Liberation Sans", L"Tahoma", L"WenQuanYi Micro Hei"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Looking at neighbours finds every duplicate only because the list is sorted, as checked just
  // before.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  EXPECT_EQ(installed.GetFamilyCount(), INT(names.size()));
}

TEST(FontFamilies, AvailabilityIsExactMembershipIgnoringCase) {
  struct Case {
    const wchar_t* name;
    bool available;
  };
  // Aliased names such as Verdana and Arial count as available, while the prefix "Liberation" does
  // not: the match is on whole names. An empty name is not found either.
  const Case cases[] = {
      {L"Tahoma", true}, {L"tahoma", true}, {L"Verdana", true}, {L"Arial", true},
      {L"Liberation Sans", true}, {L"Liberation", false}, {L"No Such Face", false}, {L"", false},
  };
  for (const Case& c : cases) {
    FontFamily family(c.name);
    EXPECT_EQ(family.IsAvailable(), c.available) << std::string(c.name, c.name + wcslen(c.name));
    EXPECT_EQ(family.GetLastStatus(), c.available ? Ok : FontFamilyNotFound);
  }
  ASSERT_NE(FontFamily::GenericSansSerif(), nullptr);
  EXPECT_TRUE(FontFamily::GenericSansSerif()->IsAvailable());
  Font font(FontFamily::GenericSansSerif(), 12, FontStyleRegular, UnitPixel);
  EXPECT_TRUE(font.IsAvailable());
}

TEST(StringFormats, GenericFormatsDifferInPaddingAndFlags) {
  const StringFormat* typographic = StringFormat::GenericTypographic();
  EXPECT_TRUE(typographic->Typographic());
  EXPECT_EQ(typographic->GetFormatFlags(),
            StringFormatFlagsLineLimit | StringFormatFlagsNoClip | StringFormatFlagsNoFitBlackBox);
  EXPECT_EQ(typographic->GetTrimming(), StringTrimmingNone);
  std::unique_ptr<StringFormat> clone(typographic->Clone());
  EXPECT_TRUE(clone->Typographic());
  // The generic formats are handed out as const pointers, so callers adjust a clone; the change
  // must not show in the original.
  clone->SetAlignment(StringAlignmentCenter);
  EXPECT_EQ(typographic->GetAlignment(), StringAlignmentNear);

  const StringFormat* generic = StringFormat::GenericDefault();
  EXPECT_FALSE(generic->Typographic());
  EXPECT_EQ(generic->GetFormatFlags(), 0);
}

}  // namespace
}  // namespace Gdiplus
