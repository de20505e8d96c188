#pragma once
// The window's boxes: the about box and the rules box, each a panel lent to a modal dialog while it
// is open, and the layout file dialogs, made the first time Load or Save needs them (building them
// and their folder model took a fifth of start-up).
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

  TInfoPanel* pnl_Info = nullptr;
  QPointer<QDialog> InfoDialog;  // while the about box is open
  TRulesPanel* pnl_Rules = nullptr;
  QPointer<QDialog> RulesDialog;  // while the rules box is open

 private:
  QWidget& window_;
  QPointer<QFileDialog> od1_, sd1_;
};
