#pragma once
// The about box's 320 x 260 background: a night pond with a frog on a lily pad, with calm dark
// areas where the box's labels, fading text and button are laid over it.
#include "tools/assetgen/image.h"

namespace assetgen {

struct TCalmArea {
  int X, Y, Width, Height;
};

// The rectangles the info box puts its texts and button on.
const std::vector<TCalmArea>& InfoCalmAreas();

TImage PaintInfoPicture();

}  // namespace assetgen
