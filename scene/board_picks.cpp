#include "scene/board_picks.h"

#include "engine/camera.h"
#include "engine/scene_object.h"
#include "engine/scene_view.h"
#include "game/cells.h"
#include "scene/board_plane.h"
#include "scene/pond_scene.h"

TBoardPick ClassifyPick(const TPondScene& pond, const engine::TGLBaseSceneObject* picked) {
  if (!picked) return {};
  const engine::TGLBaseSceneObject* parent = picked->Parent();
  if (parent == pond.dmc_Frogs) {
    const int index = parent->IndexOf(picked);
    if (index >= 0 && index < BoardCells) return {TPickKind::Frog, index};
  } else if (parent == pond.dmc_Greens) {
    return {TPickKind::Pad, parent->IndexOf(picked)};
  }
  return {picked->Tag == 0 ? TPickKind::Nothing : TPickKind::Other, -1};
}

std::optional<int> CellUnderPointerIn(const TPondScene& pond, engine::TGLSceneView& viewer, int X, int Y,
                                      TBoardKind kind) {
  if (!viewer.Camera) return std::nullopt;
  const qreal ratio = viewer.PixelRatio();  // as the drawn pick counts its pixels
  const QSize pixels = viewer.DevicePixels();
  const int w = pixels.width(), h = pixels.height();
  return CellUnderPointer(pond, viewer.Camera->ProjectionMatrix(w, h), viewer.Camera->ViewMatrix(), w, h,
                          static_cast<float>(X * ratio), static_cast<float>(Y * ratio), kind);
}
