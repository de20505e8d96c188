// The menu's keys: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Q, F1 and F11, pressed in the window's view and in
// the full-screen view, act as their menu items do; the menu shows them.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/rules_panel.h"
#include "engine/cadencer.h"
#include "engine/full_screen_viewer.h"
#include "engine/scene_viewer.h"
#include "game/layouts.h"
#include "scene/view_control.h"
#include "tests/play/play_fixture.h"

namespace {

// What stood open as the modal window while a key was handled.
struct TModalSeen {
  bool seen = false;
  bool fileDialog = false;
  QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
  QString title;
  bool rulesShown = false;   // the rules panel was inside it, visible
  bool sceneStood = false;   // the scene's clock was stopped meanwhile
};

class MenuKeys : public PlayWindow {
 protected:
  // Runs `press`; the first modal window it opens is looked at and closed (a file dialog by
  // cancelling, the rules box by its own button, as the player does).
  TModalSeen Press(const std::function<void()>& press) {
    TModalSeen seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || seen.seen) return;
      seen.seen = true;
      seen.title = modal->windowTitle();
      seen.sceneStood = !frm->cad_1->Enabled();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        seen.fileDialog = true;
        seen.mode = dialog->acceptMode();
        dialog->reject();
        return;
      }
      seen.rulesShown = frm->RulesPanel()->parentWidget() == modal && frm->RulesPanel()->isVisible();
      QTest::mouseClick(frm->RulesPanel()->bbt_Close, Qt::LeftButton);
    });
    poll.start();
    press();
    QCoreApplication::processEvents();
    return seen;
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&frm->vwr_1->Surface(), static_cast<Qt::Key>(key), modifiers);
  }
};

TEST_F(MenuKeys, CtrlNStartsANewGame) {
  StartFrom(Layout({{CellIndex(5, 3), cellFrog}, {CellIndex(5, 4), cellFrog}, {CellIndex(5, 5), cellEmpty}}));
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(frm->Board(), DefaultLayout);
  EXPECT_EQ(frm->FrogCount(), 44);
}

TEST_F(MenuKeys, CtrlOAndCtrlSOpenTheLoadAndSaveDialogs) {
  const TModalSeen load = Press([&] { Key(Qt::Key_O, Qt::ControlModifier); });
  ASSERT_TRUE(load.fileDialog);
  EXPECT_EQ(load.mode, QFileDialog::AcceptOpen);
  const TModalSeen save = Press([&] { Key(Qt::Key_S, Qt::ControlModifier); });
  ASSERT_TRUE(save.fileDialog);
  EXPECT_EQ(save.mode, QFileDialog::AcceptSave);
  EXPECT_FALSE(Press([&] { Key(Qt::Key_S); }).seen) << "S alone is no command";
}

TEST_F(MenuKeys, F1AndTheMenuItemShowTheRulesWhileTheSceneStandsStill) {
  for (const auto& open : std::initializer_list<std::function<void()>>{
           [&] { Key(Qt::Key_F1); }, [&] { frm->Rules1->trigger(); }}) {
    const TModalSeen rules = Press(open);
    ASSERT_TRUE(rules.seen);
    EXPECT_FALSE(rules.fileDialog);
    EXPECT_EQ(rules.title, QString::fromUtf8("Játékszabály"));
    EXPECT_TRUE(rules.rulesShown);
    EXPECT_TRUE(rules.sceneStood);
    EXPECT_TRUE(frm->cad_1->Enabled()) << "the scene goes on once the box is closed";
    EXPECT_EQ(frm->RulesPanel()->parentWidget(), frm.get()) << "the panel comes back to the window";
    EXPECT_FALSE(frm->RulesPanel()->isVisible());
  }
  EXPECT_TRUE(frm->RulesPanel()->lbl_Rules->text().contains(QString::fromUtf8("átugorhatja")));
}

// The rules box says what a jump is on the board in play.
TEST_F(MenuKeys, TheRulesTellTheJumpsOfTheBoardsKind) {
  const struct {
    TBoardKind kind;
    const char* says;
  } cases[] = {{TBoardKind::Square, "egy sorban vagy egy oszlopban"},
               {TBoardKind::Diagonal, "vagy átlósan"},
               {TBoardKind::Triangular, "hat szomszédja"}};
  for (const auto& c : cases) {
    frm->StartGame(DefaultLayout, {"", CellIndex(5, 5), c.kind});
    ASSERT_TRUE(Press([&] { Key(Qt::Key_F1); }).seen);
    const QString text = frm->RulesPanel()->lbl_Rules->text();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << BoardKindWord(c.kind) << ": " << text.toStdString();
    EXPECT_GE(frm->RulesPanel()->height(), frm->RulesPanel()->lbl_Rules->geometry().bottom()) << "the text fits the box";
  }
}

// The rules box names the board's own goal: its target pad, the centre on the plus.
TEST_F(MenuKeys, TheRulesTellTheGoalOfTheBoard) {
  const struct {
    TBoardOrigin board;
    const char* says;
  } cases[] = {{{}, "a legjobb egyetlen béka a középső levélen."},
               {{"Francia (37)", CellIndex(4, 5)}, "a legjobb egyetlen béka a megjelölt célmezőn."},
               {{"Háromszög (15)", CellIndex(1, 1), TBoardKind::Triangular}, "a megjelölt célmezőn."},
               {{"any.vmp", std::nullopt}, "a legjobb egyetlen béka, bárhol."}};
  for (const auto& c : cases) {
    frm->StartGame(DefaultLayout, c.board);
    ASSERT_TRUE(Press([&] { Key(Qt::Key_F1); }).seen);
    const QString text = frm->RulesPanel()->lbl_Rules->text();
    EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.says))) << c.board.Name << ": " << text.toStdString();
    EXPECT_EQ(text.contains(QString::fromUtf8("középső")), c.board.Target == CellIndex(5, 5)) << c.board.Name;
  }
}

TEST_F(MenuKeys, F11SwitchesFullScreenAsF12DoesAndF1LeavesItForTheBox) {
  Key(Qt::Key_F11);
  ASSERT_TRUE(frm->vwf_1->Active());
  EXPECT_EQ(FullScreenOn, 1);
  const TModalSeen rules = Press([&] {
    QTest::keyClick(frm->vwf_1->Viewer(), Qt::Key_F1);
    QCoreApplication::processEvents();  // the full-screen view's keys are handled after its event
  });
  EXPECT_TRUE(rules.rulesShown);
  EXPECT_FALSE(frm->vwf_1->Active()) << "the box shows over the window, not behind the full screen";
  EXPECT_EQ(FullScreenOn, 0);
  StartFrom(Layout({{CellIndex(5, 3), cellFrog}, {CellIndex(5, 4), cellFrog}, {CellIndex(5, 5), cellEmpty}}));
  Key(Qt::Key_F11);
  EXPECT_TRUE(frm->vwf_1->Active());
  QTest::keyClick(frm->vwf_1->Viewer(), Qt::Key_N, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(frm->FrogCount(), 44) << "Ctrl+N works in the full-screen view";
  EXPECT_TRUE(frm->vwf_1->Active()) << "a new game needs no box: the full screen stays";
  QTest::keyClick(frm->vwf_1->Viewer(), Qt::Key_F11);
  QCoreApplication::processEvents();
  EXPECT_FALSE(frm->vwf_1->Active());
  FullScreenOn = 0;
}

TEST_F(MenuKeys, CtrlQQuits) {
  ASSERT_TRUE(frm->isVisible());
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(frm->isVisible());
}

TEST_F(MenuKeys, TheMenuShowsTheKeys) {
  EXPECT_EQ(frm->New1->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(frm->Load1->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(frm->Save1->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(frm->Exit1->shortcut(), QKeySequence("Ctrl+Q"));
  EXPECT_EQ(frm->Rules1->shortcut(), QKeySequence("F1"));
  EXPECT_EQ(frm->Mn2->actions().back(), frm->Rules1) << "the rules are the last item of the moves";
}

}  // namespace
