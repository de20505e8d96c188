// Press benchmark: what one press costs to find what it hits from the shown triangles (the
// triangle pick the game uses), over a grid of presses in the real main window's view at the
// start camera; beside it, what one drawing of the whole view as object ids costs (the reference
// the tests check the pick against) and how many presses find what that drawing shows.
// Run from build/bin under X with Mesa: vumli_press_bench [--rounds N]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/tfrm_1.h"
#include "app/vumli_application.h"
#include "assets/vumli_assets.h"
#include "engine/cadencer.h"
#include "engine/object_id_image.h"
#include "engine/scene_viewer.h"
#include "engine/triangle_pick.h"
#include "scene/board_picks.h"

int main(int argc, char** argv) {
  int rounds = 3;
  for (int i = 1; i + 1 < argc; i += 2)
    if (!std::strcmp(argv[i], "--rounds")) rounds = std::max(1, std::atoi(argv[i + 1]));
  PrepareApplication();
  TVumliApplication app(argc, argv);
  InitVumliAssets();
  Tfrm_1 frm;
  if (!frm.StartedUp()) {
    std::fprintf(stderr, "press_bench: the game did not start up (is Data/Vumli.mst beside the program?)\n");
    return 1;
  }
  frm.show();
  frm.cad_1->SetEnabled(false);
  QElapsedTimer exposed;
  exposed.start();
  while (!frm.vwr_1->IsValid() && exposed.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  frm.NewGame();
  QCoreApplication::processEvents();
  engine::TGLSceneViewer& view = *frm.vwr_1;
  const int w = view.width(), h = view.height(), columns = 32, rows = 24;
  engine::TGLTrianglePicker picker;
  auto grid = [&](auto&& pick) {
    long hits = 0;
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        if (pick((2 * c + 1) * w / (2 * columns), (2 * r + 1) * h / (2 * rows))) ++hits;
    return std::pair(t.nsecsElapsed() / 1e3 / (rows * columns), hits);
  };
  const qreal ratio = view.PixelRatio();
  std::printf("press_bench: %d × %d view, %d presses a round\n", w, h, rows * columns);
  for (int round = 0; round < rounds; ++round) {
    QElapsedTimer drawing;
    drawing.start();
    const engine::TObjectIdImage ids = engine::ObjectIdImage(view);
    const double idMs = drawing.nsecsElapsed() / 1e6;
    const auto [foundUs, foundHits] = grid([&](int x, int y) { return ObjectUnderPress(picker, view, x, y) != nullptr; });
    const auto [sameUs, same] = grid([&](int x, int y) {
      return ObjectUnderPress(picker, view, x, y) == ids.NearestAround(int(x * ratio), int(y * ratio));
    });
    std::printf("round %d: triangle pick %.0f µs a press (%ld hits); the view drawn as ids %.1f ms, %ld of %d presses "
                "find what it shows\n",
                round + 1, foundUs, foundHits, idMs, same, rows * columns);
  }
  return 0;
}
