#pragma once
// The scene's two views: the window's viewer filling the client area, and the full-screen viewer,
// both with the multisampling setting, the full-screen one drawing with the resources the window's
// viewer uploaded (F12 then neither uploads nor compiles anything again).
class QVBoxLayout;
class QWidget;
namespace engine {
class TGLSceneViewer;
class TGLFullScreenViewer;
}  // namespace engine
struct TPondScene;

struct TPondViews {
  engine::TGLSceneViewer* Window = nullptr;          // a child of the client area
  engine::TGLFullScreenViewer* FullScreen = nullptr;  // a child of the main window
};

TPondViews BuildPondViews(QWidget& mainWindow, QVBoxLayout& clientArea, TPondScene& pond);
