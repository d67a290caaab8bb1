#pragma once
// The option pictures of the plot pages: grid style and direction of the plot layer, placement of
// an axis's tick marks, and a channel's line style. Each picture is a small plot drawn by the plot
// renderer over the whole picture, or, for the direction, half of the direction picture.
#include "controls/select_one.h"

// Grid styles 0-6 on a small plot, then 7, no grid.
class CFuncPlotGridStyle : public CSelectOnePicture {
 public:
  CFuncPlotGridStyle() : CSelectOnePicture({10, 4, 86, 78, 70, 70}) {}
  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override;
};

// Direction of a plain plot: 1 (X grows to the left) first, then 0 (to the right).
class CFuncPlotMove : public CSelectOnePicture {
 public:
  static constexpr int kPng = 179;
  CFuncPlotMove() : CSelectOnePicture({10, 2, 88, 45, 70, 40}) {}
  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override;
};

// Tick placements 2, 1 and 0 of an X axis (kind 0, wide pictures) or a Y axis (kind 1, tall
// ones). Every placement is built whatever key is asked for.
class CFuncPlotAxesPlacement : public CSelectOnePicture {
 public:
  explicit CFuncPlotAxesPlacement(int axisKind) : CSelectOnePicture({10, 3, 86, 78, 70, 70}), kind(axisKind) {}
  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override;

  int kind;
};

// Line styles 0 (straight) and 1 (steps) of a sample channel.
class CFuncPlotChannelStyle : public CSelectOnePicture {
 public:
  CFuncPlotChannelStyle() : CSelectOnePicture({10, 2, 86, 78, 70, 70}) {}
  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override;
};
