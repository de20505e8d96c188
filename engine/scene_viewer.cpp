#include "engine/scene_viewer.h"

#include <QMouseEvent>

namespace engine {

TGLSceneViewer::TGLSceneViewer(QWidget* parent) : QOpenGLWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
}

void TGLSceneViewer::initializeGL() {
  initializeOpenGLFunctions();
  glEnable(GL_DEPTH_TEST);
}

void TGLSceneViewer::resizeGL(int w, int h) { glViewport(0, 0, w, h); }

void TGLSceneViewer::paintGL() {
  glClearColor(background_.redF(), background_.greenF(), background_.blueF(), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TGLSceneViewer::mousePressEvent(QMouseEvent* e) {
  if (OnMouseDown) OnMouseDown(e);
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e);
}

}  // namespace engine
