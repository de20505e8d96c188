#pragma once
// Painters of the scene's still textures. Each uses its own fixed seed.
// Texture coordinates as the engine uploads pictures (top row first): v = 0 is the picture's top row.
#include "tools/assetgen/image.h"

namespace assetgen {

TImage PaintSun();      // 128 x 128, additive: warm glow fading to black at the rim
TImage PaintGalaxy();   // 512 x 128, additive: a dusty band of stars, black at every border
TImage PaintBorder();   // 139 x 48, the heads-up panel: dark glassy fill, glowing edge
TImage PaintLines();    // 128 x 128, additive: the selector's cyan-white lines on black
TImage PaintGrass();    // 256 x 256, blades of grass (bottom dark, tips light)
TImage PaintLilyPad();  // 256 x 256, a luminous green pad with radial veins
TImage PaintHill();     // 64 x 64, dark hillside
TImage PaintFrogSkin(); // 128 x 128, frog skin; the eye region is described in frog_skin_layout.h
TImage PaintGrid();     // 128 x 128, the lattice plate under the board

}  // namespace assetgen
