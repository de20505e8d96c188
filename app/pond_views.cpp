#include "app/pond_views.h"

#include <QVBoxLayout>
#include <QWidget>

#include "app/player_settings.h"
#include "engine/full_screen_viewer.h"
#include "engine/multisampling.h"
#include "engine/scene_viewer.h"
#include "scene/pond_scene.h"

TPondViews BuildPondViews(QWidget& mainWindow, QVBoxLayout& clientArea, TPondScene& pond) {
  TPondViews views;
  views.Window = new engine::TGLSceneViewer(clientArea.parentWidget());
  SetUpWindowViewer(*views.Window, pond);
  clientArea.addWidget(views.Window);
  views.FullScreen = new engine::TGLFullScreenViewer(&mainWindow);
  const int samples = engine::ChooseMultisampleCount(ReadMultisamplingSetting());
  engine::SetMultisampleCount(*views.Window, samples);
  views.FullScreen->Samples = samples;
  SetUpFullScreenViewer(*views.FullScreen, pond);
  views.FullScreen->Resources = views.Window->Resources();
  return views;
}
