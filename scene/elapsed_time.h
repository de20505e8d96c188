#pragma once
// Date-times as the game keeps them: days as a double (day 0 is 30 December 1899), and the
// elapsed time shown as a time of day in the user's long time format.
#include <QString>

double NowAsDateTime();

// `days` (its fraction of a day) as the locale's long time of day, e.g. "00:05:23" or
// "12:05:23 AM"; uses the C library's locale as set by the application.
QString LongTimeText(double days);
