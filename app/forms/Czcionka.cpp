#include "app/forms/Czcionka.h"

#include <QFile>
#include <QFontDatabase>

namespace {

// The clone is a bitmap font, and Qt uses only its first strike: 8 points, the 13-pixel cell of
// characters 11 pixels high, regular. Every other height or weight comes from the system sans.
constexpr int WysokoscKlonu = 11;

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
  if (jestMsSansSerif && wysokoscPikseli == WysokoscKlonu && !pogrubiona) {
    czcionka.setFamily(QStringLiteral("MS Sans Serif"));
  } else {
    czcionka.setStyleHint(QFont::SansSerif);
    czcionka.setFamily(QStringLiteral("Sans Serif"));
  }
  czcionka.setPixelSize(wysokoscPikseli);
  czcionka.setBold(pogrubiona);
  return czcionka;
}
