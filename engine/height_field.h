#pragma once
// A height field: a grid of samples over the X and Y sampling ranges whose heights (local z)
// the owner supplies. The grid is rebuilt only when the object is marked changed.
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene_objects.h"

namespace engine {

struct THeightFieldSampling {
  float Min = -10.0f;
  float Max = 10.0f;
  float Step = 1.0f;
};

class TGLHeightField : public TGLCustomSceneObject {
 public:
  using TGLCustomSceneObject::TGLCustomSceneObject;
  // x, y: sample; z preset 0; color and texPoint preset (texPoint = (x, y)).
  using TGetHeightEvent = std::function<void(float x, float y, float& z, glm::vec4& color, glm::vec2& texPoint)>;

  THeightFieldSampling XSamplingScale;
  THeightFieldSampling YSamplingScale;
  TGetHeightEvent OnGetHeight;

  // One sample of the grid as built.
  struct Sample {
    glm::vec3 position;
    glm::vec2 texPoint;
  };
  // Sample coordinates: y rows from Min to Max inclusive, x from Min while x < Max.
  std::vector<float> XSamples() const;
  std::vector<float> YSamples() const;
  std::size_t XSampleCount() const;
  // Asks OnGetHeight for every sample, rows of y, x within each row.
  std::vector<Sample> BuildSamples() const;
  // The same into `out`, whose storage is kept (the water is rebuilt every frame it moves).
  void BuildSamples(std::vector<Sample>& out) const;
  // The grid of the current structure, built at its first use after StructureChanged and kept:
  // the frame's mesh and a press's triangles have the same heights, even when OnGetHeight's
  // answers move on in between (the water's follow the clock).
  const std::vector<Sample>& Samples() const;

  float LocalBoundingRadius() const override { return -1.0f; }
  TGLDrawKind DrawKind() const override { return TGLDrawKind::HeightField; }

 private:
  mutable std::vector<Sample> samples_;
  mutable bool sampled_ = false;
  mutable unsigned samplesVersion_ = 0;
};

}  // namespace engine
