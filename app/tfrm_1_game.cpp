// The main window's game handlers: starting a game, the presses on frogs and pads, the jump,
// the end of the game, and the layout-file commands.
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>

#include "app/tfrm_1.h"
#include "engine/effects/inertia.h"
#include "engine/full_screen_viewer.h"
#include "engine/scene_viewer.h"
#include "engine/sound/play_cue.h"
#include "game/can_move.h"
#include "game/jump.h"
#include "game/layout_file.h"
#include "game/layouts.h"
#include "scene/board_picks.h"
#include "scene/elapsed_time.h"
#include "scene/jump_animation.h"
#include "scene/pond_scene.h"

namespace {
const glm::vec3 kGameOverPlace{-3.5f, 6.0f, 8.0f};
const glm::vec3 kGameOverDrift{0.0f, -2.0f, -3.0f};

std::filesystem::path ChosenFile(const QFileDialog& dialog) {
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}
}  // namespace

void Tfrm_1::StartGame() {
  TPondScene& p = *Pond;
  p.stx_GameOver->Visible = false;
  p.hds_Back->Visible = true;
  p.htx_1->Visible = true;
  p.htx_2->Visible = true;
  p.stx_Name->Visible = false;
  GameStart = NowAsDateTime();
  tim_Fx->stop();
  EndJumpAnimation(p, *fxm_Splash);  // nothing of an earlier jump may act on the new board
  FrogCount = 0;
  for (int cell = 0; cell < BoardCells; ++cell) {
    Board[cell] = BoardLayout[cell];
    engine::TGLBaseSceneObject& pad = p.dmc_Greens->Child(static_cast<std::size_t>(cell));
    engine::TGLBaseSceneObject& frog = p.dmc_Frogs->Child(static_cast<std::size_t>(cell));
    pad.Visible = false;
    frog.Visible = false;
    if (Board[cell] != cellWater) {
      pad.Visible = true;
      if (Board[cell] == cellFrog) {
        frog.Visible = true;
        ++FrogCount;
      }
    }
  }
  p.ffm_Selector->Visible = false;
  p.dmc_Sound->SetTurnAngle(-90.0f);
  engine::PlayCue(*p.dmc_S, *fmd_1, *snd_1, "Quest1.wav");
}

void Tfrm_1::NewGame() {
  BoardLayout = DefaultLayout;
  StartGame();
}

void Tfrm_1::LoadLayoutFile() {
  QFileDialog* dialog = OD1();
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  LoadLayout(ChosenFile(*dialog), BoardLayout);  // a failed load leaves the layout and the game alone
  StartGame();
}

void Tfrm_1::SaveLayoutFile() {
  QFileDialog* dialog = SD1();
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  SaveLayout(ChosenFile(*dialog), Board);
}

void Tfrm_1::PlayCue(const std::string& name) { engine::PlayCue(*Pond->dmc_Frogs, *fmd_1, *snd_1, name); }

void Tfrm_1::vwr_1MouseDown(Qt::MouseButtons Shift, int X, int Y) {
  TPondScene& p = *Pond;
  if (p.ffm_FrogJump->Visible) return;  // every press is ignored while a frog flies
  if (Shift & Qt::RightButton) {        // the start of a camera drag
    DragOrigin = {X, Y};
    return;
  }
  engine::TGLSceneViewer* viewer = vwr_1->isVisible() ? vwr_1 : vwf_1->Viewer();
  engine::TGLBaseSceneObject* picked = viewer ? viewer->GetPickedObject(X, Y) : nullptr;
  PickedTag = picked ? picked->Tag : 0;
  const TBoardPick pick = ClassifyPick(p, picked);
  switch (pick.Kind) {
    case TPickKind::Nothing:
      p.ffm_Selector->Visible = false;
      break;
    case TPickKind::Frog:
      SelectedFrog = picked;
      PlaceSelectorOver(p, *picked);
      PlayCue("Frog.wav");
      break;
    case TPickKind::Pad:
      if (p.ffm_Selector->Visible && SelectedFrog) JumpTo(pick.Cell);
      break;
    case TPickKind::Other:
      break;
  }
}

void Tfrm_1::JumpTo(int landingCell) {
  TPondScene& p = *Pond;
  const int origin = p.dmc_Frogs->IndexOf(SelectedFrog);
  const std::optional<int> middle = JumpMiddle(origin, landingCell);
  if (!middle) return;
  engine::TGLBaseSceneObject& middleFrog = p.dmc_Frogs->Child(static_cast<std::size_t>(*middle));
  const std::optional<TJump> jump = ::TryJump(Board, origin, landingCell, middleFrog.Visible);
  if (!jump) return;  // the selection stays

  CapturedFrog = &middleFrog;
  Board[jump->middle] = cellEmpty;
  CapturedFrog->Visible = false;
  Board[jump->origin] = cellEmpty;
  Board[jump->landing] = cellFrog;
  LaunchFlyingFrog(p, *CapturedFrog);
  JumpPhase = 0;
  SelectedFrog->Visible = false;
  --FrogCount;
  if (!CanMove(Board)) {
    PlayCue("End.wav");
    p.stx_GameOver->SetPosition(kGameOverPlace);
    p.stx_GameOver->Visible = true;
    engine::GetOrCreateInertia(*p.stx_GameOver).TranslationSpeed = kGameOverDrift;
  }
}
