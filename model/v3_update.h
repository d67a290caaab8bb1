#pragma once
// The appearance mixin (border, fill, style with -10 = the user's picture) and the element base
// that most elements derive from.
#include "canvas/image_holder.h"
#include "model/appearance.h"
#include "model/member.h"

namespace GGauge {

inline constexpr int32_t kStyleUserPicture = -10;

class IPictureStyle {
 public:
  virtual ~IPictureStyle() = default;
  // 0 = a drawn style, 1 = a built-in picture style, 2 = the user picture.
  virtual int StyleKind(int style) = 0;
  virtual void SetPicture(ImageHolder* holder) = 0;
  virtual void SetPictureOrStyle(ImageHolder* holder, int style) = 0;
};

class IV3Update : public IPictureStyle {
 public:
  // 2 for the user picture, else 0.
  int StyleKind(int style) override;
  // style -10, pictureType 100, the holder's image as the picture's one cell (a copy, or the same
  // image when the holder only borrows it), usePicture 1. No holder changes nothing.
  void SetPicture(ImageHolder* holder) override;
  // SetPicture when a holder is given, else SetStyle.
  void SetPictureOrStyle(ImageHolder* holder, int newStyle) override;
  // Stores the style; any style but the user picture drops the picture and its cells.
  virtual void SetStyle(int newStyle);

  // The border record, the fill record, style.
  void Serialize(ByteStream& stream);

  BorderHelper border;
  FillHelper fill;
  int32_t style = 0;
};

// Border and fill without a style.
class V3FillBorderHelper {
 public:
  virtual ~V3FillBorderHelper() = default;
  void Serialize(ByteStream& stream);

  BorderHelper border;
  FillHelper fill;
};

class IMbV3Update : public GMember, public IV3Update {
 public:
  IMbV3Update() = default;
  IMbV3Update(const IMbV3Update& other) = default;
  IMbV3Update& operator=(const IMbV3Update& other) = default;

  IMbV3Update* Clone() const override { return new IMbV3Update(*this); }
  // The member record, then the appearance record.
  void Serialize(ByteStream& stream) override;

  // PNG resource id becomes the element's user picture (style -10, pictureType 100, usePicture
  // 1). A missing resource leaves the picture empty with the style and flags set.
  static void LoadPictureResource(IMbV3Update& element, int id);
  // The fill (the user picture when usePicture is set) over the parent layer's whole rectangle,
  // without a border.
  void DrawFillOverLayer(Gdiplus::Graphics& graphics);
};

}  // namespace GGauge
