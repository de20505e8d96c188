#pragma once
// A stand-in of the game's pond, built from the embedded textures and the meshes of Data/Vumli.mst,
// so the assets can be judged as a player sees them before the game's own scene exists.
#include <string>

#include "engine/camera.h"
#include "engine/material.h"
#include "engine/scene.h"

namespace assetpreview {

struct TPondPreview {
  engine::TGLScene Scene;
  engine::TGLMaterialLibrary Library;       // Sun, Gal, Border, Lines, Veg1, Green, Hill, Frog
  engine::TGLMaterialLibrary WaterLibrary;  // W1..W32
  engine::TGLCamera* Camera = nullptr;
  engine::TGLBaseSceneObject* Board = nullptr;  // the frogs' frame
};

// Fills preview from the archive file; the board shows the starting layout, one frog selected
// and, when 'leap' is set, a frog in flight.
void BuildPondPreview(TPondPreview& preview, const std::string& archivePath, bool leap);

}  // namespace assetpreview
