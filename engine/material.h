#pragma once
// Materials and material libraries: front-face colours, blending and one texture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/gpu_key.h"

namespace engine {

// A decoded image, RGBA 8 bits per channel, top row first. Its texture is uploaded once and
// freed after the image goes: an image given new pixels in place keeps its old texture, so a
// changed picture is a new image (or one assigned anew, which takes a new key).
struct TGLImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgba;
  TGpuKey GpuKey;  // what the GPU store knows its texture by
};

enum class TBlendingMode { bmOpaque, bmAdditive };

// Textures repeat in both directions, magnify linearly and minify bilinearly within the nearest
// mipmap level; decal mode: an image without alpha replaces the lit colour.
struct TGLTexture {
  bool Disabled = true;
  std::shared_ptr<const TGLImage> Image;
  bool Enabled() const { return !Disabled && Image && Image->Width > 0; }
};

struct TGLMaterial {
  glm::vec4 Ambient{0.2f, 0.2f, 0.2f, 1.0f};
  glm::vec4 Diffuse{0.8f, 0.8f, 0.8f, 1.0f};
  glm::vec4 Emission{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 Specular{0.0f, 0.0f, 0.0f, 1.0f};
  TBlendingMode BlendingMode = TBlendingMode::bmOpaque;
  TGLTexture Texture;

  bool Blended() const { return BlendingMode != TBlendingMode::bmOpaque; }
};

struct TGLLibMaterial {
  std::string Name;
  TGLMaterial Material;
  int Tag = 0;
};

class TGLMaterialLibrary {
 public:
  // Appends a new material; names are unique (an existing one is returned as it is).
  TGLLibMaterial& Add(const std::string& name);
  // nullptr when there is no such material.
  TGLLibMaterial* ByName(const std::string& name);
  const TGLLibMaterial* ByName(const std::string& name) const;
  std::size_t Count() const { return items_.size(); }
  TGLLibMaterial& operator[](std::size_t i) { return *items_.at(i); }
  const TGLLibMaterial& operator[](std::size_t i) const { return *items_.at(i); }

 private:
  std::vector<std::unique_ptr<TGLLibMaterial>> items_;
};

}  // namespace engine
