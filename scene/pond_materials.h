#pragma once
// The pond's materials: libraries mtl_1 and mtl_W, the object-owned materials, and which
// library material each object is drawn with.
#include <memory>
#include <string>

#include "engine/material.h"

struct TPondScene;

void FillPondMaterials(TPondScene& pond);

// The texture image named name (":/textures/<name><extension>" among the program's resources),
// or a generated stand-in of the given size when the program carries no such image.
std::shared_ptr<const engine::TGLImage> PondTexture(const std::string& name, const std::string& extension, int width,
                                                    int height);
