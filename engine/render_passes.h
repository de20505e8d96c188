#pragma once
// The passes a frame is drawn in, as data: which of a draw list's items each pass draws, and how.
// The picture and the drawing of object ids (what a frame shows at each pixel, which the press's
// triangle pick answers as) are two tables of this kind, both drawn by the renderer's one loop;
// the triangle pick walks the id table in the same order.
#include <span>

namespace engine {

enum class TPassItems {
  OpaqueMeshes,   // nearest group first (TOpaqueOrder)
  BlendedMeshes,  // farthest first (TBlendedOrder)
  Sprites,        // those of the pass's inSky and blended
  Sky,            // the sky domes' bands and stars, behind everything
  Particles,
  Hud,
};

enum class TPassLook {
  Colours,    // the materials' colours and textures, lit and fogged as the pass says
  ObjectIds,  // each item's id in place of its colour, nothing textured
};

enum class TPassDepthWrites { AsItems, Always, Never };
enum class TPassBlending { AsMaterials, None };

struct TRenderPass {
  TPassItems items;
  TPassLook look = TPassLook::Colours;
  bool lit = false;     // by the scene's light, when it has one
  bool fogged = false;  // when the frame's settings fog
  TPassDepthWrites depthWrites = TPassDepthWrites::AsItems;
  TPassBlending blending = TPassBlending::AsMaterials;
  // Sprites: those drawn with the sky (around the camera) or the others, the blended or the others.
  bool inSky = false;
  bool blended = false;

  bool Textured() const { return look == TPassLook::Colours; }
};

// The picture: opaque things first, then the sky where nothing covers it, then what blends over
// them, then the heads-up display. The sky's own sprites stay in place around the camera and are
// part of the sky: not fogged.
inline constexpr TRenderPass kFramePasses[] = {
    {.items = TPassItems::OpaqueMeshes, .lit = true, .fogged = true},
    {.items = TPassItems::Sprites, .fogged = true},
    {.items = TPassItems::Sky, .depthWrites = TPassDepthWrites::Never},
    {.items = TPassItems::Sprites, .inSky = true},
    {.items = TPassItems::Sprites, .inSky = true, .blended = true},
    {.items = TPassItems::BlendedMeshes, .lit = true, .fogged = true},
    {.items = TPassItems::Sprites, .fogged = true, .blended = true},
    {.items = TPassItems::Particles, .fogged = true},
    {.items = TPassItems::Hud},
};

// What can be picked, in the picture's order, as object ids: depth always written, nothing
// blended, so each pixel holds the nearest (the later-drawn of equals) of what the picture draws.
// The sky's background, particles and heads-up items are not objects to pick.
inline constexpr TRenderPass kObjectIdPasses[] = {
    {.items = TPassItems::OpaqueMeshes, .look = TPassLook::ObjectIds, .depthWrites = TPassDepthWrites::Always,
     .blending = TPassBlending::None},
    {.items = TPassItems::Sprites, .look = TPassLook::ObjectIds, .depthWrites = TPassDepthWrites::Always,
     .blending = TPassBlending::None},
    {.items = TPassItems::Sprites, .look = TPassLook::ObjectIds, .depthWrites = TPassDepthWrites::Always,
     .blending = TPassBlending::None, .inSky = true},
    {.items = TPassItems::Sprites, .look = TPassLook::ObjectIds, .depthWrites = TPassDepthWrites::Always,
     .blending = TPassBlending::None, .inSky = true, .blended = true},
    {.items = TPassItems::BlendedMeshes, .look = TPassLook::ObjectIds, .depthWrites = TPassDepthWrites::Always,
     .blending = TPassBlending::None},
    {.items = TPassItems::Sprites, .look = TPassLook::ObjectIds, .depthWrites = TPassDepthWrites::Always,
     .blending = TPassBlending::None, .blended = true},
};

}  // namespace engine
