/*
 * Stores the program's identity in Qt's application-wide properties; Aplikacja's constructor calls
 * it before any window is created.
 */
#include "app/startup/Tozsamosc.h"

#include <QApplication>

#include "app/pictures/IkonaProgramu.h"

void UstawTozsamosc() {
  QApplication::setApplicationVersion(QStringLiteral(TROFEUSZ_WERSJA));
  QApplication::setOrganizationDomain(QStringLiteral("trofeusz.pl"));
  QApplication::setDesktopFileName(QStringLiteral(TROFEUSZ_ID));
  QApplication::setWindowIcon(IkonaProgramu());
}
