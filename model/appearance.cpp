/*
 * Streams the stored look of elements and turns it into borders, fills and fonts for drawing. The
 * order of calls in each Serialize is the stored layout, so moving one changes how existing data
 * is read. CreateGBorder and CreateGFill return null where nothing is to be drawn.
 */
#include "model/appearance.h"

#include <cmath>

namespace GGauge {

void BorderHelper::Serialize(ByteStream& stream) {
  stream.SerializeVersion(version);
  stream.Serialize(type);
  stream.Serialize(width);
  stream.Serialize(color);
}

FillHelper::FillHelper(const FillHelper& other)
    : version(other.version),
      type(other.type),
      color1(other.color1),
      color2(other.color2),
      usePicture(other.usePicture),
      pictureType(other.pictureType) {
  // The picture has its own copy routine. A new field must be added both to this constructor and
  // to operator=.
  picture.Assign(other.picture);
}

FillHelper& FillHelper::operator=(const FillHelper& other) {
  if (this != &other) {
    version = other.version;
    type = other.type;
    color1 = other.color1;
    color2 = other.color2;
    usePicture = other.usePicture;
    pictureType = other.pictureType;
    picture.Assign(other.picture);
  }
  return *this;
}

void FillHelper::Serialize(ByteStream& stream) {
  stream.SerializeVersion(version);
  stream.Serialize(usePicture);
  stream.Serialize(type);
  stream.Serialize(color1);
  stream.Serialize(color2);
  stream.Serialize(pictureType);
  // The flag was streamed first, so a reader knows by now whether a picture record follows.
  if (usePicture) picture.Serialize(stream);
}

// Until usePicture is set, CreateGFill goes on using type and colours, and Serialize leaves the
// strip out.
void FillHelper::SetRotaryStrip(FillHelper& fill, ImageHolder& image) {
  fill.pictureType = Draw3::FillPictureFit;
  fill.picture.SetRotaryStrip(image);
}

void FillHelper::LoadRotaryStrip(FillHelper& fill, int pngId) {
  fill.pictureType = Draw3::FillPictureFit;
  fill.picture.LoadRotaryStrip(pngId);
}

// Not virtual: a call through a FillHelper reference streams the base part alone.
void FillHelperEx::Serialize(ByteStream& stream) {
  FillHelper::Serialize(stream);
  stream.SerializeVersion(version2);
  stream.Serialize(rimWidth);
  stream.Serialize(rimRatio);
}

void FontHelper::Serialize(ByteStream& stream) {
  stream.SerializeVersion(version);
  stream.Serialize(face);
  stream.Serialize(color);
  stream.Serialize(size);
  stream.Serialize(bold);
}

std::unique_ptr<Draw3::GFont> FontHelper::CreateGFont(double unit) const {
  auto font = std::make_unique<Draw3::GFont>();
  font->face = face;
  font->color = color;
  font->weight = bold ? 700 : 400;
  // Size 10 at 2.57 pixels per unit is 25.7, stored as 25. The limit of 1e9 keeps the conversion
  // inside int32_t.
  const double height = size * unit;
  // Truncated like the integer cell height of a logical font; a height no integer holds gives 0.
  font->height = std::isfinite(height) && std::fabs(height) < 1e9 ? int32_t(height) : 0;
  return font;
}

void TickHelper::Serialize(ByteStream& stream) {
  stream.SerializeVersion(version);
  stream.Serialize(count);
  stream.Serialize(minorTicks);
  stream.Serialize(minorCount);
}

void IRangeType::Serialize(ByteStream& stream) {
  stream.Serialize(rangeMode);
  stream.Serialize(startPercent);
  stream.Serialize(spanPercent);
  stream.Serialize(arcStart);
  stream.Serialize(arcSweep);
  stream.Serialize(valueStart);
  stream.Serialize(valueLength);
}

// Overwrites every field; the percent and value pairs both end at 80 + 20 = 100.
void SetRangeBarPlace(IRangeType& range) {
  range.rangeMode = 1;
  range.startPercent = 80;
  range.spanPercent = 20;
  range.arcStart = 30;
  range.arcSweep = 300;
  range.valueStart = 80;
  range.valueLength = 20;
}

void ShadowHelper::Serialize(ByteStream& stream) {
  stream.Serialize(enabled);
  stream.Serialize(dx);
  stream.Serialize(dy);
  stream.Serialize(color);
}

// Does not look at enabled, so the caller decides whether a shadow is drawn.
std::unique_ptr<Draw3::GFill> ShadowHelper::CreateFill() const {
  auto fill = std::make_unique<Draw3::GFill>(Draw3::FillSolid);
  fill->color1 = color;
  fill->color2 = color;
  return fill;
}

std::unique_ptr<Draw3::GBorder> CreateGBorder(const BorderHelper& border, double unit) {
  // The width is tested before scaling, so a small unit cannot turn a border into null; a negative
  // width does give null.
  if (border.type == Draw3::BorderNone || double(border.width) < 0.0001) return nullptr;
  auto pen = std::make_unique<Draw3::GBorder>();
  pen->type = border.type;
  pen->width = float(border.width * unit);
  pen->color = border.color;
  return pen;
}

std::unique_ptr<Draw3::GFill> CreateGFill(FillHelper& fill) {
  // Comes before the type test, so a picture is used even when type is FillNone.
  if (fill.usePicture) return std::make_unique<Draw3::GFill>(fill.pictureType, &fill.picture);
  if (fill.type == Draw3::FillNone) return nullptr;
  auto brush = std::make_unique<Draw3::GFill>(fill.type);
  brush->color1 = fill.color1;
  brush->color2 = fill.color2;
  return brush;
}

}  // namespace GGauge
