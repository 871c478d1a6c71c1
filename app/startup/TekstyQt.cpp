#include "app/startup/TekstyQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QStringList FolderyTlumaczenQt() {
  return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
}

bool ZaladujPolskieTekstyQt() {
  for (const QString& katalog : FolderyTlumaczenQt()) {
    if (ZaladujPolskieTekstyQt(katalog)) return true;
  }
  return false;
}

bool ZaladujPolskieTekstyQt(const QString& katalog) {
  auto* tlumacz = new QTranslator(QCoreApplication::instance());
  // Qt's own module file as Linux distributions install it, or the one file that windeployqt
  // gathers Qt's texts into.
  const bool jest = tlumacz->load(QStringLiteral("qtbase_pl"), katalog) ||
                    tlumacz->load(QStringLiteral("qt_pl"), katalog);
  if (!jest || !QCoreApplication::installTranslator(tlumacz)) {
    delete tlumacz;
    return false;
  }
  return true;
}
