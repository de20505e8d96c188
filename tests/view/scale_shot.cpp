// Draws the pond at the screen scale the environment asks for (QT_SCALE_FACTOR) and saves the 3D
// view, heads-up panel included, as a picture: the screen-scale test compares two of them. The
// random parts of the pond (stars, the water's relief) are drawn from a fixed seed, so only the
// scale differs between two runs. A size gives the window's (480x400 unless given); with a
// second file, the same view is saved again without the panel's texts, so the two pictures
// differ by the glyphs alone.
//   view_scale_shot OUT.png [WIDTHxHEIGHT] [WITHOUT_TEXTS.png]
#include <QTest>

#include "app/tfrm_1.h"
#include "game/layouts.h"
#include "app/vumli_application.h"
#include "engine/cadencer.h"
#include "engine/random.h"
#include "engine/scene_viewer.h"
#include "engine/sky_dome.h"
#include "scene/board_placement.h"
#include "scene/pond_scene.h"
#include "scene/water.h"

int main(int argc, char** argv) {
  PrepareApplication();
  TVumliApplication app(argc, argv);
  if (argc < 2 || argc > 4) return 2;
  QString sizeText = "480x400", withoutTexts;
  for (int i = 2; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    (arg.endsWith(".png") ? withoutTexts : sizeText) = arg;
  }
  const QStringList size = sizeText.split('x');
  if (size.size() != 2 || size[0].toInt() <= 0 || size[1].toInt() <= 0) return 2;
  Tfrm_1 frm;
  if (!frm.StartedUp()) return 3;
  frm.cad_1->SetEnabled(false);  // a still picture: the scene moves only when told
  frm.tim_1->stop();             // its ticks would step the water's picture while the window opens
  engine::RandSeed(1);
  frm.Pond->sky_Sky->Stars.clear();
  FillStarField(*frm.Pond->sky_Sky);
  FillWaveTable(frm.WaveTable);
  frm.resize(size[0].toInt(), size[1].toInt());
  frm.show();
  if (!QTest::qWaitForWindowExposed(&frm, 30000)) return 4;
  frm.StartGame(DefaultLayout);
  WaterFrame = 1;
  frm.tim_1Timer();  // the panel's texts, and the water's first picture
  // The pads' sway as at a fixed time, each pad's phase drawn from the fixed seed: two runs alike.
  for (auto& column : frm.CellTable)
    for (TCellEntry& cell : column) cell.Phase = static_cast<float>(engine::RandomInt(30));
  AnimateBobbing(*frm.Pond, frm.CellTable, 0.0);
  if (!frm.vwr_1->GrabFrame().save(QString::fromLocal8Bit(argv[1]))) return 5;
  if (!withoutTexts.isEmpty()) {
    frm.Pond->htx_1->Text.clear();
    frm.Pond->htx_2->Text.clear();
    if (!frm.vwr_1->GrabFrame().save(withoutTexts)) return 6;
  }
  return 0;
}
