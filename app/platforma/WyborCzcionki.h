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
//     points), and there "Microsoft Sans Serif" (Tahoma under Wine) stands in. Under a Western
//     code page the strikes have no Polish letter but ó, and Qt would take the others from the
//     first face of its alphabetical list that has them (C059, a serif, under Wine), grey and out
//     of line: the stand-in is named as the fallback, and drawn without antialiasing, crisp as the
//     strikes. GDI's hinting breaks the stand-in's letters under Wine ("LEKKA" came out "_E<<A"
//     at 150 %, a bold "0" as "Ɔ"), and at 96 dpi GDI's default is that full hinting: where the
//     stand-in writes a whole text, as the bold counters under a Polish code page (1250), whose
//     strikes under Wine have no 16-pixel bold one, it asks for vertical hinting, which Qt draws
//     through DirectWrite, smooth. A scaled screen draws through DirectWrite anyway.
// The choice is a function of its inputs alone, so that every branch is tried in one process:
// tests/app/platforma/TestWyboruCzcionki.cpp. The fonts the screen then really gets:
// tests/app/platforma/TestCzcionki.cpp (also on the windows platform under Wine under both code
// pages, windows_platform_fonts_*), the scaled panels in tests/app/forms/TestSkalowania.cpp, and
// the windows' texts seen from outside under Wine (tests/windows/barwy-tekstu, skala-150).

#include <QFont>
#include <QStringList>

// The clone is a bitmap font, and Qt uses only its first strike: 8 points, the 13-pixel cell of
// characters 11 pixels high, regular.
inline constexpr int WysokoscKlonu = 11;

// The characters of the windows' texts: Polish letters, digits and the punctuation they use.
inline constexpr char16_t ZnakiTekstow[] =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ .,:;?!-()/\"´'";

// What the choice depends on, as CzcionkaOkna (CzcionkaOkna.h) gathers it.
struct WarunkiCzcionki {
  int wysokoscPikseli = 11;  // character height
  bool pogrubiona = false;
  bool platformaWindows = false;  // Qt's windows platform, with its GDI font database
  qreal skala = 1.0;              // device pixels per layout pixel
  // Elsewhere than on the windows platform: whether the family "MS Sans Serif" is there and draws
  // (UszkodzonyKlon.h), the system's own or the clone loaded from fonts-wine's file.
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
  bool bezWygladzania = false;     // no antialiasing: black pixels only, as a strike draws
  bool hintowaniePionowe = false;  // hinted vertically only
  bool operator==(const WybranaCzcionka&) const = default;
};

// Whether the condensed system sans stands in for the clone, which needs zwezenieZastepczej.
bool ZastepujeKlon(const WarunkiCzcionki& warunki);

WybranaCzcionka WybierzCzcionke(const WarunkiCzcionki& warunki);

// The QFont of that request; it asks the system nothing.
QFont JakoQFont(const WybranaCzcionka& wybrana);
