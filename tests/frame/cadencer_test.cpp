// The scene's clock: steps in order, nested steps, and no jump across a stop.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <string>

#include "engine/cadencer.h"

TEST(Cadencer, AdvancesSteppersBeforeTheProgressHandler) {
  engine::TGLCadencer cad;
  cad.SetEnabled(false);  // only the steps this test asks for
  cad.SetEnabled(true);
  std::string order;
  cad.AddStepper([&](double, double) { order += "b"; });
  cad.AddStepper([&](double, double) { order += "m"; });
  cad.OnProgress = [&](double, double) { order += "p"; };
  cad.Progress();
  EXPECT_EQ(order.substr(0, 3), "bmp");
}

TEST(Cadencer, AStepRequestedFromTheHandlerRunsAtOnce) {
  engine::TGLCadencer cad;
  int depth = 0, steps = 0, deepest = 0;
  cad.OnProgress = [&](double, double) {
    ++steps;
    ++depth;
    deepest = std::max(deepest, depth);
    if (depth == 1) cad.Progress();
    --depth;
  };
  cad.Progress();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(deepest, 2);
}

TEST(Cadencer, TimeLeavesOutTheStoppedPeriod) {
  engine::TGLCadencer cad;
  cad.Progress();
  const double before = cad.CurrentTime();
  cad.SetEnabled(false);
  QTest::qWait(300);  // the game's timers keep running meanwhile
  cad.SetEnabled(true);
  cad.Progress();
  EXPECT_GE(cad.CurrentTime(), before);
  EXPECT_LT(cad.CurrentTime() - before, 0.2) << "the clock jumped across the stop";
}

TEST(Cadencer, StepsOncePerFrameWithoutSpinning) {
  engine::TGLCadencer cad;
  cad.SetFrameRate(60);
  int steps = 0;
  cad.OnProgress = [&](double, double) { ++steps; };
  QTest::qWait(500);
  EXPECT_GT(steps, 5);
  EXPECT_LT(steps, 45) << "stepping faster than the frame rate";
}
