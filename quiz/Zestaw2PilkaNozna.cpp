/*
 * Builds the football set as a new object holding the caption prefix and ten rows, which StanTestu
 * then reads by question number and judges by answer position.
 */
#include "quiz/ZestawyPytan.h"

// Football.
ZestawPytan ZaladujZestaw2() {
  // Swapping answers means changing the last number too: row 2 ends in 3 because "3" stands third.
  // The split literal in row 4 joins into one string, so the space after 1974 must stay.
  return ZestawPytan(
      "Piłka nożna. Pytanie",
      {{
          {"Ile minut trwa mecz piłki nożnej?", "90", "45", "60", 1},
          {"Które miejsce zajęli Polacy podczas Mistrzostw Świata w Monachium?", "4", "2", "3", 3},
          {"Na której olimpiadzie Polska reprezentacja zdobyła złoty medal?", "Monachium",
           "Montreal", "Moskwa", 1},
          {"Kto prowadził reprezentację Polski w piłce nożnej podczas Mistrzostw Świata w 1974 "
           "roku?",
           "Lorwesen", "Tembulon", "Warnelik", 2},
          {"Który z Polaków grał w Juventusie Turyn?", "Fastorek", "Gerbonac", "Pulkaris", 1},
          {"Kto bronił polskiej bramki na Mistrzostwach Świata w 1974 roku?", "Nabrecik",
           "Vinsarel", "Querbalt", 3},
          {"Która drużyna zajęła pierwsze miejsce na Mistrzostwach Świata w 2002 roku?", "Niemcy",
           "Brazylia", "Włochy", 2},
          {"Dinovar - trzykrotny mistrz świata reprezentował:", "Brazylię", "Urugwaj", "Argentynę",
           1},
          {"Z jaką drużyną grała Polska w meczu o III miejsce na Mistrzostwach Świata w Hiszpanii?",
           "Brazylia", "Włochy", "Francja", 3},
          {"Od którego roku rozgrywane są Mistrzostwa Europy?", "1960", "1964", "1968", 1},
      }});
}
