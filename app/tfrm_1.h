#pragma once
// The main window: owns every component of the game and carries its handlers.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game_menu.h"
#include "app/player_settings.h"
#include "app/program_folders.h"
#include "engine/sound/sound_manager.h"
#include "game/play_session.h"
#include "scene/board_placement.h"
#include "scene/cell_marks.h"
#include "scene/water.h"

class QAction;
class QDialog;
class QFileDialog;
class QTimer;
class QKeyEvent;
class QCloseEvent;
class QWheelEvent;
class TZarnStreams;
class TInfoPanel;
class TRulesPanel;
class TFinishWorker;
struct TFinishResult;

namespace engine {
class TGLBaseSceneObject;
class TGLFireFXManager;
class TGLSMOpenAL;
class TGLSoundLibrary;
class TGLCadencer;
class TGLSceneViewer;
class TGLSceneView;
class TGLFullScreenViewer;
}  // namespace engine
struct TPondScene;
class TPlayPresenter;

class Tfrm_1 : public QMainWindow, public TGameMenu {
  Q_OBJECT
 public:
  // Tests hear the game through the loopback mixer; the program plays on the sound device.
  explicit Tfrm_1(QWidget* parent = nullptr, engine::TSoundOutput soundOutput = engine::TSoundOutput::Device);
  ~Tfrm_1() override;

  // False when start-up ended at the damaged-archive stop: the program must end.
  bool StartedUp() const { return startedUp_; }

  // The layout file dialogs, made the first time Load or Save needs them: building them and
  // their folder model took a fifth of start-up.
  QFileDialog* OD1();
  QFileDialog* SD1();
  QTimer* tim_1 = nullptr;
  QTimer* tim_Fx = nullptr;
  engine::TGLCadencer* cad_1 = nullptr;
  engine::TGLSceneViewer* vwr_1 = nullptr;
  engine::TGLFullScreenViewer* vwf_1 = nullptr;
  std::unique_ptr<TPondScene> Pond;      // scn_1: the scene tree, its material libraries and font
  std::unique_ptr<TZarnStreams> mst_1;   // the data archive, kept until the window closes

  std::unique_ptr<engine::TGLSoundLibrary> snd_1;
  std::unique_ptr<engine::TGLSMOpenAL> fmd_1;          // silent where there is no sound device
  std::unique_ptr<engine::TGLFireFXManager> fxm_Splash;

  // The game in play, answered by its session: the live grid, its frog count and clock, the
  // selected frog, the last jump's captured frog and what the last press counted for.
  const TPlaySession& Session() const { return *session_; }
  const TPondGame& Game() const { return session_->Game(); }
  const TBoard& Board() const { return Game().Board(); }
  std::int32_t FrogCount() const { return Game().FrogCount(); }
  double GameStart() const;  // days; 0 before the first game
  engine::TGLBaseSceneObject* SelectedFrog() const;
  engine::TGLBaseSceneObject* CapturedFrog() const;
  std::int32_t PickedTag() const;
  // Whether a game was kept from an earlier run and can be brought back ("Folytatás").
  bool HasKeptGame() const { return session_->HasKeptGame(); }
  // The "still solvable" sign as it stands, and whether a hint was shown in this game.
  const TSolvableSign& SolvableSign() const { return session_->Sign(); }
  bool HintUsed() const { return session_->HintUsed(); }

  // The clock the game reads (days, as NowAsDateTime); tests put in their own.
  void SetClock(std::function<double()> now) { clock_ = std::move(now); }
  // The clock of the solver's budgets (the solver thread's CPU time); tests step their own. The
  // game in play is started again, its questions asked under the new clock.
  void UseSolverClock(std::function<std::chrono::steady_clock::time_point()> clock);
  double Now() const { return clock_(); }

  TCellTable CellTable{};
  TCellMarks Marks;  // the keyboard's cursor and the rings on the selected frog's landing pads
  QString ElapsedText;
  struct TDragOrigin {
    std::int32_t x = 0, y = 0;
  } DragOrigin;

  // Folders and caption.
  QString AppDir, DataDir, SaveDir;
  QString VersionCaption;

  // The game's commands and handlers.
  void StartGame(const TBoardOrigin& origin = {});  // a fresh game from BoardLayout
  void NewGame();
  void LoadLayoutFile();
  void SaveLayoutFile();
  void ResumeKeptGame();
  // The boards of the "Pályák" menu read again from DataDir (ReadMenuBoards).
  void FillBoardsMenu();
  // Starts Boards[index] as New game does; a board that cannot be loaded leaves the game as it was.
  void StartBoard(std::size_t index);
  void RestartBoard();  // the current game's start layout and origin again
  // A loaded layout's origin (OriginOfLoadedFile of game/board_origin.h) in DataDir's Boards.
  TBoardOrigin OriginOfLoadedFile(const std::filesystem::path& file) const;
  void Undo();
  void Redo();
  void Hint();
  void vwr_1MouseDown(Qt::MouseButtons Shift, int X, int Y);
  // Playing by keys: the cursor's step, a press on its cell, the selection dropped.
  void MoveCursor(TCursorStep step);
  void PressCursorCell();
  void DropSelection();
  void PlayCue(const std::string& name);

  // The about box: its panel, lent to InfoDialog while the box is open.
  TInfoPanel* pnl_Info = nullptr;
  QPointer<QDialog> InfoDialog;
  // The rules box: its panel, lent to RulesDialog while the box is open.
  TRulesPanel* pnl_Rules = nullptr;
  QPointer<QDialog> RulesDialog;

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
  TWaveTable WaveTable;  // filled once at start-up
  void hgf_WGetHeight(float x, float y, float& z, glm::vec4& color, glm::vec2& texPoint);
  void vwr_1MouseMove(Qt::MouseButtons Shift, int X, int Y);
  void FormMouseWheel();
  void ToggleFullScreen();
  void ConnectViewAndWater();  // the water's height event and both viewers' moves and keys

 protected:
  void wheelEvent(QWheelEvent* e) override;  // FormMouseWheel
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ShowBox(QWidget* panel, const QString& caption, QPointer<QDialog>& dialog);
  void SetSound(bool on);
  void SetShowTargets(bool on);
  void SetShowSolvable(bool on);
  void FormCreate();
  void FormClose();
  void SetUpSoundAndEffects();
  // The session's changes shown in the scene and the menu, after every command.
  void Present();
  void UpdateMoveItems();
  void FinishAnswered(std::uint64_t ticket, const TFinishResult& result);
  void LoadKeptGame();
  // The game in play written as the kept game; the reason when it cannot be.
  std::optional<std::string> KeepLiveGame();
  bool QuitWithoutKeeping(const std::string& problem);
  void Splash();
  void OpenDataArchive();
  void LoadMeshesFromArchive();
  void GetFileVersion(std::uint16_t& major, std::uint16_t& minor, std::uint16_t& release,
                      std::uint16_t& build) const;

  bool startedUp_ = false;
  QPointer<QFileDialog> od1_, sd1_;

  std::function<double()> clock_;
  std::int32_t drawnTag_ = 0;  // the tag of what the last press in the view hit
  engine::TSoundOutput soundOutput_;
  TPlayerSettings settings_;
  // A setting that cannot be kept is told on the line below the panel, once a game shows the panel.
  TSettingsKeeper settingsKeeper_{[this] {
    if (!Pond || !session_ || !session_->TellSettingNotKept()) return false;
    Present();
    return true;
  }};
  // The solver works on its own thread; its answers come back as queued calls.
  std::unique_ptr<TFinishWorker> finish_;
  std::unique_ptr<TPlaySession> session_;
  std::unique_ptr<TPlayPresenter> presenter_;  // made once the scene's effects are
};

