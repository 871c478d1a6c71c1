#include "app/forms/Czcionka.h"

#include <QFile>
#include <QFontDatabase>

namespace {

// The clone is registered on first use, not at start-up: no window is built before it is needed.
bool ZarejestrujKlon() {
  if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) return true;
  const QString zasob = QStringLiteral(":/fonts/ms_sans_serif.ttf");
  return QFile::exists(zasob) && QFontDatabase::addApplicationFont(zasob) >= 0;
}

}  // namespace

QFont CzcionkaOkna(int wysokoscPikseli, bool pogrubiona) {
  static const bool jestMsSansSerif = ZarejestrujKlon();
  QFont czcionka;
  if (jestMsSansSerif) {
    czcionka.setFamily(QStringLiteral("MS Sans Serif"));
  } else {
    czcionka.setStyleHint(QFont::SansSerif);
    czcionka.setFamily(QStringLiteral("Sans Serif"));
  }
  czcionka.setPixelSize(wysokoscPikseli);
  czcionka.setBold(pogrubiona);
  return czcionka;
}
