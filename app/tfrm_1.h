#pragma once
// The main window: owns every component of the game and carries its handlers.
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game_boxes.h"
#include "app/game_menu.h"
#include "app/player_settings.h"
#include "app/pond_parts.h"
#include "app/program_folders.h"
#include "app/results_window.h"
#include "app/solver_link.h"
#include "app/view_pointer.h"
#include "game/layout_block.h"
#include "game/play_session.h"

class QAction;
class QDialog;
class QFileDialog;
class QTimer;
class QKeyEvent;
class QCloseEvent;
class QWheelEvent;
class TDailyPuzzleOrders;
struct TFinishResult;

namespace engine {
class TGLBaseSceneObject;
}  // namespace engine
class TPlayPresenter;
class TEditorWindow;
class TResultsDialog;

// The scene's components (Pond, vwr_1, vwf_1, cad_1, fmd_1, ...), the boxes (InfoPanel(),
// InfoDialog, ...) and the folders (AppDir, DataDir, SaveDir) are the window's under their names.
class Tfrm_1 : public QMainWindow, public TGameMenu, public TPondParts, public TGameBoxes,
               public TProgramFolders {
  Q_OBJECT
  friend class TEditorWindow;  // the board editor puts the game aside and shows the pond

 public:
  // Tests hear the game through the loopback mixer; the program plays on the sound device.
  // `textures` gives the pond's texture images (the program starts reading them before the
  // window); none: they are read here.
  explicit Tfrm_1(QWidget* parent = nullptr, engine::TSoundOutput soundOutput = engine::TSoundOutput::Device,
                  const std::function<TPondTextures()>& textures = {});
  ~Tfrm_1() override;

  // False when start-up ended at the damaged-archive stop: the program must end.
  bool StartedUp() const { return startedUp_; }

  QFileDialog* OD1() { return LoadDialog(SaveDir); }
  QFileDialog* SD1() { return SaveDialog(SaveDir); }
  // The game in play, answered by its session: the live grid, its frog count and clock, the
  // selected frog, the last jump's captured frog and what the last press counted for.
  const TPlaySession& Session() const { return *session_; }
  const TPondGame& Game() const { return session_->Game(); }
  const TBoard& Board() const { return Game().Board(); }
  std::int32_t FrogCount() const { return Game().FrogCount(); }
  double GameStart() const {  // days; 0 before the first game
    return Game().Started() ? static_cast<double>(session_->StartMs()) / kMsPerDayOfClock : 0.0;
  }
  engine::TGLBaseSceneObject* SelectedFrog() const;
  engine::TGLBaseSceneObject* CapturedFrog() const;
  std::int32_t PickedTag() const;
  // Whether a game was kept from an earlier run and can be brought back ("Folytatás").
  bool HasKeptGame() const { return session_->HasKeptGame(); }
  // The "still solvable" sign as it stands, and whether a hint was shown in this game.
  const TSolvableSign& SolvableSign() const { return session_->Sign(); }
  bool HintUsed() const { return session_->HintUsed(); }
  TEditorWindow& Editor() const { return *editor_; }

  // The clock the game reads (days, as NowAsDateTime; kMsPerDayOfClock to a day); tests put in their own.
  static constexpr double kMsPerDayOfClock = 86400000.0;
  void SetClock(std::function<double()> now) { clock_ = std::move(now); }
  double Now() const { return clock_(); }

  QString ElapsedText;
  // The pointer's input in both views, DragOrigin among it.
  TViewPointer& Pointer() { return pointer_; }

  QString VersionCaption;

  // The game's commands and handlers.
  void StartGame(const TBoard& layout, const TBoardOrigin& origin = {});
  void NewGame();
  void LoadLayoutFile();
  void SaveLayoutFile();
  void ResumeKeptGame();
  // The boards of the "Pályák" menu read again from DataDir (ReadMenuBoards).
  void FillBoardsMenu();
  // Starts Boards[index] as New game does; a board that cannot be loaded leaves the game as it was.
  void StartBoard(std::size_t index);
  void RestartBoard();  // the current game's start layout and origin again
  // "Napi feladvány" and "Véletlen feladvány" (its box first): made on the puzzle worker's thread,
  // each starts as a board of "Pályák" once made.
  void StartDailyPuzzle();
  void OrderRandomPuzzle();
  TDailyPuzzleOrders& Puzzles() { return *puzzles_; }
  // The table of results ("Eredmények"), and its box; ResultsDialog while the box is open.
  const TResultsTable& Results() const { return results_.Table(); }
  void ShowResults() { results_.Show(ResultsDialog); }
  QPointer<TResultsDialog> ResultsDialog;
  // A loaded layout's origin (OriginOfLoadedFile of game/board_origin.h) in DataDir's Boards.
  TBoardOrigin OriginOfLoadedFile(const std::filesystem::path& file, const std::optional<TLayoutBlock>& block = std::nullopt) const;
  void Undo();
  void Redo();
  void Hint();
  void vwr_1MouseDown(Qt::MouseButtons Shift, int X, int Y);  // a left press while editing is the editor's
  void vwr_1MouseUp(Qt::MouseButton Button, int X, int Y) { pointer_.Release(Button, X, Y); }
  // Playing by keys: the cursor's step, a press on its cell, the selection dropped.
  void MoveCursor(TCursorStep step);
  void PressCursorCell();
  void DropSelection();
  void PlayCue(const std::string& name);

  // Handlers.
  void MenuClick(QAction* Sender);
  void FormKeyDown(int Key, Qt::KeyboardModifiers Shift = Qt::NoModifier);
  void tim_1Timer();
  void tim_FxTimer();
  void cad_1Progress(double deltaTime, double newTime);
  void EndFlightAfterFailedStep();  // a failed scene step leaves no frog in the air
  void FormResize();
  void bbt_CloseClick();

  // Water, heads-up display and view
  void hgf_WGetHeight(float x, float y, float& z, glm::vec4& color, glm::vec2& texPoint);
  void vwr_1MouseMove(Qt::MouseButtons Shift, int X, int Y) { pointer_.Move(Shift, X, Y); }
  void FormMouseWheel(int angleDelta) { pointer_.Wheel(angleDelta); }
  void ToggleFullScreen();

 protected:
  void wheelEvent(QWheelEvent* e) override;  // FormMouseWheel
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;  // another language: the menus and the pond's texts named again
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void SetSetting(bool TPlayerSettings::*setting, bool on);  // a switch of "Beállítások"
  void FormCreate();
  void FormClose();
  // The session's changes shown in the scene and the menu, after every command.
  void Present();
  void FinishAnswered(std::uint64_t ticket, const TFinishResult& result);
  void LoadKeptGame();
  // The game in play written as the kept game; the reason when it cannot be.
  std::optional<std::string> KeepLiveGame();
  bool QuitWithoutKeeping(const std::string& problem);
  void Splash();
  void SetUpPresenter();

  bool startedUp_ = false;

  std::function<double()> clock_;
  engine::TSoundOutput soundOutput_;
  TPlayerSettings settings_;
  // A setting that cannot be kept is told on the line below the panel, once a game shows the panel.
  TSettingsKeeper settingsKeeper_{[this] {
    if (!Pond || !session_ || !session_->TellSettingNotKept()) return false;
    Present();
    return true;
  }};
  TSolverLink solver_;  // the solver, thinking on its own thread
  std::unique_ptr<TPlaySession> session_;
  std::unique_ptr<TPlayPresenter> presenter_;  // made once the scene's effects are
  std::unique_ptr<TEditorWindow> editor_;
  std::unique_ptr<TDailyPuzzleOrders> puzzles_;
  void ShowPuzzleLine();  // the streak on the panel's line while the puzzle of the day is played
  TViewPointer pointer_;
  TResultsWindow results_;
};

