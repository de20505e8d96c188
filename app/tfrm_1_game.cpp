// The main window's game handlers: each turns its event into a command of the play session and
// hands the result to the presenter. The rules of play are the session's, the drawing the
// presenter's.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>

#include "app/layout_dialogs.h"
#include "app/tfrm_1.h"
#include "engine/full_screen_viewer.h"
#include "engine/scene_viewer.h"
#include "engine/sound/play_cue.h"
#include "game/layout_file.h"
#include "game/layouts.h"
#include "scene/board_picks.h"
#include "scene/board_plane.h"
#include "scene/board_view.h"
#include "scene/play_presenter.h"
#include "scene/pond_scene.h"

namespace {
constexpr double kMsPerDay = 86400000.0;

}  // namespace

double Tfrm_1::GameStart() const {
  return Game().Started() ? static_cast<double>(session_->StartMs()) / kMsPerDay : 0.0;
}

engine::TGLBaseSceneObject* Tfrm_1::SelectedFrog() const {
  const std::optional<int> cell = session_->Selected();
  return cell ? &FrogOf(*Pond, *cell) : nullptr;
}

engine::TGLBaseSceneObject* Tfrm_1::CapturedFrog() const {
  const std::optional<TJump> jump = session_->LastJump();
  return jump ? &FrogOf(*Pond, jump->middle) : nullptr;
}

// The tag of what the last press counted for: while a jump flies, its landing pad's.
std::int32_t Tfrm_1::PickedTag() const {
  const TBoardPick& press = session_->LastPress();
  if (press.Kind == TPickKind::Frog) return press.Cell;
  if (press.Kind == TPickKind::Pad) return PadTagBase + press.Cell;
  return drawnTag_;
}

void Tfrm_1::Present() {
  if (!presenter_) return;
  presenter_->Present(*session_, settings_.ShowTargets, settings_.ShowSolvable);
  if (session_->Flight() != TFlight::Splashed) tim_Fx->stop();  // nothing left to repair
  UpdateMoveItems();
}

void Tfrm_1::StartGame(const TBoardOrigin& origin) {
  session_->Start(BoardLayout, origin);
  Present();
}

void Tfrm_1::NewGame() {
  BoardLayout = DefaultLayout;
  StartGame();
}

void Tfrm_1::LoadLayoutFile() {
  QFileDialog* dialog = OD1();
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  const std::filesystem::path file = FileToOpen(ChosenFile(*dialog));
  TLayoutFile read;
  LoadLayout(file, read);  // a failed load leaves the layout and the game alone
  BoardLayout = read.Cells;
  StartGame(OriginOfLoadedFile(file, read.Block));
}

void Tfrm_1::SaveLayoutFile() {
  QFileDialog* dialog = SD1();
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  SaveLayout(ChosenFile(*dialog), Board(), Game().Kind(), Game().Origin().Target);
}

void Tfrm_1::PlayCue(const std::string& name) { engine::PlayCue(*Pond->dmc_Frogs, *fmd_1, *snd_1, name); }

void Tfrm_1::vwr_1MouseDown(Qt::MouseButtons Shift, int X, int Y) {
  if (!session_->AcceptsPresses()) return;  // every press is ignored while a frog flies
  session_->HideCursor();                   // the mouse took over
  if (Shift & Qt::RightButton) {            // the start of a camera drag
    DragOrigin = {X, Y};
    Present();
    return;
  }
  engine::TGLSceneView* viewer = vwr_1->isVisible() ? static_cast<engine::TGLSceneView*>(vwr_1) : vwf_1->Viewer();
  engine::TGLBaseSceneObject* picked = viewer ? viewer->GetPickedObject(X, Y) : nullptr;
  drawnTag_ = picked ? picked->Tag : 0;
  const std::optional<int> pointerCell = viewer ? CellUnderPointerIn(*Pond, *viewer, X, Y, Game().Kind()) : std::nullopt;
  session_->Press(ResolvePress(ClassifyPick(*Pond, picked), pointerCell, Board(),
                               [this](int cell) { return session_->IsLegalLanding(cell); }));
  Present();
}

void Tfrm_1::Undo() { session_->Undo(); Present(); }
void Tfrm_1::Redo() { session_->Redo(); Present(); }
void Tfrm_1::MoveCursor(TCursorStep step) { session_->MoveCursor(step); Present(); }
void Tfrm_1::PressCursorCell() { session_->PressCursorCell(); Present(); }
void Tfrm_1::DropSelection() { session_->DropSelection(); Present(); }

void Tfrm_1::UpdateMoveItems() {
  Undo1->setEnabled(Game().CanUndo());
  Redo1->setEnabled(Game().CanRedo());
  Resume1->setEnabled(HasKeptGame());
  Hint1->setEnabled(Game().Started());
  Restart1->setEnabled(Game().Started());
}
