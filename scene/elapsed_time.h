#pragma once
// Date-times as the game keeps them: days as a double (day 0 is 30 December 1899), and the
// time a game has been played, shown as a duration.
#include <QString>

double NowAsDateTime();

// `days` as a duration of minutes and seconds, "05:23", and with the hours before them past an
// hour, "1:02:03" (also past a day: "26:00:00"). The same in every locale; below zero reads "00:00".
QString ElapsedTimeText(double days);
// The same for a time played in whole milliseconds.
QString PlayedTimeText(long long ms);
