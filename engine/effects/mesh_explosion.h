#pragma once
// The explosion of a mesh into flying triangles, bound to drawings rather than to time.
//
// Once enabled, the first drawing takes the object's mesh apart: every triangle is moved out of
// the mesh-object list (which is left empty) into a list of fragments. From then on each drawing
// moves every fragment by its direction × Speed (mesh units) and spins it a little about its
// centre. A fragment's direction is the effect's Direction when that is not zero, otherwise its
// own face normal; either way turned a little at random. MaxSteps 0 means it never stops.
//
// Reset drops the fragments and the drawing count and disables the effect; the emptied mesh stays
// empty until the owner copies its mesh back in.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/mesh_list.h"

namespace engine {

class TMeshExplosion {
 public:
  bool Enabled = false;
  float Speed = 0.0f;
  int MaxSteps = 0;
  glm::vec3 Direction{0.0f};

  TMeshExplosion();

  void Reset();
  // Called once per drawing of the owner, with the owner's mesh: breaks it up on the first
  // drawing after enabling, then moves the fragments. Does nothing while disabled.
  void Render(TMeshObjectList& mesh);

  // The fragments as one mesh (three vertices per triangle) in the owner's coordinates, for
  // drawing with the owner's transform and material; empty until the break-up.
  const TMeshObject& Fragments() const { return fragments_; }
  std::size_t FragmentCount() const { return fragments_.Vertices.size() / 3; }
  int StepCount() const { return steps_; }
  // True while the fragments are to be drawn in place of the owner's mesh.
  bool Drawing() const { return Enabled && brokenUp_; }
  bool BrokenUp() const { return brokenUp_; }

  void Seed(std::uint32_t seed) { random_.seed(seed); }

 private:
  struct TFlight {
    glm::vec3 Direction;  // the move per drawing before Speed scales it
    glm::quat Spin;       // turn about the fragment's centre per drawing
  };

  void BreakUp(TMeshObjectList& mesh);
  void AddFragment(const TMeshObject& source, std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void Step();
  glm::vec3 RandomUnit();
  float Uniform() { return uniform_(random_); }

  TMeshObject fragments_;
  std::vector<TFlight> flights_;
  bool brokenUp_ = false;
  int steps_ = 0;
  std::mt19937 random_;
  std::uniform_real_distribution<float> uniform_{0.0f, 1.0f};
};

}  // namespace engine
