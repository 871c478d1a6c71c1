/*
 * Supplies the ten questions on throwing events, each with three answers and the number of the
 * right one, for the last of the quiz sets. Nothing is computed or read from outside: the loader
 * returns literal data, which its quiz window gets by calling the pointer in element 5 of
 * Kategorie.
 */
#include "quiz/ZestawyPytan.h"

// Athletics, throws.
ZestawPytan ZaladujZestaw6() {
  // Right answers are numbered 1 to 3, not from 0: question 7 has 2, so "4kg" is right and "3kg"
  // or "5kg" counts as wrong. The texts hold Polish letters and are decoded as UTF-8 for display,
  // so the source must stay in that encoding.
  return ZestawPytan(
      "Lekka atletyka - rzuty . Pytanie",
      {{
          {"Który z Polaków zdobył złoty medal olimpijski w rzucie młotem?", "Kesterin", "Parbunel",
           "Nedrobal", 3},
          {"Na której olimpiadzie Fulgaren zdobył złoty medal olimpijski?", "Montreal", "Tokio",
           "Monachium", 3},
          {"Jak nazywa się polski oszczepnik - srebrny medalista olimpijski i mistrz Europy?",
           "Tobrezak", "Melkarion", "Quilmanek", 2},
          {"Który dyskobol zdobył na olimpiadach 4 złote medale?", "Harventy", "Krindel",
           "Bervatto", 2},
          {"Kto pierwszy dla Polski zdobył złoty medal olimpijski?", "Sedrunia w rzucie dyskiem",
           "Tolmerka w rzucie dyskiem", "Zuvelka w rzucie oszczepem", 1},
          {"Jak ma na imię Derwanka - zdobywczyni złotego medalu olimpijskiego w rzucie młotem?",
           "Magda", "Beata", "Kamila", 3},
          {"Ile waży kula używana przez kobiety w pchnięciu kulą?", "3kg", "4kg", "5kg", 2},
          {"Który z Polaków był rekordzistą świata w rzucie dyskiem?", "Vortenik", "Melkarion",
           "Kesterin", 1},
          {"Który z Polaków zdobył złoty medal w pchnięciu kulą podczas Mistrzostw Świata?",
           "Fulgaren", "Mandrelo", "Plenvarik", 2},
          {"Torvensk był rekordzistą świata:", "w rzucie oszczepem", "w rzucie młotem",
           "w pchnięciu kulą", 3},
      }});
}
