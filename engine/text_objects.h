#pragma once
// Texts and heads-up objects: extruded 3D text, and HUD sprites and texts placed in window pixels.
#include <string>

#include <glm/vec4.hpp>

#include "engine/scene_objects.h"

namespace engine {

class TGLBitmapFont;

// 3D text from a TrueType font's outlines, extruded Extrusion deep (UTF-8 text).
class TGLSpaceText : public TGLCustomSceneObject {
 public:
  using TGLCustomSceneObject::TGLCustomSceneObject;
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  std::string FontName = "Arial";
  float Extrusion = 0.0f;
  float AspectRatio = 1.0f;
  float LocalBoundingRadius() const override { return -1.0f; }

 private:
  std::string text_;
};

// A rectangle Width × Height pixels centred on (Position.x, Position.y) in window pixels
// from the top-left corner, drawn over the 3D picture without depth test.
class TGLHUDSprite : public TGLCustomSceneObject {
 public:
  using TGLCustomSceneObject::TGLCustomSceneObject;
  float Width = 16.0f;
  float Height = 16.0f;
  bool NoZWrite = false;
};

// Text whose top-left corner sits at (Position.x, Position.y) in window pixels.
class TGLHUDText : public TGLBaseSceneObject {
 public:
  using TGLBaseSceneObject::TGLBaseSceneObject;
  std::string Text;  // UTF-8
  TGLBitmapFont* BitmapFont = nullptr;
  glm::vec4 ModulateColor{1.0f};
};

}  // namespace engine
