#include "app/tfrm_1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <stdexcept>

#include "app/damaged_archive.h"
#include "app/error_box.h"
#include "app/file_version.h"
#include "app/font_twins.h"
#include "app/game_keys.h"
#include "app/info_panel.h"
#include "app/rules_panel.h"
#include "app/scope_exit.h"
#include "app/solvable_answer.h"
#include "app/show_panel_modal.h"
#include "archive/zarn_stream_col.h"
#include "engine/cadencer.h"
#include "engine/random.h"
#include "engine/full_screen_viewer.h"
#include "engine/scene_viewer.h"
#include "engine/effects/fire_fx.h"
#include "engine/effects/fire_fx_manager.h"
#include "engine/effects/inertia_settings.h"
#include "engine/sound/sound_library.h"
#include "engine/sound/sound_manager.h"
#include "game/solver/finish_worker.h"
#include "scene/elapsed_time.h"
#include "scene/jump_animation.h"
#include "scene/pond_scene.h"
#include "scene/pond_sounds.h"

namespace {
constexpr int kBorderWidth = 3;
// The solver's two tables: 2^18 entries of 16 bytes each, 8 MB in all, ample for one game's positions.
constexpr int kFinishTableSizeLog2 = 18;
const QColor clBtnFace(240, 240, 240);
}  // namespace

Tfrm_1::Tfrm_1(QWidget* parent, engine::TSoundOutput soundOutput)
    : QMainWindow(parent),
      mst_1(std::make_unique<TZarnStreams>()),
      clock_(NowAsDateTime),
      soundOutput_(soundOutput),
      settings_(ReadPlayerSettings()) {
  UseFontTwins();
  setWindowTitle("Vumli 3D");
  resize(700, 600);
  QFont font("MS Sans Serif");
  font.setPixelSize(11);
  font.setBold(true);
  setFont(font);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, clBtnFace);
  setPalette(pal);
  setAutoFillBackground(true);

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
  layout->setSpacing(0);
  setCentralWidget(client);

  Pond = std::make_unique<TPondScene>();
  vwr_1 = new engine::TGLSceneViewer(client);
  SetUpWindowViewer(*vwr_1, *Pond);
  vwr_1->OnResize = [this] { FormResize(); };
  layout->addWidget(vwr_1);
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

  BuildMenu();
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
}

void Tfrm_1::BuildMenu() {
  auto command = [this](QMenu* into, const QString& caption, int tag) {
    QAction* item = into->addAction(caption);
    item->setData(tag);
    connect(item, &QAction::triggered, this, [this, item] { MenuClick(item); });
    return item;
  };
  QMenuBar* mmn_1 = menuBar();
  mmn_1->setFont(QApplication::font());
  Mn1 = mmn_1->addMenu(tr("&Főmenü"));
  Mn1->setFont(QApplication::font());
  New1 = command(Mn1, tr("Új játék"), tagNew);
  N1 = Mn1->addSeparator();
  Load1 = command(Mn1, tr("Pálya betöltés"), tagLoad);
  Save1 = command(Mn1, tr("Pálya mentés"), tagSave);
  N2 = Mn1->addSeparator();
  Exit1 = command(Mn1, tr("Kilép"), tagExit);
  Mn4 = mmn_1->addMenu(tr("Pályák"));  // filled once the data folder is known
  Mn4->setFont(QApplication::font());
  Mn2 = mmn_1->addMenu(tr("Lépések"));
  Mn2->setFont(QApplication::font());
  Resume1 = command(Mn2, tr("Folytatás"), tagResume);
  Restart1 = command(Mn2, tr("Újrakezdés"), tagRestart);
  Undo1 = command(Mn2, tr("Visszavonás"), tagUndo);
  Redo1 = command(Mn2, tr("Mégis"), tagRedo);
  Hint1 = command(Mn2, tr("Tipp"), tagHint);
  Mn2->addSeparator();
  Rules1 = command(Mn2, tr("Játékszabály"), tagRules);
  // The menu shows the keys of the game's key table; the table, not the menu, acts on them, so
  // they work in the full-screen view too, which has no menu bar.
  for (auto [item, keys] : {std::pair{New1, TGameCommand::NewGame}, std::pair{Load1, TGameCommand::LoadLayout},
                            std::pair{Save1, TGameCommand::SaveLayout}, std::pair{Exit1, TGameCommand::Close},
                            std::pair{Undo1, TGameCommand::Undo}, std::pair{Redo1, TGameCommand::Redo},
                            std::pair{Restart1, TGameCommand::Restart},
                            std::pair{Hint1, TGameCommand::Hint}, std::pair{Rules1, TGameCommand::ShowRules}}) {
    item->setShortcuts(KeySequences(keys));
    item->setShortcutContext(Qt::WidgetShortcut);
  }
  for (QAction* item : {Resume1, Restart1, Undo1, Redo1, Hint1}) item->setEnabled(false);
  BuildSettingsMenu(*mmn_1);
  Info1 = mmn_1->addAction(tr("Info"));
  Info1->setData(tagInfo);
  connect(Info1, &QAction::triggered, this, [this] { MenuClick(Info1); });
}

// Checkable items: the menu and the key table both flip them, and their toggle acts and is kept.
void Tfrm_1::BuildSettingsMenu(QMenuBar& bar) {
  Mn3 = bar.addMenu(tr("Beállítások"));
  Mn3->setFont(QApplication::font());
  auto checkable = [this](const QString& caption, bool checked, void (Tfrm_1::*apply)(bool)) {
    QAction* item = Mn3->addAction(caption);
    item->setCheckable(true);
    item->setChecked(checked);
    connect(item, &QAction::toggled, this, apply);
    return item;
  };
  Sound1 = checkable(tr("Hang"), settings_.Sound, &Tfrm_1::SetSound);
  Sound1->setShortcuts(KeySequences(TGameCommand::ToggleSound));
  Sound1->setShortcutContext(Qt::WidgetShortcut);  // the key table acts on M, in both views
  Targets1 = checkable(tr("Lehetséges ugrások mutatása"), settings_.ShowTargets, &Tfrm_1::SetShowTargets);
  showTargets_ = settings_.ShowTargets;
  Solvable1 = checkable(tr("Megoldhatóság jelzése"), settings_.ShowSolvable, &Tfrm_1::SetShowSolvable);
}

// Off silences at once every cue and the start tune, also those already playing; the sound
// manager runs on.
void Tfrm_1::SetSound(bool on) {
  if (fmd_1) fmd_1->SetMasterVolume(on ? 1.0f : 0.0f);
  settings_.Sound = on;
  WritePlayerSettings(settings_);
}

void Tfrm_1::SetShowTargets(bool on) {
  showTargets_ = on;
  settings_.ShowTargets = on;
  if (Pond && startedUp_) ShowSelectionTargets();
  WritePlayerSettings(settings_);
}

QFileDialog* Tfrm_1::MakeLayoutDialog(bool forSaving) {
  auto* dialog = new QFileDialog(this);
  dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::AnyFile);  // a typed name of a missing file fails at the load
  dialog->setNameFilter(tr("Vumli mentett pálya (*.vmp)"));
  dialog->setDefaultSuffix("vmp");
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  if (forSaving) MakePlayerSaveDirWhenMissing(SaveDir);
  dialog->setDirectory(SaveDir);
  return dialog;
}

QFileDialog* Tfrm_1::OD1() {
  if (!od1_) od1_ = MakeLayoutDialog(false);
  return od1_;
}

QFileDialog* Tfrm_1::SD1() {
  if (!sd1_) sd1_ = MakeLayoutDialog(true);
  return sd1_;
}

int Tfrm_1::TagOf(const QAction* item) { return item ? item->data().toInt() : 0; }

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

  pickedTag_ = 0;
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
  try {
    switch (TagOf(Sender)) {
      case tagLoad:
        LoadLayoutFile();
        break;
      case tagSave:
        SaveLayoutFile();
        break;
      case tagNew:
        NewGame();
        break;
      case tagExit:
        close();
        break;
      case tagResume:
        ResumeKeptGame();
        break;
      case tagUndo:
        Undo();
        break;
      case tagRedo:
        Redo();
        break;
      case tagHint:
        Hint();
        break;
      case tagInfo:
        ShowBox(pnl_Info, VersionCaption, InfoDialog);
        break;
      case tagRules:
        ShowBox(pnl_Rules, tr("Játékszabály"), RulesDialog);
        break;
      case tagBoard:
        StartBoard(Sender->property(BoardIndexProperty).toULongLong());
        break;
      case tagRestart:
        RestartBoard();
        break;
      default:
        break;
    }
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

void Tfrm_1::closeEvent(QCloseEvent* e) {
  FormClose();
  e->accept();
}

void Tfrm_1::FormClose() {
  KeepLiveGame();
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
