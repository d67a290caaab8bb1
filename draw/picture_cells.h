#pragma once
// A sprite sheet: one image and a table of cells, each a rectangle of the image with the range of
// values for which it is shown (a knob turned in steps, a switch in states, a lamp lit and dark).
#include <vector>

#include "canvas/image_holder.h"
#include "draw/shape_picture.h"

class ByteStream;

namespace Draw3 {

struct PictureCellRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PictureCellRect&, const PictureCellRect&) = default;
};

class GShapePictureSingle : public GShapePicture {
 public:
  // No image, no cells, no canvas, mode 1.
  GShapePictureSingle() = default;
  ~GShapePictureSingle() override;

  // Copies mode and cells and takes the source's image (shared when the source only borrows it,
  // else cloned). Assigning a picture to itself keeps everything.
  void Assign(const GShapePictureSingle& source);

  // The picture record: mode, cell count, the cells (from, to, x, y, width, height), the image.
  // Reading keeps the cells exactly as stored.
  void Serialize(ByteStream& stream) override;
  // One cell: the whole image. Several: the bitmap of the first cell whose range holds the value
  // normalised into [0, 360); a range whose start lies above its end runs through 0. The
  // returned holder stays the picture's and is overwritten by the next call. Null when nothing
  // matches.
  ImageHolder* GetPicture(double value) override;
  void ClearCells() override;
  int GetCellCount() override { return int(cellFrom.size()); }
  void SetMode(int m) override { mode = m; }
  int GetMode() override { return mode; }
  // Takes the holder's image (its own holder keeps its image) as one cell over [0, 360).
  void SetImage(ImageHolder& holder) override;

  // Appends a cell; from and to are normalised into [0, 360), a to of 0 becoming 360.
  void AddCell(const PictureCellRect& rect, double from, double to);

  // A horizontal strip of square frames inside a one-pixel grid, frame 0 at 270 degrees and each
  // next frame the slice below it. Mode 0.
  void LoadRotaryStrip(int pngId);
  void SetRotaryStrip(ImageHolder& holder);
  // N equal frames side by side, frame i for the values [i, i + 1). Mode 0.
  void LoadStateStrip(int pngId, int stateCount);
  // The same for a strip at hand; its image is taken as SetImage takes it.
  void SetStateStrip(ImageHolder& holder, int stateCount);
  // Frame k of a two-frame strip becomes the picture's own image, one cell for [0, 1).
  void SetStripFrame(ImageHolder& holder, int frame);
  // The holder's image as one cell for [0, 1). Mode 0.
  void SetSingleImage(ImageHolder& holder);

  std::vector<double> cellFrom;
  std::vector<double> cellTo;
  std::vector<PictureCellRect> cellRects;
  ImageHolder image;
  ImageHolder* cellCanvas = nullptr;  // owned
  int mode = 1;

 private:
  // Takes the holder's image before ClearCells can release it (the holder may be our own image or
  // the canvas that GetPicture handed out), then clears and installs it.
  void ReplaceImageFrom(const ImageHolder& holder);
  void AddRotaryCells();
  void AddStateCells(int stateCount);
  void AddWholeImageCell(double from, double to);
};

}  // namespace Draw3
