// The scene's clock: steps in order, nested steps, and no jump across a stop.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <stdexcept>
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
  double now = 10.0;
  cad.SetClock([&] { return now; });
  now += 0.5;
  cad.Progress();
  const double before = cad.CurrentTime();
  cad.SetEnabled(false);
  now += 300.0;  // the game's timers keep running meanwhile
  EXPECT_DOUBLE_EQ(cad.ClockNow(), before) << "a stopped clock reads where it stopped";
  cad.SetEnabled(true);
  now += 0.25;
  cad.Progress();
  EXPECT_NEAR(cad.CurrentTime() - before, 0.25, 1e-9) << "the clock jumped across the stop";
}

TEST(Cadencer, AnotherClockTakesOverWhereTheTimeStands) {
  engine::TGLCadencer cad;
  cad.SetEnabled(false);
  cad.Advance(2.0);
  double now = 1000.0;
  cad.SetClock([&] { return now; });
  cad.SetEnabled(true);
  now += 0.125;
  cad.Progress();
  EXPECT_NEAR(cad.CurrentTime(), 2.125, 1e-9);
}

TEST(Cadencer, AFailedStepIsToldOnceAndItsErrorGoesOn) {
  engine::TGLCadencer cad;
  cad.SetEnabled(false);
  int told = 0, steps = 0;
  cad.OnStepFailed = [&] { ++told; };
  bool failing = true;
  cad.OnProgress = [&](double, double) {
    ++steps;
    if (steps == 1) cad.Advance(0.01);  // the failure comes from a nested step
    if (failing) throw std::runtime_error("step failed");
  };
  EXPECT_THROW(cad.Advance(0.02), std::runtime_error);
  EXPECT_EQ(told, 1);
  failing = false;
  cad.Advance(0.02);
  EXPECT_EQ(told, 1) << "a good step is not a failure";
  EXPECT_NEAR(cad.CurrentTime(), 0.05, 1e-12) << "the failed steps still moved the clock";
}

// Real time, as a smoke test: the paced steps come, and never faster than the frame rate. Every
// step k is due no earlier than k periods after the cadencer starts, whatever the machine's load.
TEST(Cadencer, StepsOncePerFrameWithoutSpinning) {
  QElapsedTimer since;
  since.start();
  engine::TGLCadencer cad;
  cad.SetFrameRate(60);
  int steps = 0;
  qint64 tenthStepAt = -1;
  cad.OnProgress = [&](double, double) {
    if (++steps == 10) tenthStepAt = since.elapsed();
  };
  QElapsedTimer waited;
  waited.start();
  while (steps < 10 && waited.elapsed() < 30000) QTest::qWait(20);
  ASSERT_GE(steps, 10) << "the paced steps stopped";
  EXPECT_GE(tenthStepAt, 10 * 1000 / 60 - 10) << "stepping faster than the frame rate";
}
