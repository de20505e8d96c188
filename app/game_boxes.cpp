#include "app/game_boxes.h"

#include <QDialog>
#include <QFileDialog>

#include "app/info_panel.h"
#include "app/layout_dialogs.h"
#include "app/rules_panel.h"
#include "app/scope_exit.h"
#include "app/show_panel_modal.h"
#include "engine/cadencer.h"

TGameBoxes::TGameBoxes(QWidget& window, const std::function<void()>& closeInfo)
    : pnl_Info(BuildInfoPanel(&window, closeInfo)), window_(window) {
  pnl_Rules = BuildRulesPanel(&window, [this] {
    if (RulesDialog) RulesDialog->close();
  });
}

void TGameBoxes::ShowBox(engine::TGLCadencer& sceneClock, QWidget* panel, const QString& caption,
                         QPointer<QDialog>& dialog) {
  sceneClock.SetEnabled(false);
  const TScopeExit restart([&sceneClock] { sceneClock.SetEnabled(true); });
  ShowPanelModal(&window_, panel, caption, dialog);
}

QFileDialog* TGameBoxes::LoadDialog(const QString& saveDir) {
  if (!od1_) od1_ = MakeLayoutDialog(&window_, false, saveDir);
  return od1_;
}

QFileDialog* TGameBoxes::SaveDialog(const QString& saveDir) {
  if (!sd1_) sd1_ = MakeLayoutDialog(&window_, true, saveDir);
  return sd1_;
}
