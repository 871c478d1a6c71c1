/*
 * Keeps the expected quiz content as a constant table, with lookups that count sets and questions
 * from 1. The data nests: FaktyZestawow holds the sets, each set its questions, each question its
 * answers and the number of the right one. A lookup goes down the same path, DobraOdpowiedz
 * through FaktPytaniaNr and that through FaktZestawuNr, so the shift from number to index is made
 * once per level. Everything is constexpr and nothing changes at run time, so the lookups may be
 * called in any order and also in constant expressions.
 */
#pragma once

// The six question sets written out on their own, character for character as they were set: the
// caption of each set's button in the main window, its quiz window's caption prefix, and its ten
// questions, each with its three answers and the number of the correct one. Tests check the
// program's sets, and what its windows show, against these, never against the program's tables.
// Odd on purpose, as set: two blanks after "LEKKA" in the athletics buttons, a blank before the
// point in four prefixes, a blank at the end of set 4's question 2, the acute accent "´" in set
// 3's question 3, no question mark at the end of set 5's question 10.

#include <array>
#include <cstddef>
#include <string_view>

// One question as plain data. The rows of the table fill it by position, so the order of the
// fields is part of the table's format: text, answers, number of the right answer. The views point
// at string literals, which live as long as the program, so copying a question copies no text and
// its views stay valid.
struct FaktPytania {
  // In set 1 the text itself starts with the question's number, "1. " to "10. "; in the other sets
  // it does not, so a number must not be added or stripped across the board. Where a long text is
  // split over two literals, the compiler joins them with nothing between, so the blank has to
  // stand at the end of the first part, as in "1974 ".
  std::string_view tresc;
  // The order matters, because dobra picks an answer by place and not by text. Set 2's question 3
  // and set 4's question 6 offer the same three cities in the same order, yet the first is right
  // in one and the third in the other.
  std::array<std::string_view, 3> odpowiedzi;  // answer k is element k - 1
  // Not an index: the right answer's text is odpowiedzi[dobra - 1]. Set 1's question 8 offers
  // "10", "11" and "8" with dobra 3, so element 2, "8", is right. A row that left this field out
  // would still compile and hold 0, which is outside the range.
  int dobra;                                   // the number of the correct answer, 1 to 3
};

// One set as plain data, filled by position like FaktPytania. The two captions are stored
// separately because neither can be worked out from the other: the athletics buttons have two
// blanks where the window captions have one, and the blank before the point is there in some
// prefixes and missing in those of sets 2 and 5.
struct FaktZestawu {
  // Compare it whole, without trimming or simplifying blanks, or the doubled blank goes unchecked.
  // Under UTF-8 its size() counts bytes, not letters: "PIŁKA NOŻNA" has 11 characters but takes 13
  // bytes, so it needs decoding before it is compared with text held as characters.
  std::string_view przycisk;  // the caption of its button in the main window
  // Ends right after "Pytanie" with no blank, so a blank between the prefix and the question's
  // number is not part of this text.
  std::string_view naglowek;  // its quiz window's caption, before "<n>/10"
  // The size is fixed. An eleventh question would not compile, but a missing one would: the last
  // element would then have empty texts and dobra 0.
  std::array<FaktPytania, 10> pytania;
};

// Set n (1 to 6) is element n - 1, its question n element n - 1 of pytania.
inline constexpr std::array<FaktZestawu, 6> FaktyZestawow{{
    // 1, boxing
    {"BOKS",
     "Boks . Pytanie",
     {{
         {"1. Jak nazywa się miejsce walk bokserskich?", {"ring", "mata", "tatami"}, 1},
         {"2. Który z Polaków zdobył dwa złote medale olimpijskie w boksie?",
          {"Tovalder", "Brenowit", "Salmerat"},
          2},
         {"3. Który z bokserów nie zdobył złotego medalu olimpijskiego?",
          {"Dervillo", "Pomastel", "Kuvernal"},
          3},
         {"4. Który mistrz świata zawodowców zmienił nazwisko na Trevosk?",
          {"Gavrenni", "Wendaruk", "Bellotrin"},
          2},
         {"5. Który z Polaków był pierwszym mistrzem świata amatorów?",
          {"Kolvasek", "Dervillo", "Merdanow"},
          1},
         {"6. Który z Polaków zdobył złoty medal na olimpiadzie w Helsinkach?",
          {"Sulvetra", "Ravelond", "Brenowit"},
          2},
         {"7. Ile razy Kuvernal został mistrzem Europy?", {"3", "4", "2"}, 1},
         {"8. Ile złotych medali zdobyli polscy bokserzy na Igrzyskach Olimpijskich?",
          {"10", "11", "8"},
          3},
         {"9. Który z Polaków walczył o mistrzostwo świata zawodowców wagi ciężkiej?",
          {"Kervidasz", "Fenwirek", "Dumerlak"},
          2},
         {"10. W którym roku odbywały się Mistrzostwa Europy w Warszawie?",
          {"1953", "1963", "1973"},
          1},
     }}},
    // 2, football
    {"PIŁKA NOŻNA",
     "Piłka nożna. Pytanie",
     {{
         {"Ile minut trwa mecz piłki nożnej?", {"90", "45", "60"}, 1},
         {"Które miejsce zajęli Polacy podczas Mistrzostw Świata w Monachium?", {"4", "2", "3"}, 3},
         {"Na której olimpiadzie Polska reprezentacja zdobyła złoty medal?",
          {"Monachium", "Montreal", "Moskwa"},
          1},
         {"Kto prowadził reprezentację Polski w piłce nożnej podczas Mistrzostw Świata w 1974 "
          "roku?",
          {"Lorwesen", "Tembulon", "Warnelik"},
          2},
         {"Który z Polaków grał w Juventusie Turyn?", {"Fastorek", "Gerbonac", "Pulkaris"}, 1},
         {"Kto bronił polskiej bramki na Mistrzostwach Świata w 1974 roku?",
          {"Nabrecik", "Vinsarel", "Querbalt"},
          3},
         {"Która drużyna zajęła pierwsze miejsce na Mistrzostwach Świata w 2002 roku?",
          {"Niemcy", "Brazylia", "Włochy"},
          2},
         {"Dinovar - trzykrotny mistrz świata reprezentował:",
          {"Brazylię", "Urugwaj", "Argentynę"},
          1},
         {"Z jaką drużyną grała Polska w meczu o III miejsce na Mistrzostwach Świata w Hiszpanii?",
          {"Brazylia", "Włochy", "Francja"},
          3},
         {"Od którego roku rozgrywane są Mistrzostwa Europy?", {"1960", "1964", "1968"}, 1},
     }}},
    // 3, ski jumping
    {"SKOKI NARCIARSKIE",
     "Skoki narciarskie . Pytanie",
     {{
         {"Kto zwyciężył w Pucharze Świata w skokach narciarskich w sezonie 2001/2002?",
          {"Kelmutro", "Borzelin", "Ulvrecht"},
          2},
         {"Jakie medale zdobył Borzelin na Igrzyskach Olimpijskich?",
          {"Złoty i srebrny", "Dwa złote", "Srebrny i brązowy"},
          1},
         {"Kto zdobył dwa złote medale na Igrzyskach Olimpijskich´2002 w skokach narciarskich?",
          {"Kelmutro", "Borzelin", "Trelkow"},
          3},
         {"Na której olimpiadzie Zelbarek zdobył złoty medal w skokach narciarskich?",
          {"Insbruck", "Sapporo", "Salt Lake City"},
          2},
         {"Ile maksymalnie punktów może dać sędzia w ocenie skoku narciarskiego?",
          {"10", "15", "20"},
          3},
         {"Który z Polaków zdobył srebrny medal mistrzostw świata w 1938 roku?",
          {"Drovinat", "Borzelin", "Hulewant"},
          1},
         {"Który z Polaków był nieoficjalnym rekordzistą świata w długości skoku narciarskiego?",
          {"Borzelin", "Zelbarek", "Namoltek"},
          3},
         {"Na jakich skoczniach odbywają się konkursy skoków narciarskich na Igrzyskach "
          "Olimpijskich?",
          {"Małej i dużej", "Dużej i średniej", "Średniej i małej"},
          2},
         {"Gdzie w Polsce odbywają się konkursy skoków narciarskich Pucharu Świata?",
          {"Wisła", "Szczyrk", "Zakopane"},
          3},
         {"Od którego roku rozgrywa się konkurs skoków narciarskich na olimpiadzie?",
          {"1928", "1924", "1936"},
          2},
     }}},
    // 4, athletics: jumps
    {"LEKKA  ATLETYKA - SKOKI",
     "Lekka atletyka - skoki . Pytanie",
     {{
         {"Który z Polaków zdobył dwa złote medale olimpijskie w trójskoku?",
          {"Berwinel", "Kortuval", "Tolvirag"},
          2},
         {"Które miejsce w skoku wzwyż zajął Murandel na olimpiadzie w Moskwie? ",
          {"1", "2", "3"},
          2},
         {"Jak nazywał się skoczek w dal, który na olimpiadzie w Meksyku pobił rekord świata?",
          {"Gylstrom", "Sorventh", "Habersot"},
          1},
         {"Który z Polaków zdobył złoty i srebrny medal olimpijski w skoku o tyczce?",
          {"Selduran", "Potrevik", "Garbomil"},
          3},
         {"Który z Polaków był rekordzistą świata w skoku wzwyż?",
          {"Murandel", "Woldenik", "Ruvasten"},
          1},
         {"Na której olimpiadzie Selduran zdobył złoty medal w skoku o tyczce?",
          {"Monachium", "Montreal", "Moskwa"},
          3},
         {"Które skoki wchodzą w skład dziesięcioboju?",
          {"skok w dal i skok wzwyż", "skok w dal, skok wzwyż i skok o tyczce",
           "skok wzwyż i skok o tyczce"},
          2},
         {"Kto jako pierwszy przekroczył granicę 17 metrów w trójskoku?",
          {"Kortuval", "Blomarev", "Berwinel"},
          1},
         {"W jakiej konkurencji Tiskonov był mistrzem olimpijskim i wielokrotnym rekordzistą "
          "świata?",
          {"skok w dal", "skok o tyczce", "skok wzwyż"},
          3},
         {"Kto jako pierwszy uzyskał w skoku o tyczce 6 metrów?",
          {"Potrevik", "Varnotek", "Lombercy"},
          2},
     }}},
    // 5, athletics: runs
    {"LEKKA  ATLETYKA - BIEGI",
     "Lekka atletyka - biegi. Pytanie",
     {{
         {"Na jakim dystansie Gustralek zdobył złoty medal olimpijski?",
          {"5km", "10km", "3km z przeszkodami"},
          3},
         {"Na której olimpiadzie Telvarda zdobyła złoty medal w biegu na 400 metrów?",
          {"Meksyk", "Monachium", "Montreal"},
          3},
         {"Który z Polaków na olimpiadzie w 1932 roku zdobył złoty medal w biegu na 10km?",
          {"Morabent", "Velmorak", "Hadrolev"},
          1},
         {"Jaka jest długość biegu maratońskiego?", {"40,195 km", "42,195 km", "41.195 km"}, 2},
         {"Który biegacz na olimpiadach w Rzymie i Tokio zdobył złote medale w maratonie?",
          {"Olvarbek", "Dastroven", "Tesmorun"},
          3},
         {"Jaki medal zdobył Wirtanel w biegu na 3km z przeszkodami podczas Mistrzostw Świata?",
          {"złoty", "srebrny", "brązowy"},
          1},
         {"Jaki jest najkrótszy dystans w biegu przez płotki biegany przez panów na olimpiadzie?",
          {"100m", "110m", "60m"},
          2},
         {"Kto był pierwszym zwycięzcą olimpijskim w biegu maratońskim?",
          {"Gorvasse", "Ligarnos", "Karvonte"},
          3},
         {"Która Polka zdobyła złoty medal w biegu na 100m podczas olimpiady w Los Angeles?",
          {"Telvarda", "Bremolka", "Poltrina"},
          2},
         {"Który z biegaczy zdobył złote medale na dystansach 5km i 10km podczas Mistrzostw Europy "
          "w 1958 roku",
          {"Gravinet", "Gustralek", "Talbesko"},
          1},
     }}},
    // 6, athletics: throws
    {"LEKKA  ATLETYKA - RZUTY",
     "Lekka atletyka - rzuty . Pytanie",
     {{
         {"Który z Polaków zdobył złoty medal olimpijski w rzucie młotem?",
          {"Kesterin", "Parbunel", "Nedrobal"},
          3},
         {"Na której olimpiadzie Fulgaren zdobył złoty medal olimpijski?",
          {"Montreal", "Tokio", "Monachium"},
          3},
         {"Jak nazywa się polski oszczepnik - srebrny medalista olimpijski i mistrz Europy?",
          {"Tobrezak", "Melkarion", "Quilmanek"},
          2},
         {"Który dyskobol zdobył na olimpiadach 4 złote medale?",
          {"Harventy", "Krindel", "Bervatto"},
          2},
         {"Kto pierwszy dla Polski zdobył złoty medal olimpijski?",
          {"Sedrunia w rzucie dyskiem", "Tolmerka w rzucie dyskiem", "Zuvelka w rzucie oszczepem"},
          1},
         {"Jak ma na imię Derwanka - zdobywczyni złotego medalu olimpijskiego w rzucie młotem?",
          {"Magda", "Beata", "Kamila"},
          3},
         {"Ile waży kula używana przez kobiety w pchnięciu kulą?", {"3kg", "4kg", "5kg"}, 2},
         {"Który z Polaków był rekordzistą świata w rzucie dyskiem?",
          {"Vortenik", "Melkarion", "Kesterin"},
          1},
         {"Który z Polaków zdobył złoty medal w pchnięciu kulą podczas Mistrzostw Świata?",
          {"Fulgaren", "Mandrelo", "Plenvarik"},
          2},
         {"Torvensk był rekordzistą świata:",
          {"w rzucie oszczepem", "w rzucie młotem", "w pchnięciu kulą"},
          3},
     }}},
}};

// Takes the set's number, 1 to 6, not its index. The reference leads into the constant table
// itself, so it stays valid for the whole run and nothing is copied.
constexpr const FaktZestawu& FaktZestawuNr(int zestaw) {
  // Number 5 gives element 4, the runs. For 0 the difference is -1, which the cast turns into the
  // largest std::size_t, so at() rejects it just as it does 7: with std::out_of_range at run time,
  // or with a compile error in a constant expression.
  return FaktyZestawow.at(static_cast<std::size_t>(zestaw - 1));
}

// The set is looked up first, so a wrong zestaw is rejected before nr is looked at. nr runs from 1
// to 10 and is checked by at() in the same way.
constexpr const FaktPytania& FaktPytaniaNr(int zestaw, int nr) {
  // For set 5, question 4, this takes element 4 of the sets and element 3 of its questions, the
  // one on the marathon's length. Its dobra is 2, so the right answer is element 1 of odpowiedzi,
  // "42,195 km".
  return FaktZestawuNr(zestaw).pytania.at(static_cast<std::size_t>(nr - 1));
}

// The correct answer (1, 2 or 3) to question nr (1 to 10) of set zestaw (1 to 6).
constexpr int DobraOdpowiedz(int zestaw, int nr) { return FaktPytaniaNr(zestaw, nr).dobra; }
