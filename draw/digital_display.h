#pragma once
// Read-out digits drawn as "Tahoma" text, one character per cell: GDigitalDisplay3 (regular
// weight) and GDigitalDisplay4 (heavier, narrower cells). Local objects of one draw: Prepare,
// DrawNumber, Release (the destructor releases). Given a cell cache, DrawNumber composites the
// characters' pictures where the target allows.
#include <memory>
#include <vector>

#include "draw/font.h"
#include "draw/segment_cell_cache.h"
#include "platform/gdiplus/graphics.h"

namespace Draw3 {

class GDigitalDisplay3 {
 public:
  GDigitalDisplay3() : GDigitalDisplay3(10.6, 1.2, 0.4) {}
  GDigitalDisplay3(const GDigitalDisplay3&) = delete;
  GDigitalDisplay3& operator=(const GDigitalDisplay3&) = delete;
  virtual ~GDigitalDisplay3() { Release(); }

  // colour1 draws the digits; colour2 those after the point, unless it is exactly 0x00FFFFFF.
  // digits are held to the rect's width in pixels.
  void Prepare(const Gdiplus::RectF& rect, int digits, Gdiplus::ARGB color1, Gdiplus::ARGB color2,
               int decimals, wchar_t fill);
  void DrawNumber(Gdiplus::Graphics& graphics, double value, GSegmentCellCache* cache = nullptr);
  void Release();

 protected:
  GDigitalDisplay3(double pitch, double offsetX, double weight)
      : cellPitch{pitch}, digitOffsetX{offsetX}, weightFactor(weight) {}

 private:
  struct Proportion {
    double units;
    double pixels = 0;
  };
  Proportion cellPitch;
  Proportion cellHeight{19.0};
  Proportion digitBoxWidth{8.2};
  Proportion digitBoxHeight{14.3};
  Proportion digitOffsetX;
  Proportion digitOffsetY{2.35};
  std::unique_ptr<GFont> mainFont, decimalsFont;
  bool fontsCreated = false;
  int digitCount = 0;
  int decimals = 0;
  wchar_t fillChar = L' ';
  float originX = 0, originY = 0;
  double weightFactor;
  std::vector<double> settings;  // what Prepare was given: the cell pictures depend on it
};

class GDigitalDisplay4 : public GDigitalDisplay3 {
 public:
  GDigitalDisplay4() : GDigitalDisplay3(8.2, 0, 0.65) {}
};

}  // namespace Draw3
