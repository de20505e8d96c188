#pragma once
// The game's application icon: a frog sitting on a lily pad, drawn from one list of shapes both as an
// SVG file and as anti-aliased PNG pictures at the sizes desktops ask for.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

std::string AppIconSvg();
// Top-down RGBA rows, straight alpha, transparent around the picture.
std::vector<std::uint8_t> PaintAppIcon(int size);

}  // namespace assetgen
