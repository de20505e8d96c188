#include "engine/scene_viewer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "engine/camera.h"
#include "engine/scene.h"

namespace engine {

TGLSceneViewer::TGLSceneViewer(QWidget* parent) : QOpenGLWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
}

TGLSceneViewer::~TGLSceneViewer() {
  // The context outlives this part of the widget: its farewell must not call back into it.
  if (context()) disconnect(context(), nullptr, this, nullptr);
  ReleaseRenderer();
}

void TGLSceneViewer::ReleaseRenderer() {
  if (!renderer_ || !context()) return;
  makeCurrent();
  renderer_->Release();
  doneCurrent();
  renderer_.reset();
}

QColor TGLSceneViewer::BackgroundColor() const {
  return QColor::fromRgbF(Buffer.BackgroundColor.r, Buffer.BackgroundColor.g, Buffer.BackgroundColor.b);
}

void TGLSceneViewer::SetBackgroundColor(QColor c) {
  Buffer.BackgroundColor = {c.redF(), c.greenF(), c.blueF(), 1.0f};
  update();
}

void TGLSceneViewer::initializeGL() {
  renderer_ = std::make_unique<TGLRenderer>();
  // The context goes away with the widget or when it moves to another window.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { ReleaseRenderer(); });
}

void TGLSceneViewer::paintGL() {
  const qreal ratio = devicePixelRatioF();
  const int w = static_cast<int>(width() * ratio), h = static_cast<int>(height() * ratio);
  if (Scene && Camera) {
    renderer_->Render(*Scene, *Camera, Buffer, w, h, defaultFramebufferObject(), static_cast<float>(ratio));
  } else {
    auto* f = context()->functions();
    f->glClearColor(Buffer.BackgroundColor.r, Buffer.BackgroundColor.g, Buffer.BackgroundColor.b, 1.0f);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
}

TGLBaseSceneObject* TGLSceneViewer::GetPickedObject(int x, int y) {
  if (!Scene || !Camera || !isValid()) return nullptr;
  makeCurrent();
  if (!renderer_) renderer_ = std::make_unique<TGLRenderer>();
  const qreal ratio = devicePixelRatioF();
  TGLBaseSceneObject* hit = renderer_->Pick(*Scene, *Camera, static_cast<int>(width() * ratio),
                                            static_cast<int>(height() * ratio), static_cast<int>(x * ratio),
                                            static_cast<int>(y * ratio), defaultFramebufferObject(),
                                            static_cast<float>(ratio));
  doneCurrent();
  return hit;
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

}  // namespace engine

namespace engine {

void TGLSceneViewer::resizeEvent(QResizeEvent* e) {
  QOpenGLWidget::resizeEvent(e);
  if (OnResize) OnResize();
}

}  // namespace engine
