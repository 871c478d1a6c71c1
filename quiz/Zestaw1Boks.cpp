/*
 * Builds the boxing set afresh on each call and returns it by value, so the caller owns its own
 * copy of the texts.
 */
#include "quiz/ZestawyPytan.h"

// Boxing.
ZestawPytan ZaladujZestaw1() {
  // Each row is the question, three answers and the position of the right one: in row 8 the final
  // 3 selects the third answer, "8". Row order sets the question number; the "1." in the text is
  // only shown.
  return ZestawPytan(
      "Boks . Pytanie",
      {{
          {"1. Jak nazywa się miejsce walk bokserskich?", "ring", "mata", "tatami", 1},
          {"2. Który z Polaków zdobył dwa złote medale olimpijskie w boksie?", "Tovalder",
           "Brenowit", "Salmerat", 2},
          {"3. Który z bokserów nie zdobył złotego medalu olimpijskiego?", "Dervillo", "Pomastel",
           "Kuvernal", 3},
          {"4. Który mistrz świata zawodowców zmienił nazwisko na Trevosk?", "Gavrenni", "Wendaruk",
           "Bellotrin", 2},
          {"5. Który z Polaków był pierwszym mistrzem świata amatorów?", "Kolvasek", "Dervillo",
           "Merdanow", 1},
          {"6. Który z Polaków zdobył złoty medal na olimpiadzie w Helsinkach?", "Sulvetra",
           "Ravelond", "Brenowit", 2},
          {"7. Ile razy Kuvernal został mistrzem Europy?", "3", "4", "2", 1},
          {"8. Ile złotych medali zdobyli polscy bokserzy na Igrzyskach Olimpijskich?", "10", "11",
           "8", 3},
          {"9. Który z Polaków walczył o mistrzostwo świata zawodowców wagi ciężkiej?", "Kervidasz",
           "Fenwirek", "Dumerlak", 2},
          {"10. W którym roku odbywały się Mistrzostwa Europy w Warszawie?", "1953", "1963", "1973",
           1},
      }});
}
