#pragma once
// The window's boxes: the about box and the rules box, each a panel lent to a modal dialog while it
// is open, and the layout file dialogs. Each is made the first time it is wanted: building the
// file dialogs and their folder model took a fifth of start-up, the two panels a tenth.
#include <QPointer>
#include <QString>
#include <functional>

class QDialog;
class QFileDialog;
class QWidget;
class TInfoPanel;
class TRulesPanel;
namespace engine {
class TGLCadencer;
}
class TGameBoxes {
 public:
  // The about box's close button calls `closeInfo`; the rules box's closes its dialog.
  TGameBoxes(QWidget& window, const std::function<void()>& closeInfo);

  // The scene stands still while a box is open and goes on from the same point after.
  void ShowBox(engine::TGLCadencer& sceneClock, QWidget* panel, const QString& caption, QPointer<QDialog>& dialog);
  // Both dialogs start in `saveDir`, the save folder of the program.
  QFileDialog* LoadDialog(const QString& saveDir);
  QFileDialog* SaveDialog(const QString& saveDir);

  // The panels, built (hidden, on the window) when first asked for.
  TInfoPanel* InfoPanel();
  TRulesPanel* RulesPanel();
  // The panels built so far; nullptr for one not yet asked for.
  TInfoPanel* BuiltInfoPanel() const { return pnl_Info; }
  TRulesPanel* BuiltRulesPanel() const { return pnl_Rules; }

  QPointer<QDialog> InfoDialog;  // while the about box is open
  QPointer<QDialog> RulesDialog;  // while the rules box is open

 private:
  QWidget& window_;
  std::function<void()> closeInfo_;
  TInfoPanel* pnl_Info = nullptr;    // owned by the window
  TRulesPanel* pnl_Rules = nullptr;  // owned by the window
  QPointer<QFileDialog> od1_, sd1_;
};
