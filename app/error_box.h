#pragma once
// The standard error box: what the player sees of an error that no handler caught.
#include <QString>

class QWidget;

// The message as the box shows it: a full stop is added when the last character sorts above ".".
QString ErrorBoxText(const QString& message);

// Modal box titled with the application's title, error icon, one OK button.
void ShowErrorBox(QWidget* parent, const QString& message);
