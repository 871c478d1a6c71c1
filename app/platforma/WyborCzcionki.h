#pragma once

// The window font, "MS Sans Serif" at 11 pixels, is a bitmap face that only Windows has; three
// platform quirks decide what stands in for it:
//   - Linux and every other platform without the face: Wine's metric clone (fonts-wine), whose
//     one strike is 11 pixels regular; every other height, bold, and a system without the clone
//     get the system sans.
//   - Scaled screens, everywhere: a strike stays as many device pixels high while the layout
//     around it grows, so the system sans stands in, condensed so that no text outgrows its
//     control.
//   - Qt's windows platform: only a Qt whose GDI font database asks for the strikes as they are
//     gives each at its height; any other files them one strike too big (11 pixels come out at 10
//     points), and there "Microsoft Sans Serif" (Tahoma under Wine) stands in.
// The choice is a function of its inputs alone, so that every branch is tried in one process:
// tests/app/platforma/TestWyboruCzcionki.cpp. The fonts the screen then really gets:
// tests/app/platforma/TestCzcionki.cpp (also on the windows platform under Wine,
// windows_platform_fonts) and the scaled panels in tests/app/forms/TestSkalowania.cpp.

#include <QFont>
#include <QStringList>

// The clone is a bitmap font, and Qt uses only its first strike: 8 points, the 13-pixel cell of
// characters 11 pixels high, regular.
inline constexpr int WysokoscKlonu = 11;

// What the choice depends on, as CzcionkaOkna (CzcionkaOkna.h) gathers it.
struct WarunkiCzcionki {
  int wysokoscPikseli = 11;  // character height
  bool pogrubiona = false;
  bool platformaWindows = false;  // Qt's windows platform, with its GDI font database
  qreal skala = 1.0;              // device pixels per layout pixel
  // Elsewhere than on the windows platform: whether the family "MS Sans Serif" is there, the
  // system's own or the clone loaded from fonts-wine's file.
  bool jestMsSansSerif = false;
  // The stretch, in percent, that makes no character of the system sans wider than the clone's:
  // needed only where ZastepujeKlon says so.
  int zwezenieZastepczej = 100;
  // On the windows platform: whether GDI gives "MS Sans Serif" at this height and weight.
  bool gdiDajeWysokosc = false;
};

// The font asked for. A stretch of 0 leaves the font's own.
struct WybranaCzcionka {
  QStringList rodziny;
  int wysokoscPikseli = 11;
  bool pogrubiona = false;
  bool krojBezszeryfowy = false;  // where none of the families is there, the system sans
  int rozciagniecie = 0;
  bool pelneHintowanie = false;  // whole-pixel advances, as GDI's strikes have
  bool operator==(const WybranaCzcionka&) const = default;
};

// Whether the condensed system sans stands in for the clone, which needs zwezenieZastepczej.
bool ZastepujeKlon(const WarunkiCzcionki& warunki);

WybranaCzcionka WybierzCzcionke(const WarunkiCzcionki& warunki);

// The QFont of that request; it asks the system nothing.
QFont JakoQFont(const WybranaCzcionka& wybrana);
