#include "engine/scene_viewer.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace engine {

TGLSceneViewer::TGLSceneViewer(QWidget* parent) : QOpenGLWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
}

TGLSceneViewer::~TGLSceneViewer() { ForgetContext(); }

void TGLSceneViewer::Repaint() {
  if (!isVisible()) return;
  if (!sight_) sight_ = std::make_unique<TWindowSight>(*window());
  if (sight_->Seen()) update();
}

QColor TGLSceneViewer::BackgroundColor() const {
  return QColor::fromRgbF(Buffer.BackgroundColor.r, Buffer.BackgroundColor.g, Buffer.BackgroundColor.b);
}

void TGLSceneViewer::SetBackgroundColor(QColor c) {
  Buffer.BackgroundColor = {c.redF(), c.greenF(), c.blueF(), 1.0f};
  update();
}

void TGLSceneViewer::mousePressEvent(QMouseEvent* e) {
  if (OnMouseDown) OnMouseDown(e);
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e);
}

void TGLSceneViewer::keyPressEvent(QKeyEvent* e) {
  if (OnKeyDown) OnKeyDown(e);
  else QOpenGLWidget::keyPressEvent(e);
}

void TGLSceneViewer::resizeEvent(QResizeEvent* e) {
  QOpenGLWidget::resizeEvent(e);
  if (OnResize) OnResize();
}

}  // namespace engine
