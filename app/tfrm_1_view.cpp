// The main window's view handlers: camera orbit by right-button drag, the keys of the game's key
// table from whichever view has the keyboard, and the unused wheel.
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <map>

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
  using C = TGameCommand;
  // A menu command's key acts as its item does: not at all while the item is greyed out. One that
  // opens a box or a dialog leaves the full-screen view first, so the box shows.
  const std::map<TGameCommand, std::pair<QAction*, bool>> items = {
      {C::Undo, {Undo1, false}},      {C::Redo, {Redo1, false}},      {C::Hint, {Hint1, false}},
      {C::NewGame, {New1, false}},    {C::Restart, {Restart1, false}}, {C::LoadLayout, {Load1, true}},
      {C::SaveLayout, {Save1, true}}, {C::ShowRules, {Rules1, true}}};
  const std::map<TGameCommand, std::function<void()>> actions = {
      {C::Close, [this] { close(); }},
      {C::ZoomIn, [this] { ZoomCameraIn(*Pond->cam_1); }},
      {C::ZoomOut, [this] { ZoomCameraOut(*Pond->cam_1); }},
      {C::FullScreen, [this] { ToggleFullScreen(); }},
      {C::CursorLeft, [this] { MoveCursor(TCursorStep::Left); }},
      {C::CursorRight, [this] { MoveCursor(TCursorStep::Right); }},
      {C::CursorUp, [this] { MoveCursor(TCursorStep::Up); }},
      {C::CursorDown, [this] { MoveCursor(TCursorStep::Down); }},
      {C::PressCursorCell, [this] { PressCursorCell(); }},
      {C::Deselect, [this] { DropSelection(); }},
      {C::ToggleSound, [this] { Sound1->toggle(); }}};
  if (const auto item = items.find(command); item != items.end()) {
    if (item->second.second && FullScreenOn == 1) ToggleFullScreen();
    if (item->second.first->isEnabled()) MenuClick(item->second.first);
  } else if (const auto action = actions.find(command); action != actions.end()) {
    action->second();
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
