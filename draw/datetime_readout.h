#pragma once
// The date-time read-out in upright seven-segment digits: year-month-day (four- or two-digit
// year), then hours, minutes and optionally seconds with two-dot colons; either part can be off.
#include <memory>
#include <string>
#include <vector>

#include "draw/segment_cell_cache.h"
#include "draw/segment_geometry.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"

namespace Draw3 {

class GSegmentDateTime {
 public:
  GSegmentDateTime() = default;
  GSegmentDateTime(const GSegmentDateTime&) = delete;
  GSegmentDateTime& operator=(const GSegmentDateTime&) = delete;
  ~GSegmentDateTime() { Release(); }

  // timeMode: 0 h:m:s, 1 h:m, 2 none; dateMode: 0 yyyy-mm-dd, 1 yy-mm-dd, 2 none. colour1 lights
  // segments, colour2 (when its alpha is not 0) draws the unlit ones.
  void Prepare(const Gdiplus::RectF& rect, int timeMode, Gdiplus::ARGB color1, Gdiplus::ARGB color2,
               int dateMode);
  // Given a cell cache, the cells and colons are composited from their pictures where the
  // target allows.
  void DrawText(Gdiplus::Graphics& graphics, int year, int month, int day, int hour, int minute,
                int second, GSegmentCellCache* cache = nullptr);
  // The value as two '0'-filled digits.
  void DrawNumberPart(Gdiplus::Graphics& graphics, int value, double x, double y);
  // One cell per character from (x, y).
  void DrawString(Gdiplus::Graphics& graphics, const std::wstring& text, double x, double y);
  void DrawColon(Gdiplus::Graphics& graphics, double x, double y);
  void Release();

 private:
  struct Proportion {
    double units;
    double pixels = 0;
  };

  // Nothing is shown until Prepare has stored modes that show something.
  int timeMode = 2;
  int dateMode = 2;
  Proportion pitch{10.0};
  Proportion colonWidth{5.0};
  Proportion boxHeight{15.8};
  Proportion boxHeight2{15.8};
  Proportion digitBoxWidth{8.2};
  Proportion dotSize{1.4};
  Proportion digitBoxHeight{14.3};
  Proportion dotSpacing{7.9};
  Proportion digitOffsetX{0.9};
  Proportion dotOffsetX{1.8};
  Proportion digitOffsetY{0.75};
  Proportion dotOffsetY{3.95};
  Proportion dateTimeGap{6.0};
  Proportion sideMargin{3.0};
  // One character's segments with the digit box at (x, y).
  void DrawDigit(Gdiplus::Graphics& graphics, wchar_t c, double x, double y);
  void DrawDots(Gdiplus::Graphics& graphics, double x, double y);
  // A cell through the current draw's cache, or straight onto the graphics.
  template <typename Paint>
  void Cell(Gdiplus::Graphics& graphics, double x, double y, wchar_t glyph, const Gdiplus::RectF& bounds,
            Paint paint);

  SegmentPaths paths;
  std::unique_ptr<Gdiplus::SolidBrush> litBrush, offBrush;
  float originX = 0, originY = 0;
  std::vector<double> settings;     // what Prepare was given: the cell pictures depend on it
  SegmentCellDraw* cells = nullptr;  // during DrawText with a cache
  int slot = 0;
  Gdiplus::RectF digitBounds, colonBounds;
};

}  // namespace Draw3
