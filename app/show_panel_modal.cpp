#include "app/show_panel_modal.h"

#include <QDialog>
#include <QKeyEvent>
#include <memory>

#include "app/scope_exit.h"

namespace {

// The box closes through its own button only; Esc does not dismiss it.
class TPanelDialog : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
      e->accept();
      return;
    }
    QDialog::keyPressEvent(e);
  }
};

}  // namespace

QPoint PanelDialogPlace(const QRect& mainFrame, const QSize& panel) {
  return {mainFrame.left() + (mainFrame.width() - panel.width()) / 2,
          mainFrame.top() + (mainFrame.height() - panel.height()) / 2};
}

void ShowPanelModal(QWidget* main, QWidget* Panel, const QString& Caption, QPointer<QDialog>& dialogRef) {
  auto dialog = std::make_unique<TPanelDialog>(
      main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialogRef = dialog.get();
  dialog->setFont(main->font());

  QWidget* const home = Panel->parentWidget();
  // Runs on every way out, before the window goes: the panel must never die with the borrowed window.
  const TScopeExit giveBack([&] {
    Panel->hide();
    Panel->setParent(home);
    Panel->move(0, 0);
    dialog.reset();
    dialogRef = nullptr;
  });
  Panel->setParent(dialog.get());

  dialog->setFixedSize(Panel->size());
  dialog->setWindowTitle(Caption);
  dialog->move(PanelDialogPlace(main->frameGeometry(), Panel->size()));
  Panel->move(0, 0);
  Panel->show();
  // The keyboard goes to the panel's first control even before the window manager activates the window.
  Panel->setFocus(Qt::TabFocusReason);
  dialog->exec();
}
