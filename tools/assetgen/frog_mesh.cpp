#include "tools/assetgen/frog_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tools/assetgen/frog_skin_layout.h"
#include "tools/assetgen/mesh_builder.h"

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Slices and stacks of each part. A frog on the board is about 40 pixels wide and 44 of them are
// drawn every frame by a software rasteriser that pays for every small triangle: 460 triangles
// keep the round body, the golden eyes and the bent legs without wasting any. Slices stay even,
// so each part's outline is its own mirror image and the two sides of the frog match.
constexpr int kBodySlices = 10, kBodyStacks = 6;
constexpr int kHeadSlices = 8, kHeadStacks = 5;
constexpr int kEyeSlices = 6, kEyeStacks = 4;
constexpr int kLimbSlices = 4, kLimbStacks = 3;
constexpr int kPawSlices = 6, kPawStacks = 3;

// A frog's pose: the big parts as ellipsoids and each limb as a chain of joints (right side, +X;
// the left side is its mirror image).
struct TBlob {
  glm::vec3 Centre, Radii;
  float PitchDegrees;  // nose up (+) or down (-)
};
struct TLimb {
  std::vector<glm::vec3> Joints;
  std::vector<float> Widths;  // one per segment
  float Flatten;              // height / width of the cross-section
};
struct TFrogPose {
  TBlob Body, Head;
  glm::vec3 Eye;  // right eye's centre
  float EyeRadius;
  TLimb Arm, Leg;
  glm::vec3 Hand, HandRadii, Foot, FootRadii;
  float FootYawDegrees;
};

// Skin mapping: u along the frog's length, v from the back's midline (0.5) towards the belly (1).
TMeshBuilder::TUvFn SkinUv(float front, float back) {
  return [front, back](glm::vec3 p, glm::vec3 n, glm::vec2) {
    const float along = std::clamp((p.z - front) / (back - front), 0.0f, 1.0f);
    const float fromBack = std::acos(std::clamp(n.y, -1.0f, 1.0f)) / kPi;
    return glm::vec2(0.02f + along * (frogskin::kSkinU - 0.04f), 0.5f + 0.48f * fromBack);
  };
}

// Eye mapping: the iris faces 'look'; the far side of the eyeball runs into the dark rim.
TMeshBuilder::TUvFn EyeUv(glm::vec3 look) {
  const glm::mat3 frame = FacingRotation(look, glm::vec3(0.0f, 1.0f, 0.0f));
  return [frame](glm::vec3, glm::vec3 n, glm::vec2) {
    const glm::vec3 local = glm::transpose(frame) * n;
    glm::vec2 d(local.x, local.y);
    const float len = glm::length(d);
    const float angle = std::acos(std::clamp(local.z, -1.0f, 1.0f));  // 0 straight at the pupil
    const float radius = std::min(angle / (kPi * 0.62f), 1.1f) * frogskin::kEyeRadius;
    if (len > 1e-6f) d *= radius / len;
    return glm::vec2(frogskin::kEyeU, 0.5f) + d;
  };
}

glm::mat3 Pitch(float degrees) {
  const float a = glm::radians(degrees);
  // Nose (-Z) up for positive angles.
  return glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, std::cos(a), std::sin(a)), glm::vec3(0, -std::sin(a), std::cos(a)));
}

glm::mat3 Yaw(float degrees) {
  const float a = glm::radians(degrees);
  return glm::mat3(glm::vec3(std::cos(a), 0, -std::sin(a)), glm::vec3(0, 1, 0), glm::vec3(std::sin(a), 0, std::cos(a)));
}

glm::vec3 Mirror(glm::vec3 p) { return {-p.x, p.y, p.z}; }

void AddLimbChain(TMeshBuilder& b, const TLimb& limb, bool left, const TMeshBuilder::TUvFn& uv) {
  for (std::size_t i = 0; i + 1 < limb.Joints.size(); ++i) {
    glm::vec3 a = limb.Joints[i], c = limb.Joints[i + 1];
    if (left) {
      a = Mirror(a);
      c = Mirror(c);
    }
    // Extend each segment a little past its joints so neighbouring segments overlap.
    const glm::vec3 dir = glm::normalize(c - a) * limb.Widths[i] * 0.6f;
    AddLimb(b, a - dir, c + dir, limb.Widths[i], limb.Widths[i] * limb.Flatten, glm::vec3(0, 1, 0), kLimbSlices,
            kLimbStacks, uv);
  }
}

engine::TMeshObjectList BuildFrog(const TFrogPose& pose, const char* name, float front, float back) {
  engine::TMeshObjectList list;
  engine::TMeshObject& mesh = list.Add();
  mesh.Name = name;
  TMeshBuilder b(mesh);
  const auto skin = SkinUv(front, back);
  AddEllipsoid(b, pose.Body.Centre, pose.Body.Radii, Pitch(pose.Body.PitchDegrees), kBodySlices, kBodyStacks, skin);
  AddEllipsoid(b, pose.Head.Centre, pose.Head.Radii, Pitch(pose.Head.PitchDegrees), kHeadSlices, kHeadStacks, skin);
  for (bool left : {false, true}) {
    const float side = left ? -1.0f : 1.0f;
    const glm::vec3 eye = left ? Mirror(pose.Eye) : pose.Eye;
    const glm::vec3 look = glm::normalize(glm::vec3(0.6f * side, 0.35f, -0.72f));
    AddEllipsoid(b, eye, glm::vec3(pose.EyeRadius), FacingRotation(look, glm::vec3(0, 1, 0)), kEyeSlices, kEyeStacks,
                 EyeUv(look));
    AddLimbChain(b, pose.Arm, left, skin);
    AddLimbChain(b, pose.Leg, left, skin);
    const glm::vec3 hand = left ? Mirror(pose.Hand) : pose.Hand;
    const glm::vec3 foot = left ? Mirror(pose.Foot) : pose.Foot;
    AddEllipsoid(b, hand, pose.HandRadii, Yaw(-20.0f * side), kPawSlices, kPawStacks, skin);
    AddEllipsoid(b, foot, pose.FootRadii, Yaw(pose.FootYawDegrees * side), kPawSlices, kPawStacks, skin);
  }
  return list;
}

}  // namespace

engine::TMeshObjectList MakeSittingFrog() {
  TFrogPose pose;
  pose.Body = {{0.0f, 16.0f, 6.0f}, {23.0f, 14.0f, 27.0f}, 20.0f};
  pose.Head = {{0.0f, 24.0f, -20.0f}, {20.0f, 12.0f, 17.0f}, 8.0f};
  pose.Eye = {12.0f, 33.0f, -22.0f};
  pose.EyeRadius = 8.0f;
  // Front legs straight down in front of the chest.
  pose.Arm = {{{15.0f, 14.0f, -12.0f}, {20.0f, 7.0f, -20.0f}, {19.0f, 2.0f, -28.0f}}, {5.0f, 4.0f}, 1.0f};
  pose.Hand = {21.0f, 1.8f, -32.0f};
  pose.HandRadii = {6.5f, 1.8f, 6.0f};
  // Hind legs folded along the flanks: thigh forward, shin back, foot forward again.
  pose.Leg = {{{15.0f, 13.0f, 22.0f}, {31.0f, 11.0f, 4.0f}, {27.0f, 4.0f, 28.0f}}, {8.0f, 5.5f}, 0.9f};
  pose.Foot = {32.0f, 1.8f, 18.0f};
  pose.FootRadii = {7.5f, 1.8f, 13.0f};
  pose.FootYawDegrees = 20.0f;
  return BuildFrog(pose, "Frog", -38.0f, 38.0f);
}

engine::TMeshObjectList MakeLeapingFrog() {
  TFrogPose pose;
  pose.Body = {{0.0f, 20.0f, 2.0f}, {19.0f, 13.0f, 33.0f}, 4.0f};
  pose.Head = {{0.0f, 24.0f, -34.0f}, {18.0f, 11.0f, 16.0f}, 4.0f};
  pose.Eye = {11.0f, 32.0f, -37.0f};
  pose.EyeRadius = 7.5f;
  // Front legs reaching forward and down for the landing.
  pose.Arm = {{{13.0f, 15.0f, -22.0f}, {18.0f, 9.0f, -40.0f}, {19.0f, 5.0f, -52.0f}}, {4.5f, 3.8f}, 1.0f};
  pose.Hand = {20.0f, 4.0f, -57.0f};
  pose.HandRadii = {6.0f, 1.8f, 6.0f};
  // Hind legs stretched out straight behind.
  pose.Leg = {{{13.0f, 16.0f, 28.0f}, {22.0f, 14.0f, 52.0f}, {24.0f, 12.0f, 76.0f}}, {9.0f, 6.0f}, 0.9f};
  pose.Foot = {25.0f, 11.0f, 88.0f};
  pose.FootRadii = {8.0f, 1.8f, 12.0f};
  pose.FootYawDegrees = -8.0f;
  return BuildFrog(pose, "FrogJump", -60.0f, 100.0f);
}

}  // namespace assetgen
