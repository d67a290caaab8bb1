#pragma once
// The render tool's description of a gauge: one command per line, '#' starts a comment.
//
//   canvas W H                 the root's canvas (default: the picture size)
//   background AARRGGBB|none   what the picture shows under the gauge (default FFFFFFFF)
//   order live|direct          draw through the live view's render cache, shadows included
//                              (default), or each layer in turn without shadows
//   layer [rotate|plot|xyplot] key=value...
//       rect=x,y,w,h start= sweep= min= span= divisions= orientation= value= (rotate layers)
//   <element> key=value...     an element of the last layer, by class name or type id
//       preset= style= value= state= datetime=y,m,d,h,mi,s text="..." (labels)
//       samples=N (plot channels: one of the built-in sample data sets)
//
// Keys are applied in the order written. Values with spaces go in double quotes.
#include <istream>
#include <memory>
#include <string>

#include "model/data_root.h"
#include "tools/render/render_png.h"

namespace dvtools {

struct Description {
  std::unique_ptr<GGauge::GDataRoot> root;
  RenderOptions options;
  bool canvasGiven = false;
};

// False with "line N: reason" in error on the first line that cannot be used.
bool ParseDescription(std::istream& in, Description& out, std::string& error);

}  // namespace dvtools
