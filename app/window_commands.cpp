#include "app/window_commands.h"

#include <QAction>
#include <QMenuBar>

#include "app/info_panel.h"
#include "app/rules_panel.h"
#include "app/tfrm_1.h"
#include "scene/pond_scene.h"
#include "scene/view_control.h"

std::map<int, std::function<void()>> MenuCommands(Tfrm_1& w, QAction* sender) {
  return {
      {tagLoad, [&w] { w.LoadLayoutFile(); }},
      {tagSave, [&w] { w.SaveLayoutFile(); }},
      {tagNew, [&w] { w.NewGame(); }},
      {tagExit, [&w] { w.close(); }},
      {tagResume, [&w] { w.ResumeKeptGame(); }},
      {tagUndo, [&w] { w.Undo(); }},
      {tagRedo, [&w] { w.Redo(); }},
      {tagHint, [&w] { w.Hint(); }},
      {tagInfo, [&w] { w.ShowBox(*w.cad_1, w.InfoPanel(), w.VersionCaption, w.InfoDialog); }},
      {tagRules, [&w] {
         ShowRulesOfBoard(*w.RulesPanel(), w.Game().Origin());
         w.ShowBox(*w.cad_1, w.RulesPanel(), Tfrm_1::tr("Játékszabály"), w.RulesDialog);
       }},
      {tagBoard, [&w, sender] { w.StartBoard(sender->property(BoardIndexProperty).toULongLong()); }},
      {tagRestart, [&w] { w.RestartBoard(); }},
      {tagDailyPuzzle, [&w] { w.StartDailyPuzzle(); }},
      {tagRandomPuzzle, [&w] { w.OrderRandomPuzzle(); }},
      {tagResetCamera, [&w] { ResetCamera(*w.Pond); }},
      {tagResults, [&w] { w.ShowResults(); }},
  };
}

std::map<TGameCommand, std::function<void()>> KeyActions(Tfrm_1& w) {
  using C = TGameCommand;
  return {{C::Close, [&w] { w.close(); }},
          {C::ZoomIn, [&w] { ZoomCameraIn(*w.Pond->cam_1); }},
          {C::ZoomOut, [&w] { ZoomCameraOut(*w.Pond->cam_1); }},
          {C::FullScreen, [&w] { w.ToggleFullScreen(); }},
          {C::CursorLeft, [&w] { w.MoveCursor(TCursorStep::Left); }},
          {C::CursorRight, [&w] { w.MoveCursor(TCursorStep::Right); }},
          {C::CursorUp, [&w] { w.MoveCursor(TCursorStep::Up); }},
          {C::CursorDown, [&w] { w.MoveCursor(TCursorStep::Down); }},
          {C::PressCursorCell, [&w] { w.PressCursorCell(); }},
          {C::Deselect, [&w] { w.DropSelection(); }},
          {C::ToggleSound, [&w] { w.Sound1->toggle(); }}};
}

void RetranslateMenusAndBoxes(Tfrm_1& w) {
  RetranslateGameMenu(w, *w.menuBar());
  if (TInfoPanel* info = w.BuiltInfoPanel()) RetranslateInfoPanel(*info);
  if (TRulesPanel* rules = w.BuiltRulesPanel()) RetranslateRulesPanel(*rules);
}
