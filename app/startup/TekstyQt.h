#pragma once

#include <QString>
#include <QStringList>

// Qt's own texts (a scroll bar's menu, the names a screen reader gives a control's actions, the
// standard dialogs) in Polish, whatever the system's language: the program speaks only Polish.
// Where Qt's translation is missing those texts stay English and nothing else changes.

// Where Qt's translation is looked for, in turn: Qt's own translations folder, as a Linux
// distribution installs it, then the folder "translations" beside the program, where an install
// for Windows carries it (as windeployqt lays it out).
QStringList FolderyTlumaczenQt();

// Installs Qt's Polish translation from the first of those folders that holds it. Says whether
// it was installed.
bool ZaladujPolskieTekstyQt();

// The same from the one folder given.
bool ZaladujPolskieTekstyQt(const QString& katalog);
