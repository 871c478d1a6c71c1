#include "app/platforma/WyborCzcionki.h"

namespace {

bool MiejsceKlonu(const WarunkiCzcionki& w) {
  return w.jestMsSansSerif && w.wysokoscPikseli == WysokoscKlonu && !w.pogrubiona;
}

// Windows has every strike of the bitmap "MS Sans Serif". Where Qt does not give the one asked
// for, and on a scaled screen, the windows write in "Microsoft Sans Serif", the TrueType successor
// of "MS Sans Serif" on every Windows since 2000; Tahoma, the other dialog face, stands in where it
// is missing (Wine).
WybranaCzcionka CzcionkaGdi(const WarunkiCzcionki& w) {
  WybranaCzcionka c{{QStringLiteral("MS Sans Serif")}, w.wysokoscPikseli, w.pogrubiona};
  if (w.skala == 1.0 && w.gdiDajeWysokosc) return c;
  c.rodziny = {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")};
  c.krojBezszeryfowy = true;
  c.pelneHintowanie = true;
  return c;
}

}  // namespace

bool ZastepujeKlon(const WarunkiCzcionki& warunki) {
  return !warunki.platformaWindows && warunki.skala != 1.0 && MiejsceKlonu(warunki);
}

WybranaCzcionka WybierzCzcionke(const WarunkiCzcionki& w) {
  if (w.platformaWindows) return CzcionkaGdi(w);
  WybranaCzcionka c{{}, w.wysokoscPikseli, w.pogrubiona};
  const bool bezSkali = w.skala == 1.0;
  if (MiejsceKlonu(w) && bezSkali) {
    c.rodziny = {QStringLiteral("MS Sans Serif")};
  } else {
    c.rodziny = {QStringLiteral("Sans Serif")};
    c.krojBezszeryfowy = true;
  }
  // On a scaled screen every other font says its stretch too, so that none inherits the
  // stand-in's from its window.
  if (!bezSkali) c.rozciagniecie = ZastepujeKlon(w) ? w.zwezenieZastepczej : QFont::Unstretched;
  return c;
}

QFont JakoQFont(const WybranaCzcionka& wybrana) {
  QFont czcionka;
  if (wybrana.krojBezszeryfowy) czcionka.setStyleHint(QFont::SansSerif);
  czcionka.setFamilies(wybrana.rodziny);
  czcionka.setPixelSize(wybrana.wysokoscPikseli);
  czcionka.setBold(wybrana.pogrubiona);
  if (wybrana.rozciagniecie != 0) czcionka.setStretch(wybrana.rozciagniecie);
  if (wybrana.pelneHintowanie) czcionka.setHintingPreference(QFont::PreferFullHinting);
  return czcionka;
}
