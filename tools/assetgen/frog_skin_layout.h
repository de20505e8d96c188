#pragma once
// Where the frog texture keeps what, shared by the skin painter and the frog's texture coordinates.
// The picture is symmetric about its middle row, so it reads the same whichever way rows are stored.
namespace assetgen::frogskin {

// Skin: u in [0, kSkinU]; v = 0.5 on the back's midline, towards 0 and 1 the pale belly.
inline constexpr float kSkinU = 0.72f;
// Eye: a golden iris with a dark slit pupil, centred at (kEyeU, 0.5) with radius kEyeRadius (in u/v).
inline constexpr float kEyeU = 0.86f;
inline constexpr float kEyeRadius = 0.12f;

}  // namespace assetgen::frogskin
