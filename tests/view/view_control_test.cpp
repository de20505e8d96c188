// The camera as the player moves it: orbit steps that never dip under the water and the keypad's
// zoom limits (which keys do what is the key table's test).
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/camera.h"
#include "engine/scene_objects.h"
#include "scene/view_control.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;

// cam_1 at (0, 9, 12) looking at dmc_Cam at (0, 5, 0).
struct StartView {
  engine::TGLDummyCube dmc_Cam{"dmc_Cam"};
  engine::TGLCamera cam_1{"cam_1"};
  StartView() {
    dmc_Cam.SetPosition({0, 5, 0});
    cam_1.SetPosition({0, 9, 12});
    cam_1.TargetObject = &dmc_Cam;
  }
  glm::vec3 Offset() const { return cam_1.Position() - dmc_Cam.Position(); }
  // Angle of the horizontal offset about the vertical axis, in degrees.
  float Heading() const { return std::atan2(Offset().x, Offset().z) * 180.0f / kPi; }
};

}  // namespace

TEST(OrbitCamera, TurnsAboutTheVerticalAxisKeepingDistanceAndHeight) {
  StartView view;
  const float distance = view.cam_1.DistanceToTarget();
  OrbitCamera(view.cam_1, 0.0f, 10.0f);
  EXPECT_NEAR(view.Heading(), 10.0f, 1e-3f);
  EXPECT_NEAR(view.cam_1.DistanceToTarget(), distance, 1e-4f);
  EXPECT_NEAR(view.cam_1.Position().y, 9.0f, 1e-4f);
  OrbitCamera(view.cam_1, 0.0f, -25.0f);
  EXPECT_NEAR(view.Heading(), -15.0f, 1e-3f) << "the other way for the other direction";
}

TEST(OrbitCamera, APositivePitchLowersTheCamera) {
  StartView view;
  OrbitCamera(view.cam_1, 10.0f, 0.0f);
  EXPECT_LT(view.cam_1.Position().y, 9.0f);
  EXPECT_NEAR(view.Heading(), 0.0f, 1e-3f);
  EXPECT_NEAR(view.cam_1.DistanceToTarget(), std::sqrt(160.0f), 1e-4f);
}

TEST(OrbitCamera, AStepBelowHeightOneKeepsItsTurnButNotItsPitch) {
  StartView view;
  // 40 degrees down from the start would put the camera at about 0.35.
  OrbitCamera(view.cam_1, 40.0f, 10.0f);
  EXPECT_NEAR(view.cam_1.Position().y, 9.0f, 1e-3f) << "the vertical part is undone";
  EXPECT_NEAR(view.Heading(), 10.0f, 1e-3f) << "the horizontal part stays";
  EXPECT_NEAR(view.cam_1.DistanceToTarget(), std::sqrt(160.0f), 1e-4f);
}

TEST(OrbitCamera, SmallStepsDownStopAboveTheWater) {
  StartView view;
  float lowest = view.cam_1.Position().y;
  for (int step = 0; step < 100; ++step) {
    OrbitCamera(view.cam_1, 3.0f, 1.0f);
    lowest = std::min(lowest, view.cam_1.Position().y);
  }
  EXPECT_GE(lowest, 1.0f);
  EXPECT_LT(lowest, 1.0f + 12.65f * 3.0f * kPi / 180.0f) << "it gets within one step of the limit";
  EXPECT_NEAR(view.Heading(), 100.0f, 1e-2f);
}

TEST(Zoom, KeypadStepsStopAtTheLimits) {
  StartView view;
  ASSERT_NEAR(view.cam_1.DistanceToTarget(), 12.649f, 1e-3f);
  int in = 0;
  for (float last = 0.0f; last != view.cam_1.DistanceToTarget() && in < 1000; ++in) {
    last = view.cam_1.DistanceToTarget();
    ZoomCameraIn(view.cam_1);
  }
  EXPECT_EQ(in - 1, 24) << "steps of 1 % from 12.65 to 10 or less";
  EXPECT_LE(view.cam_1.DistanceToTarget(), 10.0f);
  EXPECT_GT(view.cam_1.DistanceToTarget(), 9.9f);

  int out = 0;
  for (float last = 0.0f; last != view.cam_1.DistanceToTarget() && out < 1000; ++out) {
    last = view.cam_1.DistanceToTarget();
    ZoomCameraOut(view.cam_1);
  }
  EXPECT_GE(view.cam_1.DistanceToTarget(), 25.0f);
  EXPECT_LT(view.cam_1.DistanceToTarget(), 25.25f);
  EXPECT_EQ(out - 1, 93) << "steps of 1 % from just under 10 to 25 or more";
  EXPECT_NEAR(view.Heading(), 0.0f, 1e-3f) << "zooming keeps the direction";
}

TEST(Zoom, EachWheelNotchIsFivePercentWithinTheKeypadsLimits) {
  StartView view;
  int pending = 0;
  const float start = view.cam_1.DistanceToTarget();
  ZoomCameraByWheel(view.cam_1, pending, 120);
  EXPECT_NEAR(view.cam_1.DistanceToTarget(), start * 0.95f, 1e-3f) << "a notch forward: 5 % nearer";
  ZoomCameraByWheel(view.cam_1, pending, -120);
  EXPECT_NEAR(view.cam_1.DistanceToTarget(), start * 0.95f * 1.05f, 1e-3f) << "a notch back: 5 % further";
  const float before = view.cam_1.DistanceToTarget();
  ZoomCameraByWheel(view.cam_1, pending, 40);
  ZoomCameraByWheel(view.cam_1, pending, 40);
  EXPECT_EQ(view.cam_1.DistanceToTarget(), before) << "two thirds of a notch do nothing yet";
  ZoomCameraByWheel(view.cam_1, pending, 40);
  EXPECT_NEAR(view.cam_1.DistanceToTarget(), before * 0.95f, 1e-3f) << "the third makes the notch";
  EXPECT_EQ(pending, 0);
  ZoomCameraByWheel(view.cam_1, pending, 120 * 40);
  EXPECT_NEAR(view.cam_1.DistanceToTarget(), 10.0f, 1e-3f) << "never nearer than 10";
  ZoomCameraByWheel(view.cam_1, pending, -120 * 40);
  EXPECT_NEAR(view.cam_1.DistanceToTarget(), 25.0f, 1e-3f) << "never further than 25";
  EXPECT_NEAR(view.Heading(), 0.0f, 1e-3f) << "zooming keeps the direction";
}

