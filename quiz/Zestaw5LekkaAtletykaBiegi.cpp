/*
 * Supplies the ten questions on running events as one set whose texts and right answers are fixed
 * in the code. Element 4 of Kategorie pairs this loader with its button caption and with a
 * question panel 529 pixels wide, where the other sets have 465.
 */
#include "quiz/ZestawyPytan.h"

// Athletics, runs. Question 10 has no question mark; answer 3 of question 4 has a point.
ZestawPytan ZaladujZestaw5() {
  // The number closing an entry is tied to the order of its answers, so moving an answer means
  // changing the number too: in question 4 the 2 stands for "42,195 km". Question 10 is written as
  // two adjacent literals that the compiler joins, and the blank after "Mistrzostw" is what keeps
  // it apart from "Europy".
  return ZestawPytan(
      "Lekka atletyka - biegi. Pytanie",
      {{
          {"Na jakim dystansie Gustralek zdobył złoty medal olimpijski?", "5km", "10km",
           "3km z przeszkodami", 3},
          {"Na której olimpiadzie Telvarda zdobyła złoty medal w biegu na 400 metrów?", "Meksyk",
           "Monachium", "Montreal", 3},
          {"Który z Polaków na olimpiadzie w 1932 roku zdobył złoty medal w biegu na 10km?",
           "Morabent", "Velmorak", "Hadrolev", 1},
          {"Jaka jest długość biegu maratońskiego?", "40,195 km", "42,195 km", "41.195 km", 2},
          {"Który biegacz na olimpiadach w Rzymie i Tokio zdobył złote medale w maratonie?",
           "Olvarbek", "Dastroven", "Tesmorun", 3},
          {"Jaki medal zdobył Wirtanel w biegu na 3km z przeszkodami podczas Mistrzostw Świata?",
           "złoty", "srebrny", "brązowy", 1},
          {"Jaki jest najkrótszy dystans w biegu przez płotki biegany przez panów na olimpiadzie?",
           "100m", "110m", "60m", 2},
          {"Kto był pierwszym zwycięzcą olimpijskim w biegu maratońskim?", "Gorvasse", "Ligarnos",
           "Karvonte", 3},
          {"Która Polka zdobyła złoty medal w biegu na 100m podczas olimpiady w Los Angeles?",
           "Telvarda", "Bremolka", "Poltrina", 2},
          {"Który z biegaczy zdobył złote medale na dystansach 5km i 10km podczas Mistrzostw "
           "Europy w 1958 roku",
           "Gravinet", "Gustralek", "Talbesko", 1},
      }});
}
