#include "tests/acceptance/driven_window.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "engine/scene_viewer.h"
#include "scene/pond_scene.h"
#include "tests/acceptance/x_input.h"

using namespace vumli_test;

QPoint DrivenWindow::Global(QPoint inView) const { return frm->vwr_1->mapToGlobal(inView); }

void DrivenWindow::ChooseFromMenu(QAction* item) {
  XClick(frm->menuBar()->mapToGlobal(frm->menuBar()->actionGeometry(frm->Mn1->menuAction()).center()));
  ASSERT_TRUE(WaitFor([&] { return frm->Mn1->isVisible(); }, 3000)) << "the menu did not open";
  QTest::qWait(300);  // let the drop-down settle where it is drawn before aiming at an item
  XClick(frm->Mn1->mapToGlobal(frm->Mn1->actionGeometry(item).center()));
}

void DrivenWindow::ChooseFile(QAction* item, QFileDialog* dialog, const QString& file) {
  // Both timers belong to this call, so neither can reach the dialog of a later command.
  QTimer answer, guard;
  answer.setSingleShot(true);
  guard.setSingleShot(true);
  QObject::connect(&answer, &QTimer::timeout, dialog, [dialog, file] {
    if (!WaitFor([dialog] { return dialog->isVisible(); }, 20000)) return;  // slow under the sanitizers
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(file);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides accept() from callers
  });
  QObject::connect(&guard, &QTimer::timeout, dialog, [dialog] {
    if (dialog->isVisible()) dialog->reject();  // never hang the run
  });
  answer.start(300);
  guard.start(30000);
  item->trigger();
  QTest::qWait(100);
}

bool DrivenWindow::InView(QPoint inView) const { return frm->vwr_1->rect().adjusted(2, 2, -2, -2).contains(inView); }

// A frog rocks a little: try a few heights up its body. A point outside the view is never
// clicked: it could be the menu bar.
bool DrivenWindow::SelectFrog(int row, int col) {
  for (float up : {15.0f, 8.0f, 22.0f}) {
    const QPoint at = ViewPointOf(Frog(row, col), up);
    if (!InView(at)) continue;
    XClick(Global(at));
    if (frm->Session().Selected().has_value() && frm->SelectedFrog() == &Frog(row, col)) return true;
  }
  return false;
}
