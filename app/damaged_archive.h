#pragma once
// The program's one message of its own: the data archive cannot be read, so it stops.
#include <QString>

// The three lines, joined each time by a line feed and a carriage return.
QString DamagedArchiveText();

// Plain box (no icon, one OK, titled with the application's title, centred on the screen).
void ShowDamagedArchiveMessage();
