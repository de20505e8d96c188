// Whether anybody can see a window: hidden and covered windows are not seen, the X server telling
// the covering (a bare X server, no window manager: windows stand where they are put).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>

#include "engine/window_sight.h"

using namespace engine;

TEST(WindowSight, AWindowIsSeenUntilHiddenOrCoveredEntirely) {
  ASSERT_TRUE(TWindowSight::TellsCovering()) << "these cases need an X server";
  QRasterWindow view;
  view.setGeometry(100, 100, 200, 150);
  TWindowSight sight(view);
  EXPECT_FALSE(sight.Seen()) << "not shown yet";
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, 30000));
  EXPECT_TRUE(sight.Seen());

  // Partly covered is still seen; entirely covered is not; uncovered is seen again.
  QRasterWindow cover;
  cover.setGeometry(0, 0, 200, 200);
  cover.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover, 30000));
  EXPECT_FALSE(QTest::qWaitFor([&] { return !sight.Seen(); }, 500)) << "a part of the view shows";
  cover.setGeometry(50, 50, 400, 300);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !sight.Seen(); }, 10000));
  cover.hide();
  EXPECT_TRUE(QTest::qWaitFor([&] { return sight.Seen(); }, 10000));

  view.hide();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !sight.Seen(); }, 10000));
}
