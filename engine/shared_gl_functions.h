#pragma once
// OpenGL functions for objects used from every context of a share group (the shared store and
// its shader programs). Qt resolves these per share group, so they stay valid while any of its
// contexts lives, and they hold nothing of a single context: the versioned function sets do,
// and one of those kept by a long-lived object would keep its context's resolved functions from
// ever being freed.
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>

namespace engine {

class TSharedGLFunctions : public QOpenGLFunctions {
 public:
  // Call with a context of the group current before the functions are used.
  void FollowCurrentContext() {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (!current || current->shareGroup() == group_) return;
    initializeOpenGLFunctions();
    group_ = current->shareGroup();
  }

 private:
  QPointer<QOpenGLContextGroup> group_;  // the group the functions were resolved for
};

}  // namespace engine
