#pragma once

#include <QFont>

// A window font of the given character height in pixels. The font of every window, 11 pixels
// regular, is "MS Sans Serif": the system's own where it has one, else Wine's metric clone loaded
// from fonts-wine's file at run time, failing both the system sans. Other heights and bold come
// from the system sans, which the clone cannot provide. On Qt's windows platform every height
// is the system's "MS Sans Serif" where Qt gives its strike at that height, else the TrueType
// "Microsoft Sans Serif". WyborCzcionki.h says why and makes the choice; this asks the system
// what the choice depends on, afresh at each call.
QFont CzcionkaOkna(int wysokoscPikseli = 11, bool pogrubiona = false);
