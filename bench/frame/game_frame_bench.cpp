// Game frame benchmark: the real main window, started up from the data archive, playing a game
// in which a frog is always in flight and the previous jump's splash droplets are still alive.
// It measures, in the same window, alternating blocks of
//   - game frames: one scene step of 1/60 s and one drawing, back to back;
//   - empty frames: clear and swap only;
// and then lets the game run on its own clock at the display's refresh for a few seconds, to
// see the frame rate it holds and the CPU it takes (cores used = CPU time / wall time).
//
// It also times each frame of the first 5 s of a game alone, for the longest against the median.
//
//   vumli_game_frame_bench [--frames N] [--paced-seconds S] [--screenshot FILE] [--hide NAME,NAME...]
//
// --hide hides the named objects of the scene, to see what each one costs.
// Run it from build/bin (it finds Data/Vumli.mst beside itself) under X with Mesa.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/tfrm_1.h"
#include "app/vumli_application.h"
#include "assets/vumli_assets.h"
#include "bench/frame/process_cpu.h"
#include "engine/cadencer.h"
#include "engine/camera.h"
#include "engine/effects/fire_fx_manager.h"
#include "engine/scene_viewer.h"
#include "game/can_move.h"
#include "scene/pond_scene.h"

namespace {

struct Cost {
  double wallMs = 0, cpuMs = 0;
  int frames = 0;
  void Add(const Cost& c) {
    wallMs += c.wallMs;
    cpuMs += c.cpuMs;
    frames += c.frames;
  }
};

void Finish(engine::TGLSceneViewer& viewer) {
  viewer.Surface().makeCurrent();
  viewer.Surface().context()->functions()->glFinish();
  viewer.Surface().doneCurrent();
}

// Where a point of an object (in its own mesh units) shows in the window's view.
QPoint ViewPointOf(Tfrm_1& frm, const engine::TGLBaseSceneObject& object, float meshY) {
  const engine::TGLCamera& cam = *frm.Pond->cam_1;
  const int w = frm.vwr_1->width(), h = frm.vwr_1->height();
  const glm::vec4 clip = cam.ProjectionMatrix(w, h) * cam.ViewMatrix() * object.AbsoluteMatrix() *
                         glm::vec4(0.0f, meshY, 0.0f, 1.0f);
  return QPoint(static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * w),
                static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * h));
}

// Drives the game as a player would: presses on a frog, then on the pad two cells away.
class Player {
 public:
  explicit Player(Tfrm_1& frm) : frm_(frm) {}

  bool Flying() const { return frm_.Session().Flight() == TFlight::Flying; }

  // Once the flying frog has splashed: the effect timer's repair (as if its 300 ms had passed),
  // then the next legal jump, or a new game when none is left. A press that misses (the frog
  // behind another one) is tried with the next jump; what is left is tried again next frame.
  void JumpWhenLanded() {
    if (Flying()) return;
    if (frm_.tim_Fx->isActive()) frm_.tim_FxTimer();
    CollectLegalJumps(frm_.Board(), jumps_);
    if (jumps_.empty()) {
      frm_.NewGame();
      return;
    }
    // Vary the choice, so games run long and the frogs are spread over the pond.
    for (std::size_t i = 0; i < jumps_.size() && !Flying(); ++i) {
      const TJump& j = jumps_[(i + turn_) % jumps_.size()];
      Press(frm_.Pond->dmc_Frogs->Child(static_cast<std::size_t>(j.origin)), 15.0f);
      Press(frm_.Pond->dmc_Greens->Child(static_cast<std::size_t>(j.landing)), 0.0f);
    }
    turn_ += 7;
  }

 private:
  void Press(const engine::TGLBaseSceneObject& o, float meshY) {
    const QPoint p = ViewPointOf(frm_, o, meshY);
    frm_.vwr_1MouseDown(Qt::LeftButton, p.x(), p.y());
  }
  Tfrm_1& frm_;
  std::vector<TJump> jumps_;
  std::size_t turn_ = 0;
};

// `frames` frames, each timed alone: with `game`, a 1/60 s scene step (jumps started between
// frames are not timed) and a drawing; without, a clear and swap. `eachMs`, when given, gets
// every frame's wall milliseconds.
Cost Frames(Tfrm_1& frm, Player& player, bool game, int frames, int& withFlightAndSplash,
            std::vector<double>* eachMs = nullptr) {
  Cost c;
  engine::TGLScene* scene = frm.vwr_1->Scene;
  if (!game) frm.vwr_1->Scene = nullptr;
  for (int i = 0; i < frames; ++i) {
    if (game) player.JumpWhenLanded();
    QElapsedTimer t;
    const double cpu0 = ProcessCpuSeconds();
    t.start();
    if (game) {
      // Enabled only for the step, so the splash's nested step runs and no timer step slips in.
      frm.cad_1->SetEnabled(true);
      frm.cad_1->Advance(1.0 / 60.0);
      frm.cad_1->SetEnabled(false);
    }
    frm.vwr_1->Surface().DrawNow();
    QCoreApplication::processEvents();
    Finish(*frm.vwr_1);
    c.Add({t.nsecsElapsed() * 1e-6, (ProcessCpuSeconds() - cpu0) * 1e3, 1});
    if (eachMs) eachMs->push_back(t.nsecsElapsed() * 1e-6);
    if (game && player.Flying() && frm.fxm_Splash->ParticleCount() > 0) ++withFlightAndSplash;
  }
  frm.vwr_1->Scene = scene;
  return c;
}

struct Paced {
  double fps = 0, cores = 0, slowShare = 0, seconds = 0;
};

// `seconds` of wall time paced at the display's refresh by the game's own cadencer: the game, or
// (without `game`) the same steps drawing empty frames.
Paced RunPaced(Tfrm_1& frm, Player& player, double seconds, bool game) {
  std::vector<double> swaps;
  QElapsedTimer wall;
  const auto connection = QObject::connect(&frm.vwr_1->Surface(), &QOpenGLWindow::frameSwapped, [&] {
    swaps.push_back(wall.nsecsElapsed() * 1e-9);
  });
  QTimer tick;  // the player acts between frames, as its presses would arrive
  tick.setTimerType(Qt::PreciseTimer);
  if (game) {
    QObject::connect(&tick, &QTimer::timeout, [&] { player.JumpWhenLanded(); });
    tick.start(5);
  }
  engine::TGLScene* scene = frm.vwr_1->Scene;
  if (!game) frm.vwr_1->Scene = nullptr;
  const double cpu0 = ProcessCpuSeconds();
  wall.start();
  frm.cad_1->SetEnabled(true);
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
  frm.cad_1->SetEnabled(false);
  const double elapsed = wall.nsecsElapsed() * 1e-9, cpu = ProcessCpuSeconds() - cpu0;
  QObject::disconnect(connection);
  frm.vwr_1->Scene = scene;
  Paced p;
  p.seconds = elapsed;
  p.fps = swaps.size() > 1 ? (swaps.size() - 1) / (swaps.back() - swaps.front()) : 0.0;
  p.cores = cpu / elapsed;
  int slow = 0;
  for (std::size_t i = 1; i < swaps.size(); ++i) slow += swaps[i] - swaps[i - 1] > 1.5 / frm.cad_1->FrameRate();
  p.slowShare = swaps.size() > 1 ? double(slow) / double(swaps.size() - 1) : 1.0;
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 200;
  double pacedSeconds = 5.0;
  std::string screenshot, hide;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--frames")) frames = std::max(4, std::atoi(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--paced-seconds")) pacedSeconds = std::max(0.0, std::atof(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--screenshot")) screenshot = argv[i + 1];
    else if (!std::strcmp(argv[i], "--hide")) hide = argv[i + 1];
  }
  PrepareApplication();
  TVumliApplication app(argc, argv);
  InitVumliAssets();
  Tfrm_1 frm;
  if (!frm.StartedUp()) {
    std::fprintf(stderr, "game_frame_bench: the game did not start up (is Data/Vumli.mst beside the program?)\n");
    return 1;
  }
  frm.show();
  frm.cad_1->SetEnabled(false);  // the benchmark steps the scene itself
  QElapsedTimer exposed;
  exposed.start();
  while (!frm.vwr_1->IsValid() && exposed.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

  for (const QString& name : QString::fromStdString(hide).split(',', Qt::SkipEmptyParts))
    if (engine::TGLBaseSceneObject* o = frm.Pond->scn_1.FindChild(name.toStdString())) o->Visible = false;

  Player player(frm);
  // The title's frame, as the player sees it before a game: what it uploads is start-up's cost.
  int counted = 0;
  Frames(frm, player, false, 1, counted);
  frm.vwr_1->Surface().DrawNow();
  QCoreApplication::processEvents();
  Finish(*frm.vwr_1);
  frm.NewGame();
  // The first seconds of a game, each frame timed: the first jump and the first splash are where
  // a shader or texture first used would hitch. Play then goes on from here, droplets alive.
  std::vector<double> firstMs;
  const int firstFrames = 5 * 60;
  Frames(frm, player, true, firstFrames, counted, &firstMs);
  for (int i = 0; i < 600 && frm.fxm_Splash->ParticleCount() == 0; ++i) Frames(frm, player, true, 1, counted);
  Frames(frm, player, false, 10, counted);
  const auto longest = std::max_element(firstMs.begin(), firstMs.end());
  const double longestMs = *longest;
  const auto longestAt = longest - firstMs.begin();
  std::nth_element(firstMs.begin(), firstMs.begin() + firstMs.size() / 2, firstMs.end());
  const double medianMs = firstMs[firstMs.size() / 2];
  if (!screenshot.empty()) frm.vwr_1->GrabFrame().save(QString::fromStdString(screenshot));

  // Alternate blocks so both see the same machine load.
  Cost game, empty;
  int withFlightAndSplash = 0;
  const int blocks = 4, perBlock = std::max(1, frames / blocks);
  for (int b = 0; b < blocks; ++b) {
    game.Add(Frames(frm, player, true, perBlock, withFlightAndSplash));
    empty.Add(Frames(frm, player, false, perBlock, counted));
  }
  Paced paced, pacedEmpty;
  if (pacedSeconds > 0) {
    paced = RunPaced(frm, player, pacedSeconds, true);
    pacedEmpty = RunPaced(frm, player, pacedSeconds, false);
  }

  const auto ms = [](double total, int n) { return total / std::max(n, 1); };
  std::printf("frames per measurement: %d (in %d blocks), window %d x %d\n", game.frames, blocks, frm.vwr_1->width(),
              frm.vwr_1->height());
  std::printf("game frames with a frog in flight and splash droplets alive: %d of %d\n", withFlightAndSplash,
              game.frames);
  std::printf("draw calls per game frame: %d\n", frm.vwr_1->LastDrawCalls());
  std::printf("first %d frames of a game (first jump, first splash): longest %.2f ms (frame %d), median %.2f ms, "
              "ratio %.2f\n",
              firstFrames, longestMs, static_cast<int>(longestAt) + 1, medianMs, longestMs / medianMs);
  std::printf("              wall ms   cpu ms (all threads)\n");
  std::printf("game frame:  %8.2f %8.2f\n", ms(game.wallMs, game.frames), ms(game.cpuMs, game.frames));
  std::printf("empty frame: %8.2f %8.2f\n", ms(empty.wallMs, empty.frames), ms(empty.cpuMs, empty.frames));
  std::printf("ratio:       %8.2f %8.2f\n", game.wallMs / empty.wallMs, game.cpuMs / empty.cpuMs);
  if (pacedSeconds > 0) {
    std::printf("paced at the display (%.0f Hz, %.1f s each):\n", frm.cad_1->FrameRate(), pacedSeconds);
    for (const auto& [name, p] : {std::pair{"game", paced}, std::pair{"empty", pacedEmpty}})
      std::printf("paced %s: %.1f frames/s, %.2f cores, %.1f%% of frames late\n", name, p.fps, p.cores,
                  p.slowShare * 100.0);
  }
  frm.close();
  return 0;
}
