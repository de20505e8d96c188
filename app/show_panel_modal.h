#pragma once
// Lends a panel of the main window to a modal window made for the occasion: the window is as
// large as the panel, titled Caption, centred on the main window's outer frame, without system
// buttons. Returns when the window has closed; the panel then lies hidden on its own parent
// again at (0, 0). dialogRef refers to the modal window while it exists and to nothing after.
#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

void ShowPanelModal(QWidget* main, QWidget* Panel, const QString& Caption, QPointer<QDialog>& dialogRef);

// Where the modal window's outer top-left goes: centred on the main window's outer frame,
// with halves rounded toward zero.
QPoint PanelDialogPlace(const QRect& mainFrame, const QSize& panel);
