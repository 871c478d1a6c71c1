#pragma once

#include <QFont>

// "MS Sans Serif" at the given pixel height, the font of every window. Where the system lacks the
// family, the metric clone compiled into the program stands in; failing that, the system sans.
QFont CzcionkaOkna(int wysokoscPikseli = 11, bool pogrubiona = false);
