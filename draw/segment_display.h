#pragma once
// Seven-segment number renderers of the numeric read-out: upright or italic digits with the point
// in a cell of its own, and narrower slanted digits with a round dot on the digit before the point.
// A renderer is a local object of one draw: Prepare, DrawNumber, Release (the destructor releases).
// Given a cell cache, DrawNumber composites the cells' pictures where the target allows; the
// segments' paths are then only built when a cell has no picture yet.
#include <memory>
#include <vector>

#include "draw/segment_cell_cache.h"
#include "draw/segment_geometry.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"

namespace Draw3 {

class GSegmentDisplay {
 public:
  GSegmentDisplay() = default;
  GSegmentDisplay(const GSegmentDisplay&) = delete;
  GSegmentDisplay& operator=(const GSegmentDisplay&) = delete;
  ~GSegmentDisplay() { Release(); }

  // digits are held to the rect's width in pixels (a cell needs one at least).
  // colour1 lights the digits before the point, colour2 those after it, colour3 the unlit
  // segments (none when its alpha is 0).
  void Prepare(const Gdiplus::RectF& rect, int digits, int decimals, wchar_t fill, bool italic,
               Gdiplus::ARGB color1, Gdiplus::ARGB color2, Gdiplus::ARGB color3);
  void DrawNumber(Gdiplus::Graphics& graphics, double value, GSegmentCellCache* cache = nullptr);
  void Release();

 private:
  // The segments' paths, built on first use after Prepare.
  const SegmentPaths& Paths();
  Gdiplus::RectF CellBounds();
  void DrawChar(Gdiplus::Graphics& graphics, wchar_t c, double x, double y, bool afterPoint);

  double digitWidth = 36;   // A
  double digitHeight = 60;  // B
  double sideMargin = 3;    // C
  double topMargin = 5;     // D
  SegmentPaths paths;
  std::unique_ptr<Gdiplus::SolidBrush> litBrush, decimalsBrush, offBrush;
  int digitCount = 0;
  int decimals = 0;
  wchar_t fillChar = L' ';
  float originX = 0, originY = 0;
  float pitch = 0;
  double scale = 0;
  bool italicDigits = false;
  bool prepared = false;
  std::vector<double> settings;  // what Prepare was given: the cell pictures depend on it
};

class GSegmentDisplaySlanted {
 public:
  GSegmentDisplaySlanted() = default;
  GSegmentDisplaySlanted(const GSegmentDisplaySlanted&) = delete;
  GSegmentDisplaySlanted& operator=(const GSegmentDisplaySlanted&) = delete;
  ~GSegmentDisplaySlanted() { Release(); }

  void Prepare(const Gdiplus::RectF& rect, int digits, int decimals, wchar_t fill, bool italic,
               Gdiplus::ARGB color1, Gdiplus::ARGB color2, Gdiplus::ARGB color3);
  void DrawNumber(Gdiplus::Graphics& graphics, double value, GSegmentCellCache* cache = nullptr);
  void Release();

 private:
  struct Proportion {
    double units;
    double pixels = 0;
  };
  void DrawChar(Gdiplus::Graphics& graphics, wchar_t c, double x, double y, bool afterPoint,
                bool pointLit);
  // The segments' paths, built on first use after Prepare.
  const SegmentPaths& Paths();
  Gdiplus::RectF CellBounds();

  Proportion cellPitch{12.6};
  Proportion cellHeight{19.0};
  Proportion digitBoxWidth{8.2};
  Proportion digitBoxHeight{14.3};
  Proportion digitOffsetX{1.25};
  Proportion digitOffsetY{2.35};
  Proportion pointOffsetX{10.21};
  Proportion pointOffsetY{15.3};
  Proportion pointDiameter{1.35};
  SegmentPaths paths;
  std::unique_ptr<Gdiplus::SolidBrush> litBrush, decimalsBrush, offBrush;
  int digitCount = 0;
  int decimals = 0;
  wchar_t fillChar = L' ';
  float originX = 0, originY = 0;
  bool italicDigits = false;
  bool prepared = false;
  std::vector<double> settings;  // what Prepare was given: the cell pictures depend on it
};

}  // namespace Draw3
