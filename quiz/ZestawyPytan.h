#pragma once

#include <array>
#include <string_view>

#include "quiz/Pytanie.h"

// The six fixed question sets, in the order of their quiz windows. Each loader builds its set
// afresh and cannot fail; a quiz window loads its set once and never changes it.

ZestawPytan ZaladujZestaw1();  // boxing
ZestawPytan ZaladujZestaw2();  // football
ZestawPytan ZaladujZestaw3();  // ski jumping
ZestawPytan ZaladujZestaw4();  // athletics: jumps
ZestawPytan ZaladujZestaw5();  // athletics: runs
ZestawPytan ZaladujZestaw6();  // athletics: throws

inline constexpr int LiczbaZestawow = 6;

// Everything that tells the six sets apart besides their questions and caption prefix: the
// caption of the set's button in the main window, its loader, and what differs between their
// quiz windows, in pixels at 96 dpi (the quiz window builds everything else from its own layout).
struct Kategoria {
  std::string_view NapisPrzycisku;
  ZestawPytan (*Zaladuj)();
  int Left, Top;                  // the quiz window frame's top left corner at the first showing
  int PytanieLeft, PytanieWidth;  // its question panel, PanelPytanie
};

// Set n (1 to 6) is element n - 1, and its quiz window test (set 1), test2 … test6.
inline constexpr std::array<Kategoria, LiczbaZestawow> Kategorie{{
    {"BOKS", ZaladujZestaw1, 127, 106, 60, 465},
    {"PIŁKA NOŻNA", ZaladujZestaw2, 126, 105, 60, 465},
    {"SKOKI NARCIARSKIE", ZaladujZestaw3, 127, 105, 60, 465},
    {"LEKKA  ATLETYKA - SKOKI", ZaladujZestaw4, 119, 104, 60, 465},
    {"LEKKA  ATLETYKA - BIEGI", ZaladujZestaw5, 125, 102, 32, 529},
    {"LEKKA  ATLETYKA - RZUTY", ZaladujZestaw6, 108, 102, 60, 465},
}};
