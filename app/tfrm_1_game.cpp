// The main window's game handlers: starting a game, the presses on frogs and pads, the jump,
// the end of the game, undo and redo, and the layout-file commands. The game itself (board,
// rules, history) is the model's; these handlers route events to it and bring the scene in line.
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>

#include "app/tfrm_1.h"
#include "engine/effects/inertia.h"
#include "engine/full_screen_viewer.h"
#include "engine/scene_viewer.h"
#include "engine/sound/play_cue.h"
#include "game/layout_file.h"
#include "game/layouts.h"
#include "scene/board_picks.h"
#include "scene/board_plane.h"
#include "scene/board_view.h"
#include "scene/jump_animation.h"
#include "scene/pond_scene.h"

namespace {
const glm::vec3 kGameOverPlace{-3.5f, 6.0f, 8.0f};
const glm::vec3 kGameOverDrift{0.0f, -2.0f, -3.0f};

std::filesystem::path ChosenFile(const QFileDialog& dialog) {
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}

// A typed name that exists opens as it is; one without an extension that does not gets ".vmp".
std::filesystem::path FileToOpen(std::filesystem::path file) {
  std::error_code error;
  if (!file.has_extension() && !std::filesystem::exists(file, error)) file += ".vmp";
  return file;
}
}  // namespace

void Tfrm_1::StartGame(const TBoardOrigin& origin) {
  game_.Start(BoardLayout, origin, Now());
  ShowGameInPlay();
}

// The scene in line with a game that begins: texts, heads-up display, the board, no selection,
// nothing left of an earlier jump, and the start tune.
void Tfrm_1::ShowGameInPlay() {
  TPondScene& p = *Pond;
  p.stx_GameOver->Visible = false;
  p.hds_Back->Visible = true;
  p.htx_1->Visible = true;
  p.htx_2->Visible = true;
  p.stx_Name->Visible = false;
  EndRunningJump();  // nothing of an earlier jump may act on the new board
  ShowBoard(p, game_.Board());
  p.ffm_Selector->Visible = false;
  ShowSelectionTargets();
  if (cursorCell_ >= 0) {  // a shown cursor starts again on the new board
    cursorCell_ = -1;
    MoveCursor(TCursorStep::Up);
  }
  p.dmc_Sound->SetTurnAngle(-90.0f);
  engine::PlayCue(*p.dmc_S, *fmd_1, *snd_1, "Quest1.wav");
  hintUsed_ = false;
  AskFinish();
  UpdateMoveItems();
}

void Tfrm_1::NewGame() {
  BoardLayout = DefaultLayout;
  StartGame();
}

void Tfrm_1::LoadLayoutFile() {
  QFileDialog* dialog = OD1();
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  const std::filesystem::path file = FileToOpen(ChosenFile(*dialog));
  LoadLayout(file, BoardLayout);  // a failed load leaves the layout and the game alone
  StartGame(OriginOfLoadedFile(file));
}

void Tfrm_1::SaveLayoutFile() {
  QFileDialog* dialog = SD1();
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  SaveLayout(ChosenFile(*dialog), Board());
}

void Tfrm_1::PlayCue(const std::string& name) { engine::PlayCue(*Pond->dmc_Frogs, *fmd_1, *snd_1, name); }

void Tfrm_1::vwr_1MouseDown(Qt::MouseButtons Shift, int X, int Y) {
  TPondScene& p = *Pond;
  if (p.ffm_FrogJump->Visible) return;  // every press is ignored while a frog flies
  HideKeyboardCursor();
  if (Shift & Qt::RightButton) {        // the start of a camera drag
    DragOrigin = {X, Y};
    return;
  }
  engine::TGLSceneView* viewer = vwr_1->isVisible() ? static_cast<engine::TGLSceneView*>(vwr_1) : vwf_1->Viewer();
  engine::TGLBaseSceneObject* picked = viewer ? viewer->GetPickedObject(X, Y) : nullptr;
  pickedTag_ = picked ? picked->Tag : 0;
  TBoardPick pick = ClassifyPick(p, picked);
  // The drawn pick is tried first; the cell square under the pointer forgives a press beside a
  // far pad's thin line, and a legal landing cell wins over the frog drawn in front of it.
  const std::optional<int> planeCell = viewer ? CellUnderPointerIn(*viewer, X, Y) : std::nullopt;
  if (planeCell && IsSelectedFrogsTarget(*planeCell))
    pick = {TPickKind::Pad, *planeCell};
  else if (planeCell && (pick.Kind == TPickKind::Nothing || pick.Kind == TPickKind::Other))
    pick = BoardPickOfCell(game_.Board(), *planeCell, pick);
  PressCell(pick);
}

// The press on a cell as the board sees it: on its frog, on its pad, or on nothing.
void Tfrm_1::PressCell(const TBoardPick& pick) {
  TPondScene& p = *Pond;
  HideHint(Marks);  // a hint holds until the next press
  // The tag of what the press counts for: the flight and the splash read their landing cell here.
  if (pick.Kind == TPickKind::Frog) pickedTag_ = pick.Cell;
  if (pick.Kind == TPickKind::Pad) pickedTag_ = PadTagBase + pick.Cell;
  switch (pick.Kind) {
    case TPickKind::Nothing:
      p.ffm_Selector->Visible = false;
      break;
    case TPickKind::Frog:
      selectedFrog_ = &FrogOf(p, pick.Cell);
      PlaceSelectorOver(p, *selectedFrog_);
      PlayCue("Frog.wav");
      break;
    case TPickKind::Pad:
      if (p.ffm_Selector->Visible && selectedFrog_) JumpTo(pick.Cell);
      break;
    case TPickKind::Other:
      break;
  }
  ShowSelectionTargets();
}

bool Tfrm_1::IsSelectedFrogsTarget(int cell) const {
  if (!Pond->ffm_Selector->Visible || !selectedFrog_) return false;
  return game_.TryJump(Pond->dmc_Frogs->IndexOf(selectedFrog_), cell).has_value();
}

std::optional<int> Tfrm_1::CellUnderPointerIn(engine::TGLSceneView& viewer, int X, int Y) const {
  if (!viewer.Camera) return std::nullopt;
  const qreal ratio = viewer.PixelRatio();  // as the drawn pick counts its pixels
  const QSize pixels = viewer.DevicePixels();
  const int w = pixels.width(), h = pixels.height();
  return CellUnderPointer(*Pond, viewer.Camera->ProjectionMatrix(w, h), viewer.Camera->ViewMatrix(), w, h,
                          static_cast<float>(X * ratio), static_cast<float>(Y * ratio));
}

void Tfrm_1::JumpTo(int landingCell) {
  TPondScene& p = *Pond;
  const std::optional<TJump> jump = game_.Jump(p.dmc_Frogs->IndexOf(selectedFrog_), landingCell);
  if (!jump) return;  // the selection stays

  capturedFrog_ = &FrogOf(p, jump->middle);
  capturedFrog_->Visible = false;
  LaunchFlyingFrog(p, *capturedFrog_);
  JumpPhase = 0;
  selectedFrog_->Visible = false;
  if (game_.MadeCount() == 1 && game_.Moves().size() == 1) kept_.reset();  // this game replaces the kept one
  AskFinish();
  if (game_.IsOver()) AnnounceGameOver();
  UpdateMoveItems();
}

void Tfrm_1::AnnounceGameOver(bool withCue) {
  TPondScene& p = *Pond;
  if (withCue) PlayCue("End.wav");
  timeAtEnd_ = ElapsedMs();  // the clock stands still from here on
  p.stx_GameOver->SetPosition(kGameOverPlace);
  ShowVerdict();
  p.stx_GameOver->Visible = true;
  engine::GetOrCreateInertia(*p.stx_GameOver).TranslationSpeed = kGameOverDrift;
}

// Whatever is left of the last jump ends at once, as a new game ends it: the flight (its landing
// frog not yet shown), the selector's burst and repair, the splash's emission. No frog selected.
void Tfrm_1::EndRunningJump() {
  tim_Fx->stop();
  EndJumpAnimation(*Pond, *fxm_Splash);
}

// Undo takes back the last jump at once, also one still in flight; the clock runs on.
void Tfrm_1::Undo() {
  if (!game_.CanUndo()) return;
  EndRunningJump();
  const TJump jump = *game_.Undo();
  ShowJumpTakenBack(*Pond, jump);
  Pond->stx_GameOver->Visible = false;  // play goes on, the verdict goes with the text
  PlayCue("Frog.wav");
  AskFinish();
  ShowSelectionTargets();
  UpdateMoveItems();
}

// Redo makes the jump again at once, without its flight; the last one announces the end again.
void Tfrm_1::Redo() {
  if (!game_.CanRedo()) return;
  EndRunningJump();
  const TJump jump = *game_.Redo();
  ShowJumpMade(*Pond, jump);
  capturedFrog_ = &FrogOf(*Pond, jump.middle);
  AskFinish();
  if (game_.IsOver())
    AnnounceGameOver();
  else
    PlayCue("Bubble.wav");
  ShowSelectionTargets();
  UpdateMoveItems();
}

void Tfrm_1::UpdateMoveItems() {
  Undo1->setEnabled(game_.CanUndo());
  Redo1->setEnabled(game_.CanRedo());
  Resume1->setEnabled(kept_.has_value());
  Hint1->setEnabled(game_.Started());
  Restart1->setEnabled(game_.Started());
}
