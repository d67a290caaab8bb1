#pragma once
// The picture a picture fill draws: the abstract base of sprite-sheet pictures. The base does
// nothing; the picture with cells derives from it.
#include "canvas/image_holder.h"

class ByteStream;

namespace Draw3 {

class GShapePicture {
 public:
  GShapePicture() = default;
  GShapePicture(const GShapePicture&) = delete;
  GShapePicture& operator=(const GShapePicture&) = delete;
  virtual ~GShapePicture() = default;
  virtual void Serialize(ByteStream& /*stream*/) {}
  // The picture for the value, owned by the picture; null when there is none.
  virtual ImageHolder* GetPicture(double /*value*/) { return nullptr; }
  virtual void ClearCells() {}
  virtual int GetCellCount() { return 0; }
  virtual void SetMode(int /*mode*/) {}
  virtual int GetMode() { return 0; }
  virtual void Reserved7() {}
  virtual void SetImage(ImageHolder& /*holder*/) {}
};

}  // namespace Draw3
