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

struct Kategoria {
  std::string_view NapisPrzycisku;  // caption of the set's button in the main window
  ZestawPytan (*Zaladuj)();
};

// Set n (1 to 6) is element n - 1.
inline constexpr std::array<Kategoria, LiczbaZestawow> Kategorie{{
    {"BOKS", ZaladujZestaw1},
    {"PIŁKA NOŻNA", ZaladujZestaw2},
    {"SKOKI NARCIARSKIE", ZaladujZestaw3},
    {"LEKKA  ATLETYKA - SKOKI", ZaladujZestaw4},
    {"LEKKA  ATLETYKA - BIEGI", ZaladujZestaw5},
    {"LEKKA  ATLETYKA - RZUTY", ZaladujZestaw6},
}};
