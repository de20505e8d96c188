// Transform rules of scene objects: angles turn the axes by differences, declared angles are
// only stored, absolute transforms compose through parents.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/cadencer.h"
#include "engine/camera.h"
#include "engine/scene.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps, const char* what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

// The w of 1 makes the matrix's translation count, so p is treated as a point and not as a
// direction.
glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

}  // namespace

// A new object has Direction (0, 0, 1) and Up (0, 1, 0); the expected vectors are those axes
// turned. Pitch lifts Direction towards Up, turn rotates Direction about Up, and roll rotates Up
// about Direction.
TEST(Transform, PitchTurnAndRollFollowTheirFormulas) {
  TGLDummyCube o;
  o.SetPitchAngle(90);
  ExpectNear(o.Up(), {0, 0, -1}, 1e-6f, "pitch 90 up");
  ExpectNear(o.Direction(), {0, 1, 0}, 1e-6f, "pitch 90 direction");
  // Setting the same angle again changes nothing: only differences turn.
  o.SetPitchAngle(90);
  // Turning by another 90 degrees would have brought Direction to (0, 0, -1).
  ExpectNear(o.Direction(), {0, 1, 0}, 1e-6f, "same pitch");
  // Going from 90 to 60 turns back by 30 degrees, leaving Direction 60 degrees (1.0471976 rad)
  // above +Z.
  o.SetPitchAngle(60);
  ExpectNear(o.Direction(), {0, std::sin(1.0471976f), std::cos(1.0471976f)}, 1e-5f, "pitch back by 30");

  TGLDummyCube t;
  t.SetTurnAngle(90);
  // Direction' = Direction·cos + (Up × Direction)·sin = (1, 0, 0); Up unchanged.
  ExpectNear(t.Direction(), {1, 0, 0}, 1e-6f, "turn direction");
  ExpectNear(t.Up(), {0, 1, 0}, 1e-6f, "turn up");
  EXPECT_FLOAT_EQ(t.TurnAngle(), 90);

  TGLDummyCube r;
  r.SetRollAngle(30);
  ExpectNear(r.Direction(), {0, 0, 1}, 1e-6f, "roll keeps direction");
  // The dot product gives the cosine of the 30 degrees between old and new Up; it leaves open to
  // which side the object rolled.
  EXPECT_NEAR(glm::dot(r.Up(), glm::vec3(0, 1, 0)), std::cos(0.5235988f), 1e-5f);
}

TEST(Transform, DeclaredAnglesAreOnlyStored) {
  TGLDummyCube o;
  // These axes are already pitched by 32 degrees: sin 32 = 0.529919 and cos 32 = 0.848048.
  // Declaring the angle brings the stored value in line with them without turning them a second
  // time.
  o.SetDirection({0, 0.529919f, 0.848048f});
  o.SetUp({0, 0.848048f, -0.529919f});
  o.DeclarePitchAngle(32);
  ExpectNear(o.Direction(), {0, 0.529919f, 0.848048f}, 1e-6f, "declared pitch");
  // A later change starts from the stored 32 degrees: 30 turns back by 2 degrees.
  o.SetPitchAngle(30);
  // Sine and cosine of 30 degrees: the 2 degree difference was applied to the 32 degree axes.
  ExpectNear(o.Direction(), {0, 0.5f, 0.866025f}, 1e-5f, "pitch from declared");
}

TEST(Transform, BoardObjectsLandWhereThePondPutsThem) {
  TGLScene scene;
  auto& main = scene.Objects().AddNewChild<TGLDummyCube>("dmc_Main");
  main.SetPosition({-1, 0, 0});
  auto& greens = main.AddNewChild<TGLDummyCube>("dmc_Greens");
  greens.SetDirection({0, 0.529919f, 0.848048f});
  greens.SetUp({0, 0.848048f, -0.529919f});
  greens.DeclarePitchAngle(32);
  auto& pad = greens.AddNewChild<TGLProxyObject>("pad");
  pad.SetPosition({0.875f, 4.9f, 0.1f});
  // The x axis is Up × Direction, here (0, 1, 0) × (0, 0, -1) = (-1, 0, 0), so facing backwards
  // also mirrors x.
  pad.SetDirection({0, 0, -1});
  pad.SetScale(glm::vec3(0.012f));
  // In x, -1 + 0.875 = -0.125. In y, 4.9 * 0.848048 + 0.1 * 0.529919 = 4.208. In z, -4.9 *
  // 0.529919 + 0.1 * 0.848048 = -2.512.
  ExpectNear(pad.AbsolutePosition(), {-0.125f, 4.208f, -2.512f}, 0.01f, "pad");
  auto& frog = greens.AddNewChild<TGLProxyObject>("frog");
  frog.SetPosition({0.875f, 4.95f, 0.2f});
  ExpectNear(frog.AbsolutePosition(), {-0.125f, 4.304f, -2.453f}, 0.01f, "frog");
  // Scale applies along the object's own axes before its position.
  ExpectNear(Apply(pad.AbsoluteMatrix(), {1, 0, 0}), pad.AbsolutePosition() + glm::vec3(-0.012f, 0, 0), 1e-5f,
             "pad x axis mirrored by direction (0,0,-1)");
}

TEST(Transform, ChildrenKeepOrderAndMoveToTheEnd) {
  TGLScene scene;
  auto& a = scene.Objects().AddNewChild<TGLDummyCube>("a");
  auto& b = scene.Objects().AddNewChild<TGLDummyCube>("b");
  auto& x = a.AddNewChild<TGLFreeForm>("x");
  auto& y = a.AddNewChild<TGLFreeForm>("y");
  // Gives b a child beforehand, so that x arriving at index 1 shows that MoveTo appends.
  b.AddNewChild<TGLDummyCube>("b0");
  EXPECT_EQ(&a.Child(0), &x);
  EXPECT_EQ(&a.Child(1), &y);
  x.MoveTo(b);
  ASSERT_EQ(a.Count(), 1u);
  EXPECT_EQ(&a.Child(0), &y);
  ASSERT_EQ(b.Count(), 2u);
  EXPECT_EQ(&b.Child(1), &x);
  EXPECT_EQ(x.Parent(), &b);
  // x is now a child of b, so moving b under x would close a loop in the tree; it is refused with
  // an exception.
  EXPECT_THROW(b.MoveTo(x), std::logic_error);
  // The search goes below the root's direct children, as x now sits inside b.
  EXPECT_EQ(scene.FindChild("x"), &x);
}

TEST(Transform, HiddenParentHidesSubtree) {
  TGLDummyCube root;
  auto& child = root.AddNewChild<TGLDummyCube>();
  auto& grandChild = child.AddNewChild<TGLDummyCube>();
  EXPECT_TRUE(grandChild.ShownInTree());
  // Only the middle object's flag changes. The grandchild is hidden through its parent, while the
  // root above is unaffected.
  child.Visible = false;
  EXPECT_FALSE(grandChild.ShownInTree());
  EXPECT_TRUE(root.ShownInTree());
}

namespace {
// Counts its steps and, when given a log, appends its owner's name, so that the order in which
// objects advance can be compared.
struct CountingBehaviour : TGLBehaviour {
  using TGLBehaviour::TGLBehaviour;
  void DoProgress(double dt) override {
    total += dt;
    ++steps;
    if (log) log->push_back(OwnerBaseSceneObject().Name);
  }
  double total = 0;
  int steps = 0;
  // Not owned: the vector must live for as long as steps are made. Null means counting without
  // logging.
  std::vector<std::string>* log = nullptr;
};
}  // namespace

TEST(Behaviours, CadencerAdvancesEveryObjectBeforeOnProgress) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  TGLScene scene;
  auto& a = scene.Objects().AddNewChild<TGLDummyCube>("a");
  auto& deep = a.AddNewChild<TGLDummyCube>("deep");
  deep.Visible = false;  // hidden objects move on too
  std::vector<std::string> log;
  a.GetOrCreateBehaviour<CountingBehaviour>().log = &log;
  // Attached as an effect, where a's is a behaviour, so one step has to reach both kinds.
  deep.GetOrCreateEffect<CountingBehaviour>().log = &log;
  // A second request hands back the existing instance and doesn't add another one.
  EXPECT_EQ(&a.GetOrCreateBehaviour<CountingBehaviour>(), a.GetBehaviour<CountingBehaviour>());

  TGLCadencer cadencer;
  cadencer.SetEnabled(false);
  scene.AttachCadencer(cadencer);
  cadencer.OnProgress = [&](double, double) { log.push_back("OnProgress"); };
  cadencer.SetEnabled(true);
  cadencer.Progress();
  // The parent comes before its child, and the handler runs after both, so it sees objects that
  // have already moved.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "deep", "OnProgress"}));
  EXPECT_EQ(deep.GetEffect<CountingBehaviour>()->steps, 1);
}

TEST(Camera, OrbitKeepsDistanceAndClampsThePolarAngle) {
  TGLScene scene;
  auto& target = scene.Objects().AddNewChild<TGLDummyCube>("target");
  target.SetPosition({0, 5, 0});
  auto& cam = scene.Objects().AddNewChild<TGLCamera>("cam");
  cam.TargetObject = &target;
  cam.SetPosition({0, 9, 12});
  // The camera is 4 above the target and 12 away in z: sqrt(16 + 144) = 12.649.
  const float d = cam.DistanceToTarget();
  EXPECT_NEAR(d, 12.649f, 1e-3f);
  // A turn of 90 degrees about +Y keeps the height and distance.
  cam.MoveAroundTarget(0, 90);
  EXPECT_NEAR(cam.Position().y, 9, 1e-4f);
  // The absolute value accepts a turn to either side.
  EXPECT_NEAR(std::abs(cam.Position().x), 12, 1e-4f);
  EXPECT_NEAR(cam.DistanceToTarget(), d, 1e-4f);
  // A positive pitch lowers the camera; far beyond the limits it stops 0.025 rad from the poles.
  const float before = cam.Position().y;
  cam.MoveAroundTarget(10, 0);
  EXPECT_LT(cam.Position().y, before);
  cam.MoveAroundTarget(-1000, 0);
  // At the clamp, the height above the target is 12.649 * cos(0.025), about 12.645. Stopping short
  // of the pole keeps the view direction from becoming parallel to the vertical.
  EXPECT_NEAR(cam.Position().y - 5, d * std::cos(0.025f), 1e-3f);
  cam.MoveAroundTarget(1000, 0);
  EXPECT_NEAR(cam.Position().y - 5, -d * std::cos(0.025f), 1e-3f);
  EXPECT_NEAR(cam.DistanceToTarget(), d, 1e-3f);
  cam.AdjustDistanceToTarget(0.99f);
  EXPECT_NEAR(cam.DistanceToTarget(), d * 0.99f, 1e-3f);
}

TEST(Camera, PictureScaleFollowsSceneScale) {
  TGLCamera cam;
  cam.SetSceneScale(0);
  EXPECT_FLOAT_EQ(cam.SceneScale(), 1);  // 0 is taken as 1
  // Element [1][1] is the projection's vertical scale: the larger it is, the narrower the vertical
  // field of view. It is measured here at scale 1 and 350 pixels.
  const float f1 = cam.ProjectionMatrix(700, 350)[1][1];
  cam.SetSceneScale(600.0f / 350.0f);
  // Scale 600/350 at 600 pixels high keeps the field of view of scale 1 at 350 pixels.
  EXPECT_NEAR(cam.ProjectionMatrix(700, 600)[1][1], f1, 1e-5f);
  // The value goes with scale divided by height, so at an unchanged 350 pixels the picture grows
  // by 600/350, about 1.714.
  EXPECT_NEAR(cam.ProjectionMatrix(700, 350)[1][1], f1 * 600.0f / 350.0f, 1e-4f);
}
