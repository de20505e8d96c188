// The game in the player's language: the real window, started as the program starts it, under
// the environment CTest gives this run (LANG, LC_ALL and LANGUAGE for en_US, hu_HU or C).
// VUMLI_EXPECTED_LANGUAGE says which language that environment must give: "en" or "hu".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <ostream>

#include "app/damaged_archive.h"
#include "app/game_language.h"
#include "app/info_panel.h"
#include "app/rules_panel.h"
#include "app/tfrm_1.h"
#include "engine/opengl_setup.h"
#include "engine/text_objects.h"
#include "scene/heads_up.h"
#include "scene/pond_scene.h"
#include "scene/solvable_sign.h"

// Readable failures: texts as text, languages by name.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
void PrintTo(TGameLanguage language, std::ostream* os) { *os << LanguageCode(language).toStdString(); }

namespace {

bool English() { return qEnvironmentVariable("VUMLI_EXPECTED_LANGUAGE") == u"en"; }

// The text a language shows: the English one, or the game's Hungarian.
QString Shown(const char* hungarian, const char* english) {
  return QString::fromUtf8(English() ? english : hungarian);
}

class LanguageWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    frm = std::make_unique<Tfrm_1>();
    ASSERT_TRUE(frm->StartedUp());
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
  }
  void TearDown() override {
    if (frm) frm->close();
    frm.reset();
  }

  QTemporaryDir settingsDir;
  std::unique_ptr<Tfrm_1> frm;
};

}  // namespace

TEST(PlayersLanguage, IsTheOneTheEnvironmentAsksFor) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("VUMLI_EXPECTED_LANGUAGE")) << "run by CTest, which sets it";
  EXPECT_EQ(PlayersGameLanguage(), English() ? TGameLanguage::English : TGameLanguage::Hungarian)
      << "preferred: " << QLocale::system().uiLanguages().join(',').toStdString();
}

TEST_F(LanguageWindow, TheMenusSpeakThePlayersLanguage) {
  QStringList titles;
  for (const QAction* item : frm->menuBar()->actions()) titles << item->text();
  const QStringList expected = English() ? QStringList{"&Game", "Moves", "Settings", "Info"}
                                         : QStringList{"&Főmenü", "Lépések", "Beállítások", "Info"};
  // Menus the game gains later sit among these; the four keep their order.
  QStringList found;
  for (const QString& title : titles)
    if (expected.contains(title)) found << title;
  EXPECT_EQ(found, expected) << "menu bar: " << titles.join(" | ").toStdString();

  const struct {
    QAction* item;
    const char* hungarian;
    const char* english;
  } items[] = {
      {frm->New1, "Új játék", "New game"},        {frm->Load1, "Pálya betöltés", "Load layout"},
      {frm->Save1, "Pálya mentés", "Save layout"}, {frm->Exit1, "Kilép", "Quit"},
      {frm->Resume1, "Folytatás", "Resume"},       {frm->Undo1, "Visszavonás", "Undo"},
      {frm->Redo1, "Mégis", "Redo"},               {frm->Rules1, "Játékszabály", "Rules"},
      {frm->Sound1, "Hang", "Sound"},              {frm->Targets1, "Lehetséges ugrások mutatása", "Show possible jumps"},
  };
  for (const auto& i : items) EXPECT_EQ(i.item->text(), Shown(i.hungarian, i.english));
  EXPECT_EQ(frm->Mn2->actions().back(), frm->Rules1) << "the rules are the last item of the moves";
}

TEST_F(LanguageWindow, TheSceneAndTheBoxesSpeakItToo) {
  EXPECT_EQ(QString::fromStdString(frm->Pond->stx_GameOver->Text()), Shown("Vége a játéknak", "Game over"));
  EXPECT_EQ(PlayTimeText("05:23"), Shown("Idő 05:23", "Time 05:23"));
  EXPECT_EQ(FrogCountText(44), Shown("Vumli 44", "Frogs 44"));
  EXPECT_EQ(SolvableSignText({TSolvableState::Unreachable, 4}), Shown("legalább 4 béka", "at least 4 frogs"));
  EXPECT_TRUE(DamagedArchiveText().startsWith(Shown("Sérült adatfile !", "Damaged data file!")));
  EXPECT_TRUE(RulesText().startsWith(Shown("Egy béka átugorhatja", "A frog may jump over")));
  EXPECT_EQ(frm->pnl_Info->bbt_Close->text(), Shown("Bezár", "Close"));
}

// Qt's own texts in the file dialog come from Qt's translation for the same language.
TEST_F(LanguageWindow, TheFileDialogSpeaksThePlayersLanguage) {
  for (QFileDialog* dialog : {frm->OD1(), frm->SD1()}) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    QAbstractButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), Shown("Mégse", "Cancel"));
    auto* nameLabel = dialog->findChild<QLabel*>("fileNameLabel");
    ASSERT_NE(nameLabel, nullptr);
    EXPECT_EQ(nameLabel->text().remove('&'), Shown("Fájl neve:", "File name:"));
    auto* lookIn = dialog->findChild<QLabel*>("lookInLabel");
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), Shown("Keresés itt:", "Look in:"));
    auto* filter = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->currentText(), Shown("Vumli mentett pálya (*.vmp)", "Vumli saved layout (*.vmp)"));
    dialog->reject();
  }
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::PrepareOpenGL();
  QApplication application(argc, argv);
  application.setApplicationName("Vumli");
  InstallGameLanguage(application, PlayersGameLanguage());  // as the program does before its window
  return RUN_ALL_TESTS();
}
