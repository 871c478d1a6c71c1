#include "app/startup/TekstyQt.h"

#include <QCoreApplication>
#include <QTranslator>

bool ZaladujPolskieTekstyQt(const QString& katalog) {
  auto* tlumacz = new QTranslator(QCoreApplication::instance());
  if (!tlumacz->load(QStringLiteral("qtbase_pl"), katalog) ||
      !QCoreApplication::installTranslator(tlumacz)) {
    delete tlumacz;
    return false;
  }
  return true;
}
