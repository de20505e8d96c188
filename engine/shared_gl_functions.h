#pragma once
// OpenGL 3.3 core functions for objects used from every context of a share group: they resolve
// again whenever another context is current than the one they were resolved in (Qt ties the
// resolved functions to a context, which may go while the shared objects stay).
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QPointer>

namespace engine {

class TSharedGLFunctions : public QOpenGLFunctions_3_3_Core {
 public:
  // Call with a context current before the functions are used.
  void FollowCurrentContext() {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (!current || current == resolvedIn_) return;
    initializeOpenGLFunctions();
    resolvedIn_ = current;
  }

 private:
  QPointer<QOpenGLContext> resolvedIn_;
};

}  // namespace engine
