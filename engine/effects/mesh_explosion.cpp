#include "engine/effects/mesh_explosion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {

namespace {

// How far a fragment's direction strays from its face normal, and how fast it spins.
constexpr float kDirectionJitter = 0.3f;
constexpr float kMinSpinDegrees = 0.5f;
constexpr float kMaxSpinDegrees = 2.0f;

}  // namespace

TMeshExplosion::TMeshExplosion() = default;

void TMeshExplosion::Reset() {
  Enabled = false;
  fragments_ = TMeshObject{};
  flights_.clear();
  brokenUp_ = false;
  steps_ = 0;
}

void TMeshExplosion::Render(TMeshObjectList& mesh) {
  if (!Enabled) return;
  if (!brokenUp_) BreakUp(mesh);
  if (MaxSteps > 0 && steps_ >= MaxSteps) {
    Enabled = false;  // ran its course: the fragments stay where they are, undrawn
    return;
  }
  Step();
  ++steps_;
}

void TMeshExplosion::BreakUp(TMeshObjectList& mesh) {
  for (const auto& m : mesh.Items) {
    const std::size_t n = m.Vertices.size();
    for (std::size_t i = 0; i + 2 < m.Indices.size(); i += 3) {
      const auto a = m.Indices[i], b = m.Indices[i + 1], c = m.Indices[i + 2];
      if (a < n && b < n && c < n) AddFragment(m, a, b, c);
    }
  }
  mesh.Clear();
  brokenUp_ = true;
}

void TMeshExplosion::AddFragment(const TMeshObject& source, std::uint32_t a, std::uint32_t b,
                               std::uint32_t c) {
  const glm::vec3 p[3] = {source.Vertices[a], source.Vertices[b], source.Vertices[c]};
  const glm::vec3 cross = glm::cross(p[1] - p[0], p[2] - p[0]);
  const float area = glm::length(cross);
  const glm::vec3 faceNormal = area > 0.0f ? cross / area : RandomUnit();
  const bool hasNormals = source.Normals.size() == source.Vertices.size();
  const bool hasTexCoords = source.TexCoords.size() == source.Vertices.size();
  const std::uint32_t corner[3] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    fragments_.Indices.push_back(static_cast<std::uint32_t>(fragments_.Vertices.size()));
    fragments_.Vertices.push_back(p[k]);
    fragments_.Normals.push_back(hasNormals ? source.Normals[corner[k]] : faceNormal);
    fragments_.TexCoords.push_back(hasTexCoords ? source.TexCoords[corner[k]] : glm::vec2(0.0f));
  }

  const float given = glm::length(Direction);
  const glm::vec3 heading = given > 0.0f ? Direction / given : faceNormal;
  glm::vec3 turned = heading + RandomUnit() * (kDirectionJitter * Uniform());
  if (glm::length(turned) == 0.0f) turned = heading;
  const float degrees = kMinSpinDegrees + (kMaxSpinDegrees - kMinSpinDegrees) * Uniform();
  flights_.push_back({glm::normalize(turned) * (given > 0.0f ? given : 1.0f),
                      glm::angleAxis(glm::radians(degrees), RandomUnit())});
}

void TMeshExplosion::Step() {
  for (std::size_t f = 0; f < flights_.size(); ++f) {
    glm::vec3* v = &fragments_.Vertices[3 * f];
    glm::vec3* n = &fragments_.Normals[3 * f];
    const glm::vec3 centre = (v[0] + v[1] + v[2]) / 3.0f;
    const glm::vec3 move = flights_[f].Direction * Speed;
    for (int k = 0; k < 3; ++k) {
      v[k] = centre + move + flights_[f].Spin * (v[k] - centre);
      n[k] = flights_[f].Spin * n[k];
    }
  }
}

glm::vec3 TMeshExplosion::RandomUnit() {
  // Uniform on the sphere: a height and an angle around.
  const float z = 2.0f * Uniform() - 1.0f;
  const float angle = 2.0f * std::numbers::pi_v<float> * Uniform();
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace engine
