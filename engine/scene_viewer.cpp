#include "engine/scene_viewer.h"

namespace engine {

TGLSceneViewer::TGLSceneViewer(QWidget* parent) : TGLSurfaceView<QOpenGLWidget>(parent) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
}

TGLSceneViewer::~TGLSceneViewer() = default;

bool TGLSceneViewer::Seen() {
  if (!isVisible()) return false;
  if (!sight_) sight_ = std::make_unique<TWindowSight>(*window());
  return sight_->Seen();
}

void TGLSceneViewer::Repaint() {
  if (Seen()) update();
}

QColor TGLSceneViewer::BackgroundColor() const {
  return QColor::fromRgbF(Buffer.BackgroundColor.r, Buffer.BackgroundColor.g, Buffer.BackgroundColor.b);
}

void TGLSceneViewer::SetBackgroundColor(QColor c) {
  Buffer.BackgroundColor = {c.redF(), c.greenF(), c.blueF(), 1.0f};
  update();
}

void TGLSceneViewer::resizeEvent(QResizeEvent* e) {
  QOpenGLWidget::resizeEvent(e);
  if (OnResize) OnResize();
}

}  // namespace engine
