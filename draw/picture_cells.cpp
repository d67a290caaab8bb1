#include "draw/picture_cells.h"

#include "draw/angle_math.h"
#include "stream/byte_stream.h"

using Gdiplus::Image;

namespace Draw3 {
namespace {

bool CellHolds(double from, double to, double v) {
  if (from <= to) return from <= v && v < to;
  // A slice that crosses 0 ends up with its start above its end once normalised; without this
  // its frame would never be shown.
  return v >= from || v < to;
}

// The image a holder gives away: shared when it only borrows it, else a copy of our own.
struct TakenImage {
  Image* image = nullptr;
  int32_t borrowed = 0;
};

TakenImage TakeFrom(const ImageHolder& holder) {
  if (holder.image == nullptr) return {};
  if (holder.borrowed) return {holder.image, 1};
  return {holder.image->Clone(), 0};
}

}  // namespace

GShapePictureSingle::~GShapePictureSingle() { ClearCells(); }

void GShapePictureSingle::ClearCells() {
  DeleteImageHolder(cellCanvas);
  cellCanvas = nullptr;
  cellRects.clear();
  ImageHolder::Reset(image);
  cellFrom.clear();
  cellTo.clear();
}

void GShapePictureSingle::Assign(const GShapePictureSingle& source) {
  if (&source == this) return;
  ReplaceImageFrom(source.image);
  mode = source.mode;
  cellFrom = source.cellFrom;
  cellTo = source.cellTo;
  cellRects = source.cellRects;
}

void GShapePictureSingle::Serialize(ByteStream& stream) {
  if (stream.IsStoring()) {
    stream.WriteInt(mode);
    const int32_t n = GetCellCount();
    stream.WriteInt(n);
    for (int32_t i = 0; i < n; ++i) {
      stream.WriteDouble(cellFrom[i]);
      stream.WriteDouble(cellTo[i]);
      stream.WriteInt(cellRects[i].x);
      stream.WriteInt(cellRects[i].y);
      stream.WriteInt(cellRects[i].width);
      stream.WriteInt(cellRects[i].height);
    }
    stream.WriteImage(image.image);
    return;
  }
  ClearCells();
  int32_t m = 0, n = 0;
  stream.ReadInt(m);
  mode = m;
  stream.ReadInt(n);
  for (int32_t i = 0; i < n; ++i) {
    // A whole cell is read before it is appended, so the three lists never differ in length.
    double from = 0, to = 0;
    PictureCellRect r;
    stream.ReadDouble(from);
    stream.ReadDouble(to);
    stream.ReadInt(r.x);
    stream.ReadInt(r.y);
    stream.ReadInt(r.width);
    stream.ReadInt(r.height);
    cellFrom.push_back(from);
    cellTo.push_back(to);
    cellRects.push_back(r);
  }
  stream.ReadImage(image);
}

ImageHolder* GShapePictureSingle::GetPicture(double value) {
  const size_t n = cellFrom.size();
  if (n == 0) return nullptr;
  if (n == 1) return &image;
  const double v = NormalizeAngleFrom(value, 0);
  for (size_t i = 0; i < n; ++i) {
    if (!CellHolds(cellFrom[i], cellTo[i], v)) continue;
    if (cellCanvas == nullptr) cellCanvas = new ImageHolder;
    const PictureCellRect& r = cellRects[i];
    ImageHolder::CopyPart(*cellCanvas, image, r.x, r.y, r.width, r.height);
    return cellCanvas;
  }
  return nullptr;
}

void GShapePictureSingle::ReplaceImageFrom(const ImageHolder& holder) {
  TakenImage taken;
  if (&holder == &image || (holder.image != nullptr && holder.image == image.image && !image.borrowed)) {
    // Our own image (or a holder that only borrows it, as another picture's may): keep it as it is
    // held rather than free it.
    taken = {image.image, image.borrowed};
    image.image = nullptr;
    image.borrowed = 0;
  } else {
    taken = TakeFrom(holder);
  }
  ClearCells();
  image.image = taken.image;
  image.borrowed = taken.borrowed;
}

void GShapePictureSingle::AddWholeImageCell(double from, double to) {
  PictureCellRect r;
  if (image.image != nullptr) {
    r.width = int(image.image->GetWidth());
    r.height = int(image.image->GetHeight());
  }
  AddCell(r, from, to);
}

void GShapePictureSingle::SetImage(ImageHolder& holder) {
  ReplaceImageFrom(holder);
  AddWholeImageCell(0, 360);
}

void GShapePictureSingle::AddCell(const PictureCellRect& rect, double from, double to) {
  from = NormalizeAngleFrom(from, 0);
  to = NormalizeAngleFrom(to, 0);
  if (to == 0) to = 360;
  cellFrom.push_back(from);
  cellTo.push_back(to);
  cellRects.push_back(rect);
}

void GShapePictureSingle::AddRotaryCells() {
  if (image.image == nullptr) return;
  const int w = int(image.image->GetWidth());
  const int h = int(image.image->GetHeight());
  // A strip one pixel high has no frame grid (and h - 1 would divide by zero): no frames.
  if (h <= 1) return;
  const int n = (w - 1) / (h - 1);
  if (n <= 0) return;
  const double s = 360.0 / n;
  for (int i = 0; i < n; ++i) {
    AddCell(PictureCellRect{1 + i * (h - 1), 1, h - 2, h - 2}, 270 - i * s, 270 - (i - 1) * s);
  }
}

void GShapePictureSingle::LoadRotaryStrip(int pngId) {
  ClearCells();
  if (!ImageHolder::LoadPng(pngId, image)) return;
  AddRotaryCells();
  SetMode(0);
}

void GShapePictureSingle::SetRotaryStrip(ImageHolder& holder) {
  ReplaceImageFrom(holder);
  AddRotaryCells();
  SetMode(0);
}

void GShapePictureSingle::LoadStateStrip(int pngId, int stateCount) {
  ClearCells();
  if (!ImageHolder::LoadPng(pngId, image)) return;
  AddStateCells(stateCount);
  SetMode(0);
}

void GShapePictureSingle::SetStateStrip(ImageHolder& holder, int stateCount) {
  ReplaceImageFrom(holder);
  AddStateCells(stateCount);
  SetMode(0);
}

void GShapePictureSingle::AddStateCells(int stateCount) {
  // No states, no frames (and no division by zero).
  if (image.image == nullptr || stateCount <= 0) return;
  const int fw = int(image.image->GetWidth()) / stateCount;
  const int h = int(image.image->GetHeight());
  for (int i = 0; i < stateCount; ++i) AddCell(PictureCellRect{i * fw, 0, fw, h}, i, i + 1);
}

void GShapePictureSingle::SetStripFrame(ImageHolder& holder, int frame) {
  // The frame is cut into a holder of its own first: the source may be our image or our canvas.
  ImageHolder part;
  const int w = holder.image != nullptr ? int(holder.image->GetWidth()) : 0;
  const int h = holder.image != nullptr ? int(holder.image->GetHeight()) : 0;
  const int half = w / 2;
  if (holder.image != nullptr) ImageHolder::CopyPart(part, holder, frame * half, 0, half, h);
  ClearCells();
  image.image = part.image;
  part.image = nullptr;
  AddCell(PictureCellRect{0, 0, half, h}, 0, 1);
}

void GShapePictureSingle::SetSingleImage(ImageHolder& holder) {
  ReplaceImageFrom(holder);
  AddWholeImageCell(0, 1);
  SetMode(0);
}

}  // namespace Draw3
