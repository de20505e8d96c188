#include "app/tfrm_1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>

#include "app/damaged_archive.h"
#include "app/error_box.h"
#include "app/file_version.h"
#include "app/info_panel.h"
#include "app/layout_dialogs.h"
#include "app/rules_panel.h"
#include "app/scope_exit.h"
#include "app/show_panel_modal.h"
#include "app/window_look.h"
#include "archive/zarn_stream_col.h"
#include "engine/cadencer.h"
#include "engine/random.h"
#include "engine/full_screen_viewer.h"
#include "engine/scene_viewer.h"
#include "engine/effects/fire_fx.h"
#include "engine/effects/fire_fx_manager.h"
#include "engine/effects/inertia_settings.h"
#include "engine/sound/sound_library.h"
#include "engine/sound/play_cue.h"
#include "engine/sound/sound_manager.h"
#include "game/shipped_boards.h"
#include "game/solver/finish_worker.h"
#include "scene/elapsed_time.h"
#include "scene/jump_animation.h"
#include "scene/play_presenter.h"
#include "scene/pond_scene.h"
#include "scene/pond_sounds.h"

namespace {
// The solver's two tables: 2^18 entries of 16 bytes each, 8 MB in all, ample for one game's positions.
constexpr int kFinishTableSizeLog2 = 18;
constexpr double kMsPerDay = 86400000.0;
}  // namespace

Tfrm_1::Tfrm_1(QWidget* parent, engine::TSoundOutput soundOutput)
    : QMainWindow(parent),
      mst_1(std::make_unique<TZarnStreams>()),
      clock_(NowAsDateTime),
      soundOutput_(soundOutput),
      settings_(ReadPlayerSettings()) {
  QVBoxLayout& layout = DressMainWindow(*this);
  Pond = std::make_unique<TPondScene>();
  vwr_1 = new engine::TGLSceneViewer(centralWidget());
  SetUpWindowViewer(*vwr_1, *Pond);
  vwr_1->OnResize = [this] { FormResize(); };
  layout.addWidget(vwr_1);
  vwf_1 = new engine::TGLFullScreenViewer(this);
  const int samples = engine::ChooseMultisampleCount(ReadMultisamplingSetting());
  engine::SetMultisampleCount(*vwr_1, samples);
  vwf_1->Samples = samples;
  SetUpFullScreenViewer(*vwf_1, *Pond);
  vwf_1->Resources = vwr_1->Resources();  // F12 then neither uploads nor compiles anything again
  const auto mouseDown = [this](QMouseEvent* e) {
    vwr_1MouseDown(e->buttons() | e->button(), e->position().toPoint().x(), e->position().toPoint().y());
  };
  vwr_1->OnMouseDown = mouseDown;
  vwf_1->OnMouseDown = mouseDown;

  cad_1 = new engine::TGLCadencer(this);
  Pond->scn_1.AttachCadencer(*cad_1);  // behaviours and effects advance before cad_1Progress
  cad_1->AddStepper([this](double, double) { vwf_1->Repaint(); });  // the full-screen view, while active
  cad_1->OnProgress = [this](double dt, double t) { cad_1Progress(dt, t); };
  cad_1->OnStepFailed = [this] { EndFlightAfterFailedStep(); };
  if (QScreen* screen = QGuiApplication::primaryScreen()) cad_1->SetFrameRate(screen->refreshRate());

  tim_1 = new QTimer(this);
  tim_1->setInterval(100);
  connect(tim_1, &QTimer::timeout, this, &Tfrm_1::tim_1Timer);
  tim_Fx = new QTimer(this);
  tim_Fx->setInterval(300);
  connect(tim_Fx, &QTimer::timeout, this, &Tfrm_1::tim_FxTimer);
  ConnectViewAndWater();

  // The solver's answers come from its thread; the window takes them up on its own.
  finish_ = std::make_unique<TFinishWorker>([this](TFinishWorker::TTicket ticket, const TFinishResult& result) {
    QMetaObject::invokeMethod(this, [this, ticket, result] { FinishAnswered(ticket, result); }, Qt::QueuedConnection);
  }, TSearchLimits{}.clock, kFinishTableSizeLog2, SolverSwitchedOff());
  session_ = std::make_unique<TPlaySession>(
      [this] { return static_cast<std::int64_t>(std::llround(Now() * kMsPerDay)); },
      [this](const TFinishRequest& request) { return finish_->Ask(request); },
      [this] { return finish_->Hurry(); });

  BuildGameMenu(*menuBar(), *this, *this, [this](QAction* item) { MenuClick(item); }, settings_,
                {[this](bool on) { SetSound(on); }, [this](bool on) { SetShowTargets(on); },
                 [this](bool on) { SetShowSolvable(on); }});
  pnl_Info = BuildInfoPanel(this, [this] { bbt_CloseClick(); });
  pnl_Rules = BuildRulesPanel(this, [this] {
    if (RulesDialog) RulesDialog->close();
  });

  try {
    SetUpSoundAndEffects();
    FormCreate();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Vumli: %s\n", e.what());  // start-up ends here; the log says why
    ShowErrorBox(nullptr, QString::fromUtf8(e.what()));  // the window is not shown yet: centre on the screen
  }
  tim_1->start();

  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

Tfrm_1::~Tfrm_1() = default;

// The sound library and manager, the splash particles and the stored motions of the scene,
// tied to the cadencer after the scene's behaviours: sound first, then the splash.
void Tfrm_1::SetUpSoundAndEffects() {
  snd_1 = std::make_unique<engine::TGLSoundLibrary>();
  LoadPondSamples(*snd_1);
  fmd_1 = std::make_unique<engine::TGLSMOpenAL>(soundOutput_);
  fmd_1->SetListener(Pond->dmc_Main);
  fmd_1->SetMasterVolume(settings_.Sound ? 1.0f : 0.0f);
  cad_1->AddStepper([this](double deltaTime, double) { fmd_1->DoProgress(deltaTime); });
  fxm_Splash = std::make_unique<engine::TGLFireFXManager>(engine::SplashFireSettings());
  fxm_Splash->Reference = Pond->dmc_Effect;
  fxm_Splash->AttachCadencer(*cad_1);
  Pond->dmc_Effect->GetOrCreateEffect<engine::TGLBFireFX>().Manager = fxm_Splash.get();
  engine::ApplyStoredInertias(Pond->scn_1.Objects());
  presenter_ = std::make_unique<TPlayPresenter>(TPlayPresenter::TParts{
      *Pond, Marks, *fxm_Splash, [this](const std::string& sample) { PlayCue(sample); },
      [this](const std::string& sample) { engine::PlayCue(*Pond->dmc_S, *fmd_1, *snd_1, sample); },
      [this](const TGameResult& result) {
        return RecordResult(Game().StartLayout(), result,
                            IsShippedBoard(Game().Origin(), Boards) ? TResultBoard::Shipped : TResultBoard::Loaded);
      }});
}

// Off silences at once every cue and the start tune, also those already playing; the sound
// manager runs on.
void Tfrm_1::SetSound(bool on) {
  if (fmd_1) fmd_1->SetMasterVolume(on ? 1.0f : 0.0f);
  settings_.Sound = on;
  settingsKeeper_.Keep(settings_);
}

void Tfrm_1::SetShowTargets(bool on) {
  settings_.ShowTargets = on;
  if (startedUp_) Present();
  settingsKeeper_.Keep(settings_);
}

QFileDialog* Tfrm_1::OD1() {
  if (!od1_) od1_ = MakeLayoutDialog(this, false, SaveDir);
  return od1_;
}

QFileDialog* Tfrm_1::SD1() {
  if (!sd1_) sd1_ = MakeLayoutDialog(this, true, SaveDir);
  return sd1_;
}

void Tfrm_1::FormCreate() {
  const TProgramFolders folders = FoldersOfProgram(QCoreApplication::applicationFilePath());
  AppDir = folders.AppDir;
  DataDir = folders.DataDir;
  SaveDir = folders.SaveDir;

  engine::Randomize();

  try {
    OpenDataArchive();
  } catch (...) {
    ShowDamagedArchiveMessage();
    return;  // no later start-up step runs; the program ends
  }
  LoadMeshesFromArchive();  // a failed read ends start-up here
  FillStarField(*Pond->sky_Sky);
  PrepareSelector(*Pond);
  FillWaveTable(WaveTable);
  PrepareWaterMaterials(Pond->mtl_W);

  drawnTag_ = 0;
  std::uint16_t major = 0, minor = 0, release = 0, build = 0;
  GetFileVersion(major, minor, release, build);
  VersionCaption = QString::asprintf("Vumli 3D - V %d.%d", major, minor);
  setWindowTitle(VersionCaption);
  CellTable = BuildBoard(*Pond);
  Marks = BuildCellMarks(*Pond);
  FillBoardsMenu();
  startedUp_ = true;
  LoadKeptGame();
  UpdateMoveItems();
}

void Tfrm_1::OpenDataArchive() {
  mst_1->LoadFromFile((DataDir + "Vumli.mst").toStdString());
}

void Tfrm_1::LoadMeshesFromArchive() {
  TMemoryStream stream;  // one stream for all eight entries, released on every path
  LoadPondMeshes(*Pond, [&](const std::string& entry, std::vector<std::uint8_t>& bytes) {
    mst_1->GetStream(entry, stream);
    bytes.assign(stream.span().begin(), stream.span().end());
    stream.Clear();
  });
}

void Tfrm_1::GetFileVersion(std::uint16_t& major, std::uint16_t& minor, std::uint16_t& release,
                            std::uint16_t& build) const {
  const TFileVersion v = ReadFileVersion(QCoreApplication::applicationFilePath().toStdString());
  major = v.Major;
  minor = v.Minor;
  release = v.Release;
  build = v.Build;
}

void Tfrm_1::MenuClick(QAction* Sender) {
  const std::map<int, std::function<void()>> commands = {
      {tagLoad, [this] { LoadLayoutFile(); }},
      {tagSave, [this] { SaveLayoutFile(); }},
      {tagNew, [this] { NewGame(); }},
      {tagExit, [this] { close(); }},
      {tagResume, [this] { ResumeKeptGame(); }},
      {tagUndo, [this] { Undo(); }},
      {tagRedo, [this] { Redo(); }},
      {tagHint, [this] { Hint(); }},
      {tagInfo, [this] { ShowBox(pnl_Info, VersionCaption, InfoDialog); }},
      {tagRules, [this] { ShowBox(pnl_Rules, tr("Játékszabály"), RulesDialog); }},
      {tagBoard, [this, Sender] { StartBoard(Sender->property(BoardIndexProperty).toULongLong()); }},
      {tagRestart, [this] { RestartBoard(); }},
  };
  try {
    if (const auto command = commands.find(TagOf(Sender)); command != commands.end()) command->second();
  } catch (const std::exception& e) {
    ShowErrorBox(this, QString::fromUtf8(e.what()));
  }
}

// The scene stands still while a box is open and goes on from the same point after.
void Tfrm_1::ShowBox(QWidget* panel, const QString& caption, QPointer<QDialog>& dialog) {
  cad_1->SetEnabled(false);
  const TScopeExit restart([this] { cad_1->SetEnabled(true); });
  ShowPanelModal(this, panel, caption, dialog);
}

void Tfrm_1::keyPressEvent(QKeyEvent* e) { FormKeyDown(e->key(), e->modifiers()); }

// However the window is closed (its close box, Esc, Ctrl+Q, the menu), a game that cannot be kept
// is not lost without the player's word.
void Tfrm_1::closeEvent(QCloseEvent* e) {
  if (const std::optional<std::string> problem = KeepLiveGame(); problem && !QuitWithoutKeeping(*problem)) {
    e->ignore();
    return;
  }
  FormClose();
  e->accept();
}

void Tfrm_1::FormClose() {
  cad_1->SetEnabled(false);
  tim_Fx->stop();
  SelectorBackup.reset();
  vwf_1->SetActive(false);  // a full-screen view left open would keep the program running
}

void Tfrm_1::bbt_CloseClick() {
  if (InfoDialog) InfoDialog->close();
  PlayCue("WD.wav");
}

// The picture's scale follows the window view's height (350 pixels: scale 1).
void Tfrm_1::FormResize() { Pond->cam_1->SetSceneScale(static_cast<float>(vwr_1->height()) / 350.0f); }
