#pragma once
// The records in which elements store their look (border, fill, font, ticks, range, shadow) and
// the factories that turn them into the drawing kit's objects for one draw call. Lengths are in
// percent units: one unit is min(width, height) / 100 of the parent layer's pixel rectangle.
#include <memory>
#include <string>

#include "draw/border.h"
#include "draw/fill.h"
#include "draw/font.h"
#include "draw/picture_cells.h"
#include "stream/byte_stream.h"

namespace GGauge {

struct BorderHelper {
  VersionPair version;
  int32_t type = Draw3::BorderSolid;  // 5 = no border
  float width = 0.1f;
  Gdiplus::ARGB color = 0xFF000000u;

  // Version word, type, width, colour.
  void Serialize(ByteStream& stream);
};

class FillHelper {
 public:
  FillHelper() = default;
  // The picture is copied with its cells (an image the source only borrows stays shared).
  FillHelper(const FillHelper& other);
  FillHelper& operator=(const FillHelper& other);
  virtual ~FillHelper() = default;

  // Version word, usePicture, type, color1, color2, pictureType, then the picture record when
  // usePicture is set.
  void Serialize(ByteStream& stream);

  // The picture becomes the image cut into an angle-indexed strip (picture mode 0) and
  // pictureType 100; usePicture is left to the caller.
  static void SetRotaryStrip(FillHelper& fill, ImageHolder& image);
  static void LoadRotaryStrip(FillHelper& fill, int pngId);

  VersionPair version;
  int32_t type = Draw3::FillLinearForwardDiagonal;  // 11 = no fill
  Gdiplus::ARGB color1 = 0xFFA9A9A9u;
  Gdiplus::ARGB color2 = 0xFF000000u;
  int32_t usePicture = 0;  // 1 = the fill is the picture
  int32_t pictureType = Draw3::FillPictureFit;
  Draw3::GShapePictureSingle picture;
};

// A fill with a rim (frames).
class FillHelperEx : public FillHelper {
 public:
  // The fill record, the second version word, rimWidth, rimRatio.
  void Serialize(ByteStream& stream);

  VersionPair version2;
  double rimWidth = 6.0;
  double rimRatio = double(0.3f);
};

struct FontHelper {
  VersionPair version;
  std::wstring face = L"Tahoma";
  Gdiplus::ARGB color = 0xFF000000u;
  double size = 10.0;  // percent units
  int32_t bold = 0;

  // Version word, face, colour, size, bold.
  void Serialize(ByteStream& stream);
  // A font of the face and colour, weight 700 or 400, height size x unit truncated to pixels.
  std::unique_ptr<Draw3::GFont> CreateGFont(double unit) const;
};

struct TickHelper {
  VersionPair version;
  int32_t count = 10;
  int32_t minorTicks = 0;
  int32_t minorCount = 3;

  // Version word, count, minorTicks, minorCount.
  void Serialize(ByteStream& stream);
};

// Where a range band lies; the range elements set the values.
class IRangeType {
 public:
  virtual ~IRangeType() = default;
  // rangeMode, then the six doubles; no version word.
  void Serialize(ByteStream& stream);

  int32_t rangeMode = 0;
  double startPercent = 0;
  double spanPercent = 0;
  double arcStart = 0;
  double arcSweep = 0;
  double valueStart = 0;
  double valueLength = 0;
};

// Where a new range bar lies: over the last fifth by percent, the other modes' fields giving the
// same stretch of a default layer.
void SetRangeBarPlace(IRangeType& range);

class ShadowHelper {
 public:
  virtual ~ShadowHelper() = default;
  // enabled, dx, dy, then the colour; no version word.
  void Serialize(ByteStream& stream);
  // A solid fill in the shadow colour.
  std::unique_ptr<Draw3::GFill> CreateFill() const;

  int32_t enabled = 0;
  Gdiplus::ARGB color = 0x80808080u;
  float dx = 0.5f;  // percent units
  float dy = 0.5f;
};

// A pen-giving border for one draw; null for type 5 or a width below 0.0001.
std::unique_ptr<Draw3::GBorder> CreateGBorder(const BorderHelper& border, double unit);
// The picture when usePicture is set (of type pictureType); else null for type 11, or a fill of
// type and both colours. The fill refers to the record's picture, which must outlive it.
std::unique_ptr<Draw3::GFill> CreateGFill(FillHelper& fill);

}  // namespace GGauge
