#pragma once
// The main window driven as a player drives it: real X pointer input (XTest) at positions
// projected through the window's own camera, and the menu opened by clicks.
#include <QPoint>
#include <QString>

#include "tests/play/play_fixture.h"

class QAction;
class QFileDialog;

class DrivenWindow : public PlayWindow {
 protected:
  QPoint Global(QPoint inView) const;
  bool InView(QPoint inView) const;
  // Opens "Főmenü" with a click and clicks `item` in it.
  void ChooseFromMenu(QAction* item);
  // Runs a file command and gives its dialog the file name through the dialog's name field: real
  // X keys raced the name field's completer, and clicks on lower menu items were not reliable
  // enough here to carry a long run.
  void ChooseFile(QAction* item, QFileDialog* dialog, const QString& file);
  // Presses a frog with the real pointer until it is selected; false when it would not be (or
  // it is out of sight).
  bool SelectFrog(int row, int col);
};
