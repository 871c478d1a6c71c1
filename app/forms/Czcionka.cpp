#include "app/forms/Czcionka.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <algorithm>

namespace {

// The clone is a bitmap font, and Qt uses only its first strike: 8 points, the 13-pixel cell of
// characters 11 pixels high, regular. Every other height or weight comes from the system sans, and
// so does everything on a scaled screen, where that strike would stay 11 device pixels high while
// the layout around it grows.
constexpr int WysokoscKlonu = 11;

// The characters of the windows' texts: Polish letters, digits and the punctuation they use.
constexpr char16_t ZnakiTekstow[] =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ .,:;?!-()/\"´'";

qreal Szerokosc(const QRawFont& czcionka, QChar znak) {
  const QList<QPointF> przesuniecia =
      czcionka.advancesForGlyphIndexes(czcionka.glyphIndexesForString(QString(znak)));
  return przesuniecia.isEmpty() ? 0 : przesuniecia.first().x();
}

// The stretch, in percent, that makes no character of the system sans wider than the clone's:
// standing in for the clone on a scaled screen, it lets no line grow past what the layout gave
// it, so a text cut at 96 dpi is cut there and nothing else is. The clone's narrowest characters,
// rounded to one to four whole pixels, would condense everything far more than any text needs:
// the characters of five pixels and more set the measure.
int ZwezenieZastepczej() {
  QFont klon(QStringLiteral("MS Sans Serif"));
  klon.setPixelSize(WysokoscKlonu);
  QFont zastepcza(QStringLiteral("Sans Serif"));
  zastepcza.setStyleHint(QFont::SansSerif);
  zastepcza.setPixelSize(WysokoscKlonu);
  const QRawFont k = QRawFont::fromFont(klon), z = QRawFont::fromFont(zastepcza);
  qreal najwiekszy = 1;
  for (QChar znak : QStringView(ZnakiTekstow)) {
    const qreal wk = Szerokosc(k, znak);
    if (wk >= 5) najwiekszy = std::max(najwiekszy, Szerokosc(z, znak) / wk);
  }
  return int(100 / najwiekszy);
}

// The clone is loaded on first use, not at start-up: no window is built before it is needed. It is
// Wine's (LGPL-2.1+), from the file that Debian's fonts-wine installs (the package depends on it),
// not compiled in; without it the windows write in the system sans.
bool ZarejestrujKlon() {
  // The installed families as they are: hasFamily would first pass the name through fontconfig's
  // substitution rules, which at start-up costs more than reading the whole list.
  if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive)) {
    return true;
  }
  for (const char* plik : {"/usr/share/wine/fonts/ms_sans_serif.ttf",
                           "/usr/share/fonts/truetype/wine/ms_sans_serif.ttf"}) {
    const QString sciezka = QString::fromLatin1(plik);
    if (QFile::exists(sciezka) && QFontDatabase::addApplicationFont(sciezka) >= 0) return true;
  }
  return false;
}

#ifdef Q_OS_WIN
// Windows has every strike of the bitmap "MS Sans Serif", and a Qt whose GDI font database asks
// for them as they are (the Windows build's own) gives each at its height. Any other Qt files
// them under their cell heights and asks GDI for those as character heights, one strike too big:
// 11 pixels come out at 10 points. There, and on a scaled screen, where a strike stays the same
// device pixels while the layout grows, the windows write in "Microsoft Sans Serif", the TrueType
// successor of "MS Sans Serif" on every Windows since 2000; Tahoma, the other dialog face, stands
// in where it is missing (Wine).
QFont CzcionkaGdi(int wysokoscPikseli, bool pogrubiona) {
  QFont czcionka(QStringLiteral("MS Sans Serif"));
  czcionka.setPixelSize(wysokoscPikseli);
  czcionka.setBold(pogrubiona);
  if (qGuiApp->devicePixelRatio() == 1.0 && QFontInfo(czcionka).pixelSize() == wysokoscPikseli) {
    return czcionka;
  }
  czcionka.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")});
  czcionka.setStyleHint(QFont::SansSerif);
  // GDI's hinting: whole-pixel advances, as the strikes have.
  czcionka.setHintingPreference(QFont::PreferFullHinting);
  return czcionka;
}
#endif

}  // namespace

QFont CzcionkaOkna(int wysokoscPikseli, bool pogrubiona) {
#ifdef Q_OS_WIN
  if (qGuiApp && qGuiApp->platformName() == QLatin1String("windows")) {
    return CzcionkaGdi(wysokoscPikseli, pogrubiona);
  }
#endif
  static const bool jestMsSansSerif = ZarejestrujKlon();
  QFont czcionka;
  const bool bezSkali = !qGuiApp || qGuiApp->devicePixelRatio() == 1.0;
  const bool miejsceKlonu = jestMsSansSerif && wysokoscPikseli == WysokoscKlonu && !pogrubiona;
  if (miejsceKlonu && bezSkali) {
    czcionka.setFamily(QStringLiteral("MS Sans Serif"));
  } else {
    czcionka.setStyleHint(QFont::SansSerif);
    czcionka.setFamily(QStringLiteral("Sans Serif"));
  }
  czcionka.setPixelSize(wysokoscPikseli);
  czcionka.setBold(pogrubiona);
  // Every other font says its stretch too, so that none inherits the stand-in's from its window.
  if (!bezSkali) {
    if (miejsceKlonu) {
      static const int zwezenie = ZwezenieZastepczej();
      czcionka.setStretch(zwezenie);
    } else {
      czcionka.setStretch(QFont::Unstretched);
    }
  }
  return czcionka;
}
