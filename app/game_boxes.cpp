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
    : window_(window), closeInfo_(closeInfo) {}

TInfoPanel* TGameBoxes::InfoPanel() {
  if (!pnl_Info) pnl_Info = BuildInfoPanel(&window_, closeInfo_);
  return pnl_Info;
}

TRulesPanel* TGameBoxes::RulesPanel() {
  if (!pnl_Rules) pnl_Rules = BuildRulesPanel(&window_, [this] {
    if (RulesDialog) RulesDialog->close();
  });
  return pnl_Rules;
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
