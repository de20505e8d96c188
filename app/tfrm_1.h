#pragma once
// The main window: owns every component of the game and carries its handlers.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/player_settings.h"
#include "app/program_folders.h"
#include "engine/sound/sound_manager.h"
#include "game/board_cursor.h"
#include "game/board_manifest.h"
#include "game/cells.h"
#include "game/kept_game.h"
#include "game/pond_game.h"
#include "scene/board_picks.h"
#include "scene/board_placement.h"
#include "scene/cell_marks.h"
#include "scene/solvable_sign.h"
#include "scene/water.h"

class QAction;
class QDialog;
class QFileDialog;
class QMenu;
class QMenuBar;
class QTimer;
class QKeyEvent;
class QCloseEvent;
class QResizeEvent;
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

class Tfrm_1 : public QMainWindow {
  Q_OBJECT
 public:
  // Tests hear the game through the loopback mixer; the program plays on the sound device.
  explicit Tfrm_1(QWidget* parent = nullptr, engine::TSoundOutput soundOutput = engine::TSoundOutput::Device);
  ~Tfrm_1() override;

  // False when start-up ended at the damaged-archive stop: the program must end.
  bool StartedUp() const { return startedUp_; }

  // Menu mmn_1: the drop-down Mn1 and the command items, told apart by their tags.
  QMenu* Mn1 = nullptr;
  QAction* New1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Load1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* N2 = nullptr;
  QAction* Exit1 = nullptr;
  // The drop-down of moves: the kept game brought back, undo and redo.
  QMenu* Mn2 = nullptr;
  QAction* Resume1 = nullptr;
  QAction* Restart1 = nullptr;  // "Újrakezdés": the current board again
  QAction* Undo1 = nullptr;
  QAction* Redo1 = nullptr;
  QAction* Hint1 = nullptr;  // "Tipp": the next jump of the best finish, selected and marked
  QAction* Rules1 = nullptr;  // "Játékszabály", the last item (F1)
  // The drop-down of settings, kept between runs: the sound and the rings on the landing pads.
  QMenu* Mn3 = nullptr;
  QAction* Sound1 = nullptr;
  QAction* Targets1 = nullptr;
  QAction* Solvable1 = nullptr;  // the sign that tells whether one frog can still be reached
  QAction* Info1 = nullptr;
  // The drop-down of boards ("Pályák"): the built-in plus first, then the shipped boards of the
  // data folder's Boards list; Boards holds them in the items' order.
  QMenu* Mn4 = nullptr;
  std::vector<TShippedBoard> Boards;
  std::vector<QAction*> BoardItems;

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

  // The game, read through the model the window owns: the live grid, its frog count and clock,
  // the history of its jumps. The selection and the last jump's captured frog are the scene's.
  const TPondGame& Game() const { return game_; }
  const TBoard& Board() const { return game_.Board(); }
  std::int32_t FrogCount() const { return game_.FrogCount(); }
  double GameStart() const { return game_.GameStart(); }  // days; 0 before the first game
  engine::TGLBaseSceneObject* SelectedFrog() const { return selectedFrog_; }
  engine::TGLBaseSceneObject* CapturedFrog() const { return capturedFrog_; }
  std::int32_t PickedTag() const { return pickedTag_; }
  // Whether a game was kept from an earlier run and can be brought back ("Folytatás").
  bool HasKeptGame() const { return kept_.has_value(); }
  // The "still solvable" sign as it stands, and whether a hint was shown in this game.
  const TSolvableSign& SolvableSign() const { return sign_; }
  bool HintUsed() const { return hintUsed_; }

  // The clock the game reads (days, as NowAsDateTime); tests put in their own.
  void SetClock(std::function<double()> now) { clock_ = std::move(now); }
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
  // The boards of the "Pályák" menu, read again from DataDir's Boards list; a list that cannot be
  // read leaves the built-in plus alone there (and says why on standard error).
  void FillBoardsMenu();
  // Starts Boards[index] as New game does; a board file that cannot be read or is damaged throws
  // an error naming it, and the game goes on as it was.
  void StartBoard(std::size_t index);
  void RestartBoard();  // the current game's start layout and origin again
  // A loaded layout's origin: a shipped board's own (its name and target; the plus's is New game's)
  // when the file is one of the Boards folder's listed files, else the file's name with the centre
  // as target.
  TBoardOrigin OriginOfLoadedFile(const std::filesystem::path& file) const;
  // A board's name as the menu shows it: the one place its language is chosen.
  QString ShownBoardName(const TShippedBoard& board) const;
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

  static int TagOf(const QAction* item);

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
  void BuildMenu();
  void BuildSettingsMenu(QMenuBar& bar);
  void ShowBox(QWidget* panel, const QString& caption, QPointer<QDialog>& dialog);
  void SetSound(bool on);
  void SetShowTargets(bool on);
  void SetShowSolvable(bool on);
  QFileDialog* MakeLayoutDialog(bool forSaving);
  void FormCreate();
  void FormClose();
  void SetUpSoundAndEffects();
  void JumpTo(int landingCell);
  void PressCell(const TBoardPick& pick);
  void HideKeyboardCursor();
  void ShowSelectionTargets();
  bool IsSelectedFrogsTarget(int cell) const;
  std::optional<int> CellUnderPointerIn(engine::TGLSceneView& viewer, int X, int Y) const;
  void AnnounceGameOver(bool withCue = true);
  void EndRunningJump();
  void ShowGameInPlay();
  void UpdateMoveItems();
  std::int64_t ElapsedMs() const;  // time since the live game's start on its clock
  // The time played as the panel shows it and the kept game holds it: 0 before any game, and
  // once the game is over the time at its end.
  std::int64_t PlayedMs() const;
  // The solver's part: a request for every new position, its answer on the sign, the hint.
  void AskFinish();
  void FinishAnswered(std::uint64_t ticket, const TFinishResult& result);
  void ApplyHint();
  void ShowHintMessage(const QString& text);
  void ShowVerdict();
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

  TPondGame game_;
  std::optional<TKeptGame> kept_;  // the game of an earlier run, until it is resumed or replaced
  std::function<double()> clock_;
  engine::TGLBaseSceneObject* selectedFrog_ = nullptr;
  engine::TGLBaseSceneObject* capturedFrog_ = nullptr;
  std::int32_t pickedTag_ = 0;
  engine::TSoundOutput soundOutput_;
  TPlayerSettings settings_;
  // A setting that cannot be kept is told on the line below the panel, once a game shows the panel.
  TSettingsKeeper settingsKeeper_{[this](const QString& line) {
    if (!Pond || !game_.Started()) return false;
    ShowHintMessage(line);
    return true;
  }};
  int cursorCell_ = -1;      // the keyboard's cursor; -1 while hidden
  bool showTargets_ = true;  // the rings on the selected frog's landing pads
  // The solver works on its own thread; its answers come back as queued calls. Only the answer
  // to the latest request (askedTicket_) counts: the position it was about is still the live one.
  std::unique_ptr<TFinishWorker> finish_;
  std::uint64_t askedTicket_ = 0;
  bool answered_ = false;             // the latest request has its answer
  std::optional<TJump> nextJump_;     // its first jump; none when unknown or no jump is left
  bool hintWanted_ = false;           // H came before the answer: the answer shows the hint
  bool hintUsed_ = false;             // a hint was shown in this game
  std::int64_t timeAtEnd_ = 0;        // PlayedMs of a game that is over
  TSolvableSign sign_;
};

// Tags of the menu's command items.
enum TMenuTag : int {
  tagLoad = 2,
  tagSave = 3,
  tagNew = 4,
  tagExit = 5,
  tagInfo = 6,
  tagResume = 7,
  tagUndo = 8,
  tagRedo = 9,
  tagRules = 10,
  tagHint = 11,
  tagBoard = 12,    // an item of "Pályák"; its property BoardIndexProperty tells which board
  tagRestart = 13,
};
inline constexpr const char* BoardIndexProperty = "boardIndex";

// The kept game's file in the player's folder for the game.
QString KeptGameFile();
