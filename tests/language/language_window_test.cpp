// The game in the player's language: the real window, started as the program starts it, under
// the environment CTest gives this run (LANG, LC_ALL and LANGUAGE for one of the ten languages,
// or C). VUMLI_EXPECTED_LANGUAGE says which language that environment must give ("en", "hu",
// "de", ..., "pt_BR"); the runs of the eight translations run the tests that name every language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <vector>
#include <ostream>

#include "app/damaged_archive.h"
#include "app/game_language.h"
#include "app/info_panel.h"
#include "app/rules_panel.h"
#include "app/tfrm_1.h"
#include "app/url_label.h"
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

TGameLanguage Expected() {
  return GameLanguageOfCode(qEnvironmentVariable("VUMLI_EXPECTED_LANGUAGE")).value_or(TGameLanguage::Hungarian);
}

// The menu bar's titles in each language, in their order.
QStringList MenuTitles(TGameLanguage language) {
  using L = TGameLanguage;
  switch (language) {
    case L::Hungarian: return {"&Főmenü", "Pályák", "Lépések", "Beállítások", "Info"};
    case L::English: return {"&Game", "Boards", "Moves", "Settings", "Info"};
    case L::German: return {"&Spiel", "Bretter", "Züge", "Einstellungen", "Info"};
    case L::French: return {"&Jeu", "Plateaux", "Coups", "Réglages", "Infos"};
    case L::Spanish: return {"&Juego", "Tableros", "Jugadas", "Ajustes", "Info"};
    case L::Italian: return {"&Gioco", "Tavolieri", "Mosse", "Impostazioni", "Info"};
    case L::Polish: return {"&Gra", "Plansze", "Ruchy", "Ustawienia", "Info"};
    case L::Czech: return {"&Hra", "Desky", "Tahy", "Nastavení", "Info"};
    case L::Dutch: return {"&Spel", "Borden", "Zetten", "Instellingen", "Info"};
    case L::Portuguese: return {"&Jogo", "Tabuleiros", "Jogadas", "Configurações", "Info"};
  }
  return {};
}

// The titles of the bar's drop-downs and items the game's own, in their order.
QStringList TitlesOf(const QMenuBar& bar, const QStringList& among) {
  QStringList found;
  for (const QAction* item : bar.actions())
    if (among.contains(item->text())) found << item->text();
  return found;
}

// Every item's text in the bar and its drop-downs, in their order.
QStringList ItemTexts(const QMenuBar& bar) {
  QStringList texts;
  std::vector<QAction*> items;
  for (QAction* title : bar.actions()) items.push_back(title);
  for (std::size_t at = 0; at < items.size(); ++at) {
    if (!items[at]->isSeparator()) texts << items[at]->text();
    if (const QMenu* menu = items[at]->menu())
      for (QAction* inner : menu->actions()) items.push_back(inner);
  }
  return texts;
}

QAction* ItemNamed(QMenu& menu, const QString& text) {
  for (QAction* item : menu.actions())
    if (item->text() == text) return item;
  return nullptr;
}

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
  EXPECT_EQ(PlayersGameLanguage(), Expected())
      << "preferred: " << QLocale::system().uiLanguages().join(',').toStdString();
}

// A number in a text takes the language's own plural forms: Polish and Czech have three.
TEST(PlayersLanguage, NumbersTakeItsPluralForms) {
  using L = TGameLanguage;
  const std::map<TGameLanguage, std::vector<std::pair<int, const char*>>> signs = {
      {L::Hungarian, {{1, "legalább 1 béka"}, {2, "legalább 2 béka"}, {5, "legalább 5 béka"}}},
      {L::English, {{1, "at least 1 frog"}, {2, "at least 2 frogs"}, {5, "at least 5 frogs"}}},
      {L::German, {{1, "mindestens 1 Frosch"}, {2, "mindestens 2 Frösche"}}},
      {L::French, {{1, "au moins 1 grenouille"}, {2, "au moins 2 grenouilles"}}},
      {L::Spanish, {{1, "al menos 1 rana"}, {2, "al menos 2 ranas"}}},
      {L::Italian, {{1, "almeno 1 rana"}, {2, "almeno 2 rane"}}},
      {L::Polish, {{1, "co najmniej 1 żaba"}, {2, "co najmniej 2 żaby"}, {5, "co najmniej 5 żab"},
                   {12, "co najmniej 12 żab"}, {22, "co najmniej 22 żaby"}}},
      {L::Czech, {{1, "nejméně 1 žába"}, {4, "nejméně 4 žáby"}, {5, "nejméně 5 žab"}}},
      {L::Dutch, {{1, "minstens 1 kikker"}, {2, "minstens 2 kikkers"}}},
      {L::Portuguese, {{1, "pelo menos 1 sapo"}, {2, "pelo menos 2 sapos"}}}};
  for (const auto& [frogs, shown] : signs.at(Expected()))
    EXPECT_EQ(SolvableSignText({TSolvableState::Unreachable, frogs}), QString::fromUtf8(shown));
}

TEST_F(LanguageWindow, TheMenuTitlesAreTheLanguagesOwn) {
  const QStringList expected = MenuTitles(Expected());
  EXPECT_EQ(TitlesOf(*frm->menuBar(), expected), expected);
  EXPECT_EQ(QString::fromStdString(frm->Pond->stx_GameOver->Text()),
            QCoreApplication::translate("TPondScene", "Vége a játéknak"));
  if (Expected() != TGameLanguage::Hungarian)
    EXPECT_NE(FrogCountText(44), "Vumli 44") << "the heads-up line translated";
}

// "Beállítások → Nyelv": every language by its own name; a choice renames the menus and the
// heads-up line at once, is kept in the settings file, and "Automatikus" goes back to the desktop's.
TEST_F(LanguageWindow, ChoosingALanguageRenamesTheWindowAtOnce) {
  QMenu* languages = nullptr;
  for (QAction* item : frm->Mn3->actions())
    if (item->menu() && item->menu()->actions().size() == 11) languages = item->menu();
  ASSERT_NE(languages, nullptr) << "the settings hold the language menu";
  for (TGameLanguage language : GameLanguages)
    ASSERT_NE(ItemNamed(*languages, NativeLanguageName(language)), nullptr) << LanguageCode(language).toStdString();
  const TGameLanguage desktop = Expected();
  for (TGameLanguage language : {TGameLanguage::German, TGameLanguage::Czech, TGameLanguage::Hungarian}) {
    ItemNamed(*languages, NativeLanguageName(language))->trigger();
    QCoreApplication::processEvents();  // the windows told of the change
    EXPECT_EQ(TitlesOf(*frm->menuBar(), MenuTitles(language)), MenuTitles(language)) << LanguageCode(language).toStdString();
    EXPECT_EQ(frm->Pond->htx_1->Text, FrogCountText(frm->FrogCount()).toStdString());
    EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, "Vumli", "Vumli").value("Language").toString(),
              LanguageCode(language));
  }
  EXPECT_EQ(frm->Pond->htx_1->Text, "Vumli " + std::to_string(frm->FrogCount()));
  // Every item of the menus renamed: in German none keeps its Hungarian text but the words
  // that stay the same and the languages' own names.
  frm->InfoPanel();  // the boxes made in Hungarian: the switch renames them
  frm->RulesPanel();
  const QStringList hungarian = ItemTexts(*frm->menuBar());
  ItemNamed(*languages, "Deutsch")->trigger();
  QCoreApplication::processEvents();
  const QStringList german = ItemTexts(*frm->menuBar());
  ASSERT_EQ(german.size(), hungarian.size());
  QStringList kept;
  for (qsizetype at = 0; at < german.size(); ++at)
    if (german[at] == hungarian[at] && german[at] != "Info" && german[at] != "Tipp" && !ItemNamed(*languages, german[at])) kept << german[at];
  EXPECT_TRUE(kept.isEmpty()) << "not renamed: " << kept.join(" | ").toStdString();
  ItemNamed(*languages, "Magyar")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(frm->New1->text(), "Új játék");
  ItemNamed(*languages, "Deutsch")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(frm->InfoPanel()->bbt_Close->text(), "Schließen") << "the boxes renamed too";
  EXPECT_EQ(frm->InfoPanel()->url_EMail->text(), "Brauchen auch Sie Software nach Maß,");
  EXPECT_EQ(frm->RulesPanel()->bbt_Close->text(), "Schließen");
  EXPECT_EQ(QString::fromStdString(frm->Pond->stx_GameOver->Text()), "Spiel vorbei");
  auto* filter = frm->OD1()->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->currentText(), "Gespeicherte Vumli-Stellung (*.vmp)");
  ItemNamed(*languages, "Polski")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(filter->currentText(), "Zapisany układ Vumli (*.vmp)") << "a dialog made earlier renamed too";
  languages->actions().front()->trigger();  // "Automatikus"
  QCoreApplication::processEvents();
  EXPECT_EQ(TitlesOf(*frm->menuBar(), MenuTitles(desktop)), MenuTitles(desktop));
  EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, "Vumli", "Vumli").value("Language").toString(), "auto");
  EXPECT_TRUE(languages->actions().front()->isChecked());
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
  EXPECT_EQ(frm->InfoPanel()->bbt_Close->text(), Shown("Bezár", "Close"));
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
