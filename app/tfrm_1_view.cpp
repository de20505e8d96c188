// The main window's view handlers: camera orbit by right-button drag, the keys of the game's key
// table from whichever view has the keyboard, and the unused wheel.
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include "app/game_keys.h"
#include "app/tfrm_1.h"
#include "engine/full_screen_viewer.h"
#include "engine/scene_viewer.h"
#include "scene/pond_scene.h"
#include "scene/view_control.h"

void Tfrm_1::ConnectViewAndWater() {
  Pond->hgf_W->OnGetHeight = [this](float x, float y, float& z, glm::vec4& color, glm::vec2& texPoint) {
    hgf_WGetHeight(x, y, z, color, texPoint);
  };
  auto move = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    vwr_1MouseMove(e->buttons(), p.x(), p.y());
  };
  vwr_1->OnMouseMove = move;
  vwf_1->OnMouseMove = move;
  vwr_1->OnKeyDown = [this](QKeyEvent* e) { FormKeyDown(e->key(), e->modifiers()); };
  // F12 and Esc release the full-screen viewer, so its keys are handled once its own event
  // has returned, never while that viewer is still inside its key handler.
  vwf_1->OnKeyDown = [this](QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers modifiers = e->modifiers();
    QTimer::singleShot(0, this, [this, key, modifiers] { FormKeyDown(key, modifiers); });
  };
}

void Tfrm_1::vwr_1MouseMove(Qt::MouseButtons Shift, int X, int Y) {
  if (!Shift.testFlag(Qt::RightButton)) return;
  const std::int32_t pitchDelta = DragOrigin.y - Y;  // one degree per pixel
  const std::int32_t turnDelta = DragOrigin.x - X;
  OrbitCamera(*Pond->cam_1, static_cast<float>(pitchDelta), static_cast<float>(turnDelta));
  DragOrigin = {X, Y};
}

// Both views' keys, through the one key table. During a flight only the keys that act then
// (the view's, and those of menu commands) count.
void Tfrm_1::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  const TGameCommand command = CommandOfKey(Key, Shift);
  if (session_->Flight() == TFlight::Flying && !ActsDuringFlight(command)) return;
  // A menu command's key acts as its item does: not at all while the item is greyed out.
  auto click = [this](QAction* item) {
    if (item->isEnabled()) MenuClick(item);
  };
  // A command that opens a box or a dialog leaves the full-screen view first, so the box shows.
  auto clickInWindow = [this, &click](QAction* item) {
    if (FullScreenOn == 1) ToggleFullScreen();
    click(item);
  };
  switch (command) {
    case TGameCommand::Close:
      close();
      break;
    case TGameCommand::ZoomIn:
      ZoomCameraIn(*Pond->cam_1);
      break;
    case TGameCommand::ZoomOut:
      ZoomCameraOut(*Pond->cam_1);
      break;
    case TGameCommand::FullScreen:
      ToggleFullScreen();
      break;
    case TGameCommand::Undo:
      click(Undo1);
      break;
    case TGameCommand::Redo:
      click(Redo1);
      break;
    case TGameCommand::CursorLeft:
      MoveCursor(TCursorStep::Left);
      break;
    case TGameCommand::CursorRight:
      MoveCursor(TCursorStep::Right);
      break;
    case TGameCommand::CursorUp:
      MoveCursor(TCursorStep::Up);
      break;
    case TGameCommand::CursorDown:
      MoveCursor(TCursorStep::Down);
      break;
    case TGameCommand::PressCursorCell:
      PressCursorCell();
      break;
    case TGameCommand::Deselect:
      DropSelection();
      break;
    case TGameCommand::ToggleSound:
      Sound1->toggle();
      break;
    case TGameCommand::Hint:
      click(Hint1);
      break;
    case TGameCommand::NewGame:
      click(New1);
      break;
    case TGameCommand::LoadLayout:
      clickInWindow(Load1);
      break;
    case TGameCommand::SaveLayout:
      clickInWindow(Save1);
      break;
    case TGameCommand::ShowRules:
      clickInWindow(Rules1);
      break;
    case TGameCommand::Restart:
      click(Restart1);
      break;
    case TGameCommand::None:
      break;
  }
}

void Tfrm_1::ToggleFullScreen() {
  FullScreenOn = static_cast<std::uint8_t>(1 - FullScreenOn);
  if (FullScreenOn == 1) {
    vwf_1->SetActive(true);  // takes the screen's size, so the display mode stays as it is
    vwr_1->hide();
  } else {
    vwr_1->show();
    vwf_1->SetActive(false);
    activateWindow();  // the keys come back to the window
  }
  FormResize();
}

// The wheel is not used: the event goes on unhandled.
void Tfrm_1::FormMouseWheel() {}

void Tfrm_1::wheelEvent(QWheelEvent* e) {
  FormMouseWheel();
  e->ignore();
}
