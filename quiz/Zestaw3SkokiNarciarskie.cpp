/*
 * Builds the ski jumping set, returned by value like a plain record; no text in it is parsed or
 * compared, since answers are judged by number alone.
 */
#include "quiz/ZestawyPytan.h"

// Ski jumping. Question 3 holds the acute accent U+00B4 before "2002"; "Insbruck" has one n.
ZestawPytan ZaladujZestaw3() {
  // Keep exactly ten rows. An eleventh would not compile, but a missing one would: the last
  // question would then be empty with Dobra 0, which none of the answers 1 to 3 can match, so no
  // attempt could be perfect. The spelling of an answer has no effect on the score.
  return ZestawPytan(
      "Skoki narciarskie . Pytanie",
      {{
          {"Kto zwyciężył w Pucharze Świata w skokach narciarskich w sezonie 2001/2002?",
           "Kelmutro", "Borzelin", "Ulvrecht", 2},
          {"Jakie medale zdobył Borzelin na Igrzyskach Olimpijskich?", "Złoty i srebrny",
           "Dwa złote", "Srebrny i brązowy", 1},
          {"Kto zdobył dwa złote medale na Igrzyskach Olimpijskich´2002 w skokach narciarskich?",
           "Kelmutro", "Borzelin", "Trelkow", 3},
          {"Na której olimpiadzie Zelbarek zdobył złoty medal w skokach narciarskich?", "Insbruck",
           "Sapporo", "Salt Lake City", 2},
          {"Ile maksymalnie punktów może dać sędzia w ocenie skoku narciarskiego?", "10", "15",
           "20", 3},
          {"Który z Polaków zdobył srebrny medal mistrzostw świata w 1938 roku?", "Drovinat",
           "Borzelin", "Hulewant", 1},
          {"Który z Polaków był nieoficjalnym rekordzistą świata w długości skoku narciarskiego?",
           "Borzelin", "Zelbarek", "Namoltek", 3},
          {"Na jakich skoczniach odbywają się konkursy skoków narciarskich na Igrzyskach "
           "Olimpijskich?",
           "Małej i dużej", "Dużej i średniej", "Średniej i małej", 2},
          {"Gdzie w Polsce odbywają się konkursy skoków narciarskich Pucharu Świata?", "Wisła",
           "Szczyrk", "Zakopane", 3},
          {"Od którego roku rozgrywa się konkurs skoków narciarskich na olimpiadzie?", "1928",
           "1924", "1936", 2},
      }});
}
