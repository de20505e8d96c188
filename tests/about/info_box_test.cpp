// The Info command: the modal box, where it stands, what it shows, that it can be opened again
// and again, that the scene's clock stands still while it is open, and the cue as it closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/info_panel.h"
#include "app/show_panel_modal.h"
#include "app/text_fader.h"
#include "app/tfrm_1.h"
#include "engine/cadencer.h"
#include "engine/scene_object.h"
#include "engine/sound/sound_emitter.h"
#include "scene/pond_scene.h"

namespace {

// Runs the event loop until `done` holds; the bound only keeps a broken build from hanging.
bool WaitUntil(const std::function<bool()>& done, int ms = 30000) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < ms) QTest::qWait(10);
  return done();
}

struct BoxFixture : ::testing::Test {
  BoxFixture() {
    frm.move(40, 30);
    frm.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&frm, 30000));
  }

  // Picks Info from the menu; whileOpen sees the box, then "Bezár" is clicked. Returns whether
  // the box was seen.
  bool OpenInfo(const std::function<void(QDialog*)>& whileOpen) {
    bool seen = false;
    AnswerBox(seen, whileOpen);
    // Ends a box the steps above failed to close, so the test cannot hang.
    QTimer::singleShot(30000, &frm, [] {
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    frm.Info1->trigger();
    return seen;
  }

  // Looks for the box until it is up (a loaded machine may take a while), then answers it.
  void AnswerBox(bool& seen, const std::function<void(QDialog*)>& whileOpen) {
    QTimer::singleShot(50, &frm, [this, &seen, whileOpen] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box) return AnswerBox(seen, whileOpen);
      seen = true;
      whileOpen(box);
      if (auto* close = box->findChild<QPushButton*>("bbt_Close")) QTest::mouseClick(close, Qt::LeftButton);
    });
  }

  Tfrm_1 frm;
};

}  // namespace

TEST_F(BoxFixture, ShowsThePanelAloneInAModalWindowCentredOnTheMainWindow) {
  ASSERT_TRUE(frm.StartedUp());
  ASSERT_EQ(frm.frameGeometry().size(), QSize(700, 600));
  QDialog* seen = nullptr;
  ASSERT_TRUE(OpenInfo([&](QDialog* box) {
    seen = box;
    EXPECT_EQ(frm.InfoDialog.data(), box);
    EXPECT_EQ(box->parentWidget(), &frm);
    EXPECT_EQ(box->frameGeometry().topLeft() - frm.frameGeometry().topLeft(), QPoint(188, 168));
    EXPECT_EQ(box->geometry().size(), QSize(324, 264)) << "the client is as large as the panel";
    EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "fixed size";
    EXPECT_EQ(box->windowTitle(), frm.windowTitle());
    EXPECT_EQ(box->windowTitle(), frm.VersionCaption);
    EXPECT_EQ(box->font(), frm.font());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal) << "the main window takes no input meanwhile";

    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType none : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint})
      EXPECT_FALSE(flags.testFlag(none)) << none;

    EXPECT_EQ(frm.InfoPanel()->parentWidget(), box);
    EXPECT_EQ(frm.InfoPanel()->pos(), QPoint(0, 0));
    EXPECT_TRUE(frm.InfoPanel()->isVisible());
    EXPECT_TRUE(frm.InfoPanel()->tfd_1->Running()) << "the advertisement fades while the box is open";

    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible()) << "only its button closes the box";
  }));
  EXPECT_NE(seen, nullptr);
}

TEST_F(BoxFixture, ComesBackCentredAfterTheMainWindowIsResized) {
  const QSize sizes[] = {{900, 701}, {640, 480}, {1001, 777}};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(size.width());
    frm.resize(size);
    QCoreApplication::processEvents();
    const QRect outer = frm.frameGeometry();
    const QPoint expected(outer.left() + (outer.width() - 324) / 2, outer.top() + (outer.height() - 264) / 2);
    ASSERT_TRUE(OpenInfo([&](QDialog* box) { EXPECT_EQ(box->frameGeometry().topLeft(), expected); }));
  }
}

TEST(PanelDialogPlace, HalvesTheDifferenceRoundingTowardZero) {
  struct Case {
    QRect main;
    QPoint expected;
  } cases[] = {
      {{0, 0, 700, 600}, {188, 168}},
      {{40, 30, 700, 600}, {228, 198}},
      {{0, 0, 901, 701}, {288, 218}},
      {{100, 100, 301, 251}, {89, 94}},  // a main window smaller than the panel: -23 / 2 = -11
      {{-50, -20, 325, 265}, {-50, -20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main.width());
    EXPECT_EQ(PanelDialogPlace(c.main, QSize(324, 264)), c.expected);
  }
}

TEST_F(BoxFixture, OpensAgainAndAgainWithANewWindowEachTimeAndGivesThePanelBack) {
  std::vector<QPointer<QDialog>> boxes;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(OpenInfo([&](QDialog* box) {
      for (const QPointer<QDialog>& earlier : boxes) EXPECT_TRUE(earlier.isNull()) << "an old box still exists";
      boxes.emplace_back(box);
    }));
    EXPECT_TRUE(frm.InfoDialog.isNull());
    EXPECT_TRUE(boxes.back().isNull()) << "the box is destroyed once closed";
    EXPECT_EQ(frm.InfoPanel()->parentWidget(), &frm);
    EXPECT_TRUE(frm.InfoPanel()->isHidden());
    EXPECT_EQ(frm.InfoPanel()->pos(), QPoint(0, 0));
    EXPECT_FALSE(frm.InfoPanel()->tfd_1->Running());
    EXPECT_TRUE(frm.cad_1->Enabled());
  }
  EXPECT_EQ(boxes.size(), 6u);
}

// The scene's clock runs on a clock the test moves by hand: ten minutes pass while the box is
// open, none of them reaches the scene. The 100 ms timer is real and keeps ticking meanwhile.
TEST_F(BoxFixture, TheSceneClockStandsStillWhileTheBoxIsOpenButTheTimerGoesOn) {
  double now = 100.0;
  frm.cad_1->SetClock([&] { return now; });
  QSignalSpy ticks(frm.tim_1, &QTimer::timeout);
  int steps = 0;  // scene steps: bobbing, a frog in flight, the selector all move only in these
  frm.cad_1->AddStepper([&](double, double) { ++steps; });
  int stepsAtOpen = -1, stepsAtClose = -1;
  double frozenAt = -1.0, stillAt = -1.0;
  now += 1.0;
  const double before = frm.cad_1->ClockNow();
  ASSERT_TRUE(OpenInfo([&](QDialog*) {
    EXPECT_FALSE(frm.cad_1->Enabled());
    frozenAt = frm.cad_1->ClockNow();
    stepsAtOpen = steps;
    ticks.clear();
    now += 600.0;
    EXPECT_TRUE(WaitUntil([&] { return ticks.count() >= 3; })) << "the 100 ms timer stopped with the box";
    stillAt = frm.cad_1->ClockNow();
    stepsAtClose = steps;
  }));
  const double after = frm.cad_1->ClockNow();
  EXPECT_TRUE(frm.cad_1->Enabled());
  EXPECT_EQ(frozenAt, stillAt) << "scene time passed while the box was open";
  EXPECT_EQ(stepsAtOpen, stepsAtClose) << "a scene step ran while the box was open";
  EXPECT_NEAR(after - before, 0.0, 1e-9) << "the clock jumped across the open box";
  // And it runs again afterwards, from where it stood.
  now += 0.25;
  EXPECT_NEAR(frm.cad_1->ClockNow() - after, 0.25, 1e-9);
  EXPECT_TRUE(WaitUntil([&] { return steps > stepsAtClose; })) << "no scene step after the box closed";
}

TEST_F(BoxFixture, TheCloseButtonClosesTheBoxAndGivesItsCue) {
  engine::TGLBaseSceneObject& frogs = *frm.Pond->dmc_Frogs;
  const auto* before = frogs.GetBehaviour<engine::TGLBSoundEmitter>();
  const std::string heardBefore = before ? before->Source.SoundName : std::string();
  ASSERT_TRUE(OpenInfo([&](QDialog* box) {
    EXPECT_EQ(box->focusWidget(), frm.InfoPanel()->bbt_Close) << "the button has the keyboard";
  }));
  EXPECT_TRUE(frm.InfoDialog.isNull());
  const auto* emitter = frogs.GetBehaviour<engine::TGLBSoundEmitter>();
  ASSERT_NE(emitter, nullptr) << "no cue was given";
  EXPECT_EQ(emitter->Source.SoundName, "WD.wav");
  EXPECT_NE(heardBefore, "WD.wav");
}
