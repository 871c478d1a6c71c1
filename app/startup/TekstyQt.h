#pragma once

#include <QLibraryInfo>
#include <QString>

// Qt's own texts (a scroll bar's menu, the names a screen reader gives a control's actions, the
// standard dialogs) in Polish, whatever the system's language: the program speaks only Polish.
// Qt's translation is looked for in the folder given, Qt's own by default; where it is missing
// those texts stay English and nothing else changes. Says whether it was installed.
bool ZaladujPolskieTekstyQt(
    const QString& katalog = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
