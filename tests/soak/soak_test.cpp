// A long run of random but legal play in the real window, driven by real X input: jumps, stray
// presses, orbit drags, zoom keys, full screen on and off, the about box, new games, and saves and
// loads in a temporary folder. Meant for the sanitizer build (scripts/soak.sh), where any report
// ends the run; it prints the resident size over time and checks that it stays flat.
//   VUMLI_SOAK_SECONDS  length of the run (default 60; runs of two minutes or more also judge the
//                       resident size)
//   VUMLI_SOAK_SEED     the random sequence to replay (default: from the clock, printed)
//   VUMLI_SOAK_REPORT   a file that receives the resident size samples as CSV
//   VUMLI_SOAK_VERBOSE  1 prints every action
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/info_panel.h"
#include "engine/full_screen_viewer.h"
#include "engine/scene_viewer.h"
#include "game/can_move.h"
#include "game/layouts.h"
#include "scene/pond_scene.h"
#include "tests/acceptance/driven_window.h"
#include "tests/acceptance/x_input.h"

using namespace vumli_test;

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::stoul(text) : fallback;
}

struct Sample {
  double seconds;
  long kib;
};

// What the run did, so the end can tell that it really played.
struct Tally {
  int jumps = 0, missedSelections = 0, strayPresses = 0, orbits = 0, zooms = 0, fullScreens = 0,
      infoBoxes = 0, newGames = 0, saves = 0, loads = 0, failedLoads = 0, boxesAnsweredDirectly = 0;
};

class Soak : public DrivenWindow {
 protected:
  void SetUp() override {
    DrivenWindow::SetUp();
    ASSERT_TRUE(saves.isValid());
  }

  bool Idle() const { return frm->Session().Flight() != TFlight::Flying && !frm->tim_Fx->isActive(); }
  void WaitIdle() { ASSERT_TRUE(WaitFor([&] { return Idle(); }, 10000)) << "a jump never ended"; }

  QPoint RandomViewPoint() {
    std::uniform_int_distribution<int> x(5, frm->vwr_1->width() - 5), y(5, frm->vwr_1->height() - 5);
    return QPoint(x(rng), y(rng));
  }

  void NewGame() {
    ChooseFromMenu(frm->New1);
    ASSERT_TRUE(WaitFor([&] { return frm->FrogCount() == 44; }, 5000)) << "New game did not start";
    ++tally.newGames;
  }

  void Jump() {
    const std::vector<TJump> legal = LegalJumps(frm->Board());
    if (legal.empty()) return NewGame();
    const TJump j = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
    if (!SelectFrog(RowOf(j.origin), ColOf(j.origin))) {
      ++tally.missedSelections;  // turned or zoomed out of sight, or hidden behind another frog
      return;
    }
    const int before = frm->FrogCount();
    const QPoint pad = ViewPointOf(Pad(RowOf(j.landing), ColOf(j.landing)));
    if (!InView(pad)) {
      ++tally.missedSelections;
      return;
    }
    XClick(Global(pad));
    if (frm->Board()[j.landing] == cellFrog) {
      EXPECT_EQ(frm->FrogCount(), before - 1);
      ++tally.jumps;
    }
  }

  void StrayPress() {
    XClick(Global(RandomViewPoint()));
    ++tally.strayPresses;
  }

  void Orbit() {
    const QPoint from = RandomViewPoint();
    std::uniform_int_distribution<int> d(-40, 40);
    XDrag(Global(from), Global(from + QPoint(d(rng), d(rng))), 3);
    ++tally.orbits;
  }

  // Keypad plus and minus, kept within a few steps of the start so the board stays in sight.
  void Zoom() {
    const bool in = zoomSteps < -4 || (zoomSteps <= 4 && std::bernoulli_distribution(0.5)(rng));
    XKeys({in ? "KP_Add" : "KP_Subtract"});
    zoomSteps += in ? 1 : -1;
    ++tally.zooms;
  }

  void FullScreenAndBack() {
    XKeys({"F12"});
    ASSERT_TRUE(WaitFor([&] { return frm->vwf_1->Active(); }, 5000)) << "F12 did not go full screen";
    QTest::qWait(400);
    XKeys({"F12"});
    ASSERT_TRUE(WaitFor([&] { return !frm->vwf_1->Active(); }, 5000)) << "F12 did not come back";
    ++tally.fullScreens;
  }

  // The box is modal: its close button is pressed from a timer inside the box's own loop.
  void InfoBox() {
    QTimer::singleShot(800, [this] {
      if (!WaitFor([&] { return frm->InfoDialog && frm->InfoDialog->isVisible(); }, 5000)) return;
      QTest::qWait(300);
      QPushButton* close = frm->InfoPanel()->bbt_Close;
      XClick(close->mapToGlobal(close->rect().center()));
    });
    XClick(frm->menuBar()->mapToGlobal(frm->menuBar()->actionGeometry(frm->Info1).center()));
    ASSERT_TRUE(WaitFor([&] { return !frm->InfoDialog; }, 10000)) << "the about box stayed open";
    ++tally.infoBoxes;
  }

  QString SaveName() { return saves.filePath(QString("soak-%1.vmp").arg(std::uniform_int_distribution<int>(0, 3)(rng))); }

  // Boxes are modal, so the press comes from a timer inside the box's own loop; nothing happens
  // when no box shows up in time. A press that misses (the box still settling) is tried again;
  // the last resort answers the box directly and is counted.
  void PressOnNextBox(QMessageBox::StandardButton which, int afterMs) {
    QTimer::singleShot(afterMs, [this, which] {
      QPointer<QMessageBox> box;
      if (!WaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }, 20000))
        return;
      for (int attempt = 0; attempt < 4 && box && box->isVisible(); ++attempt) {
        QTest::qWait(250);
        if (!box) return;
        QAbstractButton* button = box->button(which);
        if (!button) return;
        XClick(button->mapToGlobal(button->rect().center()));
        WaitFor([&] { return !box || !box->isVisible(); }, 1000);
      }
      if (box && box->isVisible()) {
        ++tally.boxesAnsweredDirectly;
        box->done(which);
      }
    });
  }

  void Save() {
    const QString name = SaveName();
    if (QFile::exists(name)) PressOnNextBox(QMessageBox::Yes, 600);  // the dialog asks before replacing
    ChooseFile(frm->Save1, frm->SD1(), name);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "Save wrote no file";
    EXPECT_EQ(file.readAll(), QByteArray(reinterpret_cast<const char*>(frm->Board().data()), 121))
        << "the saved file is not the board";
    ++tally.saves;
  }

  // Loads one of the saved files; a name never saved gets the error box, closed with its button.
  void Load() {
    const QString name = SaveName();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
      const TBoard before = frm->Board();
      PressOnNextBox(QMessageBox::Ok, 600);
      ChooseFile(frm->Load1, frm->OD1(), name);
      ASSERT_TRUE(WaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 10000));
      EXPECT_EQ(frm->Board(), before) << "a failed load changed the board";
      ++tally.failedLoads;
      return;
    }
    const QByteArray bytes = file.readAll();
    ChooseFile(frm->Load1, frm->OD1(), name);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(frm->Board().data()), 121), bytes);
    EXPECT_EQ(frm->FrogCount(), CountFrogs(frm->Board()));
    ++tally.loads;
  }

  enum Action { kRandom = -1, kJump, kStray, kOrbit, kZoom, kFullScreen, kInfo, kSave, kLoad, kNew, kActions };

  void RandomAction() {
    static const std::vector<double> weights{40, 10, 10, 10, 3, 3, 6, 6, 2};
    Act(std::discrete_distribution<int>(weights.begin(), weights.end())(rng));
  }

  void Act(int action) {
    static const char* const names[] = {"jump", "stray press", "orbit", "zoom", "full screen", "about box",
                                        "save", "load", "new game"};
    if (verbose && action >= 0) std::printf("soak: %s\n", names[action]), std::fflush(stdout);
    switch (action) {
      case kRandom: return RandomAction();
      case kJump: return Jump();
      case kStray: return StrayPress();
      case kOrbit: return Orbit();
      case kZoom: return Zoom();
      case kFullScreen: return FullScreenAndBack();
      case kInfo: return InfoBox();
      case kSave: return Save();
      case kLoad: return Load();
      default: return NewGame();
    }
  }

  QTemporaryDir saves;
  std::mt19937 rng;
  Tally tally;
  int zoomSteps = 0;
  const bool verbose = EnvNumber("VUMLI_SOAK_VERBOSE", 0) != 0;
};

TEST_F(Soak, RandomLegalPlayKeepsTheGameWholeAndItsMemoryFlat) {
  const unsigned long seconds = EnvNumber("VUMLI_SOAK_SECONDS", 60);
  const unsigned long seed =
      EnvNumber("VUMLI_SOAK_SEED", std::chrono::system_clock::now().time_since_epoch().count() % 1000000007);
  std::printf("soak: %lu s, seed %lu (VUMLI_SOAK_SEED=%lu replays it)\n", seconds, seed, seed);
  std::fflush(stdout);  // into a pipe too: a run stopped for hanging still shows its seed
  rng.seed(static_cast<std::mt19937::result_type>(seed));

  std::vector<Sample> samples;
  QElapsedTimer clock;
  clock.start();
  const auto sample = [&] {
    samples.push_back({clock.elapsed() / 1000.0, ResidentKiB()});
    std::printf("soak: %6.1f s  resident %7.1f MiB  jumps %d\n", samples.back().seconds, samples.back().kib / 1024.0,
                tally.jumps);
    std::fflush(stdout);
  };
  const auto act = [&](int action) {
    Act(action);
    if (HasFatalFailure()) return;
    WaitIdle();
    if (HasFatalFailure()) return;
    ASSERT_EQ(frm->FrogCount(), CountFrogs(frm->Board())) << "the count and the board disagree";
  };
  sample();
  NewGame();
  // Warm-up: every kind of action once (a second save replaces a file), so buffers that are
  // made once — the full-screen view's, the dialogs' — exist before the size is watched.
  for (int action = 0; action < kActions; ++action) {
    act(action);
    if (HasFatalFailure()) return;
  }
  act(kSave);
  act(kSave);
  if (HasFatalFailure()) return;
  sample();
  const double warm = samples.back().seconds;
  double nextSample = warm + 5;
  while (clock.elapsed() < qint64(seconds) * 1000) {
    act(kRandom);
    if (HasFatalFailure()) return;
    if (clock.elapsed() / 1000.0 >= nextSample) {
      sample();
      nextSample = samples.back().seconds + 5;
    }
  }
  sample();

  std::printf("soak: %d jumps (%d selections missed), %d stray presses, %d orbits, %d zoom keys, %d full screens, "
              "%d about boxes, %d new games, %d saves, %d loads, %d loads of missing files, %d boxes answered "
              "without the pointer\n",
              tally.jumps, tally.missedSelections, tally.strayPresses, tally.orbits, tally.zooms, tally.fullScreens,
              tally.infoBoxes, tally.newGames, tally.saves, tally.loads, tally.failedLoads, tally.boxesAnsweredDirectly);
  if (const char* report = std::getenv("VUMLI_SOAK_REPORT"); report && *report) {
    std::ofstream csv(report);
    csv << "seconds,resident_kib\n";
    for (const Sample& s : samples) csv << s.seconds << ',' << s.kib << '\n';
  }
  EXPECT_GT(tally.jumps, 0) << "the run never managed a jump";

  // Flat after the first minute (allocator arenas and the driver's buffers settle during it): the
  // resident size may swing while the full-screen view or a dialog holds its buffers, so compare
  // the lows of the two halves of the watched part: a leak lifts the low water mark, a passing
  // swing does not. A run too short to watch a minute is left to the sanitizers.
  const double from = std::max(warm, 60.0), to = samples.back().seconds;
  if (to - from < 60) {
    std::printf("soak: too short to judge the resident size after the first minute\n");
    return;
  }
  const auto lowBetween = [&](double begin, double end) {
    long low = 0;
    for (const Sample& s : samples)
      if (s.seconds >= begin && s.seconds <= end && (low == 0 || s.kib < low)) low = s.kib;
    return low;
  };
  const double half = (from + to) / 2;
  const long first = lowBetween(from, half), second = lowBetween(half, to);
  std::printf("soak: after %.0f s, low resident size %.1f MiB in the first half, %.1f MiB in the second\n", from,
              first / 1024.0, second / 1024.0);
  EXPECT_LT(second - first, 8 * 1024) << "the resident size kept climbing";
}

}  // namespace
