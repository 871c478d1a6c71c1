#include "app/platforma/CzcionkaOkna.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <algorithm>

#include "app/platforma/UszkodzonyKlon.h"
#include "app/platforma/WyborCzcionki.h"

namespace {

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
// not compiled in (the browser's program alone has it compiled in, at the same path); without it
// the windows write in the system sans. Once loaded, its family is among the installed ones. A face that draws nothing (UszkodzonyKlon.h) counts as none: why is
// said once, and it is not tried again. What was found of a face is kept, since none changes
// while the program runs.
bool JestMsSansSerif() {
  static bool obecnaRysuje = false;  // the face now installed has been checked, and it draws
  static QStringList odrzucone;      // faces that draw nothing: files, or the system's own
  const QString systemowa = QStringLiteral("the system's own");
  // The installed families as they are: hasFamily would first pass the name through fontconfig's
  // substitution rules, which at start-up costs more than reading the whole list.
  if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive)) {
    if (obecnaRysuje) return true;
    if (odrzucone.contains(systemowa)) return false;
    QFont czcionka(QStringLiteral("MS Sans Serif"));
    czcionka.setPixelSize(WysokoscKlonu);
    const QString bez = ZnakiBezAtramentu(czcionka);
    obecnaRysuje = bez.isEmpty();
    if (obecnaRysuje) return true;
    odrzucone << systemowa;
    qWarning(
        "Trofeusz: the system's \"MS Sans Serif\" draws no ink at %d pixels for %d of the "
        "windows' characters; the windows write in the system sans.",
        WysokoscKlonu, int(bez.size()));
    return false;
  }
  for (const char* plik : {"/usr/share/wine/fonts/ms_sans_serif.ttf",
                           "/usr/share/fonts/truetype/wine/ms_sans_serif.ttf"}) {
    const QString sciezka = QString::fromLatin1(plik);
    if (!QFile::exists(sciezka) || odrzucone.contains(sciezka)) continue;
#ifdef Q_OS_WASM
    const ZaladowanyKlon klon = ZaladujKlon(sciezka, /*sprawdzAtrament=*/false);  // compiled in
#else
    const ZaladowanyKlon klon = ZaladujKlon(sciezka);
#endif
    obecnaRysuje = klon.id >= 0;
    if (obecnaRysuje) return true;
    odrzucone << sciezka;
    qWarning("Trofeusz: %s; the windows write in the system sans.", qPrintable(klon.powod));
  }
  return false;
}

// Whether Qt's GDI font database gives "MS Sans Serif" at this height and weight.
bool GdiDajeWysokosc(int wysokoscPikseli, bool pogrubiona) {
  QFont czcionka(QStringLiteral("MS Sans Serif"));
  czcionka.setPixelSize(wysokoscPikseli);
  czcionka.setBold(pogrubiona);
  return QFontInfo(czcionka).pixelSize() == wysokoscPikseli;
}

}  // namespace

QFont CzcionkaOkna(int wysokoscPikseli, bool pogrubiona) {
  WarunkiCzcionki warunki;
  warunki.wysokoscPikseli = wysokoscPikseli;
  warunki.pogrubiona = pogrubiona;
  if (qGuiApp) {
    warunki.skala = qGuiApp->devicePixelRatio();
    warunki.platformaWindows = qGuiApp->platformName() == QLatin1String("windows");
  }
  if (warunki.platformaWindows) {
    // A scaled screen takes the TrueType face whatever GDI gives.
    warunki.gdiDajeWysokosc = warunki.skala == 1.0 && GdiDajeWysokosc(wysokoscPikseli, pogrubiona);
  } else {
    warunki.jestMsSansSerif = JestMsSansSerif();
    if (ZastepujeKlon(warunki)) warunki.zwezenieZastepczej = ZwezenieZastepczej();
  }
  return JakoQFont(WybierzCzcionke(warunki));
}
