// Every text fits its place in the 700 × 600 window in every language, measured with the fonts it
// is drawn in: the menu bar's titles and every drop-down, the heads-up panel's two lines, the
// title's panel, the sign's line, the hint line, the end panel's lines, the captions, buttons and lines of the
// about and rules boxes, and the table of results, the random puzzle's box and the box asking to quit
// without keeping the game, each inside the window. Each language is installed in turn in the one
// window, as "Nyelv" does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_language.h"
#include "app/kept_game_file.h"
#include "app/random_puzzle_box.h"
#include "app/results_dialog.h"
#include "app/info_panel.h"
#include "app/rules_panel.h"
#include "app/text_fader.h"
#include "app/tfrm_1.h"
#include "engine/opengl_setup.h"
#include "engine/text_objects.h"
#include "game/layouts.h"
#include "game/results_key.h"
#include "game/results_table.h"
#include "scene/editor_presenter.h"
#include "scene/game_verdict.h"
#include "scene/heads_up.h"
#include "scene/play_presenter.h"
#include "scene/pond_scene.h"
#include "scene/solvable_sign.h"
#include "scene/title_lines.h"

namespace {

constexpr int kWindowWidth = 700;
constexpr int kWindowHeight = 600;
constexpr float kEndPanelPadding = 40.0f;  // as the presenter widens the end panel

// What does not fit, one line each: "<language>: <place>: "<text>" <width> > <room>".
class Misfits {
 public:
  explicit Misfits(TGameLanguage language) : language_(LanguageCode(language).toStdString()) {}
  void Check(const std::string& place, const QString& text, double width, double room) {
    if (width > room)
      lines_.push_back(language_ + ": " + place + ": \"" + text.toStdString() + "\" " + std::to_string(int(width)) +
                       " > " + std::to_string(int(room)));
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::string language_;
  std::vector<std::string> lines_;
};

void CheckMenus(const QMenuBar& bar, Misfits& misfits) {
  std::vector<const QMenu*> menus;
  for (QAction* title : bar.actions()) {
    const QRect place = bar.actionGeometry(title);
    misfits.Check("menu bar", title->text(), place.isEmpty() ? kWindowWidth + 1 : place.right() + 1, bar.width());
    if (title->menu()) menus.push_back(title->menu());
  }
  while (!menus.empty()) {
    const QMenu* menu = menus.back();
    menus.pop_back();
    misfits.Check("drop-down", menu->title(), menu->sizeHint().width(), kWindowWidth);
    for (const QAction* item : menu->actions())
      if (item->menu()) menus.push_back(item->menu());
  }
}

void CheckHeadsUp(const TPondScene& pond, Misfits& misfits) {
  const engine::TGLBitmapFont& font = *pond.fnt_1;
  const float panelRight = pond.hds_Back->Position().x + pond.hds_Back->Width * 0.5f;
  auto line = [&](const char* place, const engine::TGLHUDText& text, const QString& shown, float right) {
    misfits.Check(place, shown, text.Position().x + font.TextWidth(shown.toStdString()), right);
  };
  line("panel, frogs", *pond.htx_1, FrogCountText(44), panelRight);
  line("panel, time", *pond.htx_2, PlayTimeText("59:59"), panelRight);
  line("sign", *pond.htx_Sign, SolvableSignText({TSolvableState::Unreachable, 44}), kWindowWidth);
  for (THintMessage message : {THintMessage::Working, THintMessage::NoJumpLeft, THintMessage::BestFound,
                               THintMessage::SettingNotKept, THintMessage::EarlierGame})
    line("hint line", *pond.htx_Hint, HintMessageText(message, 44), kWindowWidth);
  line("hint line, streak", *pond.htx_Hint, QCoreApplication::translate("Tfrm_1", "%1. nap egymás után").arg(365), kWindowWidth);
  // The editor's: its panel line, and its messages on the hint line (a saved board's name of 24 letters).
  line("panel, editor", *pond.htx_2, EditorPanelText(), panelRight);
  for (const char* message : {"A szegély párnái vízzé, a 2 fölötti kódok üres párnává váltak.",
                              "A szegély mindig víz: oda nem kerülhet párna."})
    line("hint line, editor", *pond.htx_Hint, QCoreApplication::translate("Tfrm_1", message), kWindowWidth);
  line("hint line, editor", *pond.htx_Hint, QCoreApplication::translate("Tfrm_1", "Mentve: %1").arg(QString(24, 'W')),
       kWindowWidth);
  // The title's panel: its longer line with 30 pixels each side, and 8 more each side in the view.
  for (const QString& title : {StartLineText(), ResumeLineText()})
    misfits.Check("title panel", title, font.TextWidth(title.toStdString()) + 2 * 30.0f + 2 * 8.0f, kWindowWidth);
  const engine::TGLBitmapFont& endFont = *pond.fnt_End;
  std::vector<QString> ends = {VerdictText(1, true, true), VerdictText(1, true, false), VerdictText(1, false, false),
                               VerdictText(2, false, false), VerdictText(44, false, false),
                               BestResultText({44, 3'723'000, true}), BestResultText({44, 3'599'000, false})};
  for (const QString& end : ends)
    misfits.Check("end panel", end, endFont.TextWidth(end.toStdString()) + kEndPanelPadding, kWindowWidth);
}

// A caption's whole width in its font (after the box narrowed it) within its label.
void CheckCaptions(const QWidget& box, const char* name, Misfits& misfits) {
  for (const QLabel* label : box.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(&box)) continue;
    misfits.Check(std::string(name) + " caption", label->text(),
                  QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
  }
  for (const QPushButton* button : box.findChildren<QPushButton*>())
    misfits.Check(std::string(name) + " button", button->text(),
                  QFontMetrics(button->font()).horizontalAdvance(button->text()) + 4, button->width());
}

// The window's own boxes, named again in the language installed.
void CheckBoxes(Tfrm_1& frm, Misfits& misfits) {
  TInfoPanel* info = frm.InfoPanel();
  CheckCaptions(*info, "about box", misfits);
  const QFontMetrics faderFont(info->tfd_1->font());
  for (const QString& line : info_texts::Advertising())
    misfits.Check("about box, fading line", line,
                  faderFont.boundingRect(QRect(0, 0, info->tfd_1->width(), 1000), Qt::AlignCenter | Qt::TextWordWrap, line).height(),
                  info->tfd_1->height());
  TRulesPanel* rules = frm.RulesPanel();
  CheckCaptions(*rules, "rules box", misfits);
  for (TBoardKind kind : {TBoardKind::Square, TBoardKind::Diagonal, TBoardKind::Triangular})
    for (std::optional<int> target : {std::optional<int>(CellIndex(5, 5)), std::optional<int>(CellIndex(4, 4)),
                                      std::optional<int>()}) {
      ShowRulesOfBoard(*rules, TBoardOrigin{"", target, kind});
      misfits.Check("rules box, height", RulesText(TBoardOrigin{"", target, kind}).left(40), rules->height(),
                    kWindowHeight - 40);
    }
}

// A box's size within the window, its wrapped lines' height within their labels, its lists' longest
// item within the list, besides its captions and buttons.
void CheckBox(const QWidget& box, const char* name, Misfits& misfits) {
  CheckCaptions(box, name, misfits);
  misfits.Check(std::string(name) + ", width", box.windowTitle(), box.width(), kWindowWidth);
  misfits.Check(std::string(name) + ", height", box.windowTitle(), box.height(), kWindowHeight);
  for (const QLabel* label : box.findChildren<QLabel*>())
    if (label->isVisible() && label->wordWrap())
      misfits.Check(std::string(name) + " lines", label->text().left(40), label->heightForWidth(label->width()),
                    label->height());
  for (const QComboBox* list : box.findChildren<QComboBox*>())
    misfits.Check(std::string(name) + " list", list->currentText(), list->sizeHint().width(), list->width());
}

// The protected measure the header sizes its sections by, for the table's captions.
struct THeaderMeasure : QHeaderView {
  using QHeaderView::sectionSizeFromContents;
};

int WidestWord(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) widest = std::max(widest, metrics.horizontalAdvance(word));
  return widest;
}

// Rows of every source with the longest names and results the table shows.
TResultsTable SomeResults(const std::vector<TShippedBoard>& boards) {
  TResultsTable table;
  std::vector<TResultKey> keys;
  for (const TShippedBoard& board : boards) keys.push_back(ResultKeyOfBoard(board));
  for (TBoardKind kind : {TBoardKind::Square, TBoardKind::Diagonal, TBoardKind::Triangular})
    for (TPuzzleDifficulty difficulty : {TPuzzleDifficulty::Easy, TPuzzleDifficulty::Medium, TPuzzleDifficulty::Hard})
      keys.push_back(GeneratedPuzzleKey(kind, difficulty));
  keys.push_back(DailyPuzzleKey(2027, 12, 31));
  keys.push_back(LayoutKey(DefaultLayout, TBoardKind::Square));
  for (const TResultKey& key : keys) {
    table.CountGame(key, "", 1'830'000'000'000);
    table.RecordEnd(key, "", {44, 3'599'000, true}, false, 1'830'000'000'000);
  }
  table.RecordEnd(keys.front(), "", {1, 3'599'000, false}, true, 1'830'000'000'000);
  return table;
}

// The table of results over the window: its captions and cells within their columns, the columns
// within the table (no sideways scrolling), the box within the window.
void CheckResults(Tfrm_1& frm, const TResultsTable& table, Misfits& misfits) {
  TResultsDialog dialog(&frm, table, frm.Boards);
  dialog.show();
  QCoreApplication::processEvents();
  CheckBox(dialog, "results", misfits);
  const QTableWidget& cells = *dialog.Table();
  const QHeaderView& header = *cells.horizontalHeader();
  // A caption may wrap at its spaces: its widest word within its column (less the room Qt's own
  // one-line measure leaves round the text), its lines within the header's height.
  auto captionSize = &THeaderMeasure::sectionSizeFromContents;
  const QFontMetrics metrics(header.font());
  for (int column = 0; column < cells.columnCount(); ++column) {
    const QString caption = cells.horizontalHeaderItem(column)->text();
    const int room = header.sectionSize(column) - ((header.*captionSize)(column).width() - WidestWord(metrics, caption));
    misfits.Check("results caption", caption, WidestWord(metrics, caption), room);
    misfits.Check("results caption lines", caption,
                  metrics.boundingRect(QRect(0, 0, room, 10'000), Qt::TextWordWrap, caption).height(), header.height() - 4);
    if (column > 0 && cells.rowCount() > 0)
      misfits.Check("results column", caption, static_cast<const QAbstractItemView&>(cells).sizeHintForColumn(column),
                    cells.columnWidth(column));
  }
  // The boards' names may wrap at their spaces: each word within the column, the lines within the row.
  const QFontMetrics cellFont(cells.font());
  const int textRoom = cells.columnWidth(0) - 2 * (cells.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &cells) + 1);
  for (int row = 0; row < cells.rowCount(); ++row) {
    const QString name = cells.item(row, 0)->text();
    misfits.Check("results name", name, WidestWord(cellFont, name), textRoom);
    misfits.Check("results name lines", name,
                  cellFont.boundingRect(QRect(0, 0, textRoom, 10'000), Qt::TextWordWrap, name).height(), cells.rowHeight(row));
  }
  misfits.Check("results columns", dialog.windowTitle(), header.length(), cells.viewport()->width());
}

// A modal box `open` shows, measured while it is up, then closed.
void CheckModalBox(const std::function<void()>& open, const char* name, Misfits& misfits) {
  bool seen = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    seen = true;
    CheckBox(*box, name, misfits);
    box->reject();
  });
  poll.start();
  open();
  poll.stop();
  if (!seen) misfits.Check(std::string(name) + " never shown", "", 1, 0);
}

void CheckAskedBoxes(Tfrm_1& frm, Misfits& misfits) {
  CheckResults(frm, SomeResults(frm.Boards), misfits);
  CheckResults(frm, TResultsTable{}, misfits);
  CheckModalBox([&] { AskPuzzleChoice(&frm, {TBoardKind::Triangular, TPuzzleDifficulty::Medium}); }, "random puzzle box",
                misfits);
  CheckModalBox([&] { AskQuitWithoutKeeping(&frm, "rename failed: No space left on device"); }, "quit box", misfits);
}

}  // namespace

TEST(TextFit, EveryTextFitsItsPlaceAt700x600InEveryLanguage) {
  QTemporaryDir settingsDir;
  ASSERT_TRUE(settingsDir.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  Tfrm_1 frm;
  ASSERT_TRUE(frm.StartedUp());
  frm.resize(kWindowWidth, kWindowHeight);
  frm.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
  std::vector<std::string> all;
  for (TGameLanguage language : GameLanguages) {
    InstallGameLanguage(*QCoreApplication::instance(), language);
    QCoreApplication::processEvents();
    ASSERT_EQ(frm.width(), kWindowWidth);
    Misfits misfits(language);
    CheckMenus(*frm.menuBar(), misfits);
    CheckHeadsUp(*frm.Pond, misfits);
    CheckBoxes(frm, misfits);
    CheckAskedBoxes(frm, misfits);
    all.insert(all.end(), misfits.Lines().begin(), misfits.Lines().end());
  }
  std::string said;
  for (const std::string& line : all) said += line + "\n";
  EXPECT_TRUE(all.empty()) << all.size() << " texts do not fit:\n" << said;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::PrepareOpenGL();
  QApplication application(argc, argv);
  application.setApplicationName("Vumli");
  return RUN_ALL_TESTS();
}
