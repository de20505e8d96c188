#include "scene/board_picks.h"

#include "engine/camera.h"
#include "engine/scene_object.h"
#include "engine/scene_view.h"
#include "engine/triangle_pick.h"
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

std::optional<TRay> PointerRayIn(engine::TGLSceneView& viewer, int X, int Y) {
  const QSize pixels = viewer.DevicePixels();
  const int w = pixels.width(), h = pixels.height();
  if (!viewer.Camera || w <= 0 || h <= 0) return std::nullopt;
  const qreal ratio = viewer.PixelRatio();
  return PointerRay(viewer.Camera->ProjectionMatrix(w, h), viewer.Camera->ViewMatrix(), w, h,
                    static_cast<float>(X * ratio), static_cast<float>(Y * ratio));
}

std::int32_t TagOfPress(const TBoardPick& press, std::int32_t drawnTag) {
  if (press.Kind == TPickKind::Frog) return press.Cell;
  if (press.Kind == TPickKind::Pad) return PadTagBase + press.Cell;
  return drawnTag;
}

engine::TGLBaseSceneObject* ObjectUnderPress(engine::TGLTrianglePicker& picker, engine::TGLSceneView& viewer, int X,
                                             int Y) {
  return picker.Pick(viewer, X, Y);
}

TBoardPick PressInView(const TPondScene& pond, engine::TGLTrianglePicker& picker, engine::TGLSceneView* viewer, int X,
                       int Y, const TBoard& board, TBoardKind kind, const std::function<bool(int cell)>& isLegalLanding,
                       std::int32_t& drawnTag) {
  engine::TGLBaseSceneObject* picked = viewer ? ObjectUnderPress(picker, *viewer, X, Y) : nullptr;
  drawnTag = picked ? picked->Tag : 0;
  const std::optional<int> pointerCell = viewer ? CellUnderPointerIn(pond, *viewer, X, Y, kind) : std::nullopt;
  return ResolvePress(ClassifyPick(pond, picked), pointerCell, board, isLegalLanding);
}

TBoardPick DropInView(const TPondScene& pond, engine::TGLSceneView* viewer, int X, int Y, const TBoard& board,
                      TBoardKind kind, const std::function<bool(int cell)>& isLegalLanding) {
  const std::optional<int> pointerCell = viewer ? CellUnderPointerIn(pond, *viewer, X, Y, kind) : std::nullopt;
  return ResolvePress({}, pointerCell, board, isLegalLanding);
}
