#pragma once
// The 32 frames of the animated water texture (128 x 128 each). Every frame tiles, and frame 32
// runs on into frame 1: the surface is a sum of waves with whole numbers of cycles across the tile
// and whole numbers of cycles over the 32 frames.
#include <vector>

#include "tools/assetgen/image.h"

namespace assetgen {

inline constexpr int kWaterFrames = 32;

// Frame index 0..31 (W1 is frame 0).
TImage PaintWaterFrame(int frame);

// The height of the wave sum at texture point (u, v) and time t in frames (period kWaterFrames).
float WaterHeight(float u, float v, float t);

}  // namespace assetgen
