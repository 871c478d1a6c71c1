/*
 * Supplies the ten questions on jumping events as one fixed set, with each question's text, three
 * answers and the number of the right one. The quiz window reaches the loader through the pointer
 * in element 3 of Kategorie, and questions are then fetched by number, so their order here is the
 * order of their numbers.
 */
#include "quiz/ZestawyPytan.h"

// Athletics, jumps. Question 2 ends in a blank.
ZestawPytan ZaladujZestaw4() {
  // The first string is the start of a caption that the question number follows directly, as in
  // "Pytanie1/10", so it ends without a blank. The last number in each entry counts answers from
  // 1: in question 7 the 2 picks "skok w dal, skok wzwyż i skok o tyczce".
  return ZestawPytan(
      "Lekka atletyka - skoki . Pytanie",
      {{
          {"Który z Polaków zdobył dwa złote medale olimpijskie w trójskoku?", "Berwinel",
           "Kortuval", "Tolvirag", 2},
          {"Które miejsce w skoku wzwyż zajął Murandel na olimpiadzie w Moskwie? ", "1", "2", "3",
           2},
          {"Jak nazywał się skoczek w dal, który na olimpiadzie w Meksyku pobił rekord świata?",
           "Gylstrom", "Sorventh", "Habersot", 1},
          {"Który z Polaków zdobył złoty i srebrny medal olimpijski w skoku o tyczce?", "Selduran",
           "Potrevik", "Garbomil", 3},
          {"Który z Polaków był rekordzistą świata w skoku wzwyż?", "Murandel", "Woldenik",
           "Ruvasten", 1},
          {"Na której olimpiadzie Selduran zdobył złoty medal w skoku o tyczce?", "Monachium",
           "Montreal", "Moskwa", 3},
          {"Które skoki wchodzą w skład dziesięcioboju?", "skok w dal i skok wzwyż",
           "skok w dal, skok wzwyż i skok o tyczce", "skok wzwyż i skok o tyczce", 2},
          {"Kto jako pierwszy przekroczył granicę 17 metrów w trójskoku?", "Kortuval", "Blomarev",
           "Berwinel", 1},
          {"W jakiej konkurencji Tiskonov był mistrzem olimpijskim i wielokrotnym rekordzistą "
           "świata?",
           "skok w dal", "skok o tyczce", "skok wzwyż", 3},
          {"Kto jako pierwszy uzyskał w skoku o tyczce 6 metrów?", "Potrevik", "Varnotek",
           "Lombercy", 2},
      }});
}
