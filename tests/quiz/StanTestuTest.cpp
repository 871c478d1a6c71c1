#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "WidokNagrywajacy.h"
#include "quiz/StanTestu.h"
#include "quiz/ZestawyPytan.h"
#include "tests/fakty/Komunikaty.h"

namespace {

using Komorka = WidokNagrywajacy::Komorka;
using Ekran = WidokNagrywajacy::Ekran;

int Zla(int dobra) { return dobra % 3 + 1; }

// One quiz window's rules against a recording view, started as the window starts them.
class Proba : public testing::Test {
 protected:
  explicit Proba(int nrZestawu = 1)
      : zestaw(Kategorie.at(static_cast<std::size_t>(nrZestawu - 1)).Zaladuj()) {
    stan.Rozpocznij();
  }

  // '+' answers the current question right, '-' wrong.
  void Odpowiadaj(std::string_view wzor) {
    for (char c : wzor) {
      const int dobra = zestaw.PytanieNr(stan.NrPytania()).Dobra;
      stan.WybierzOdpowiedz(c == '+' ? dobra : Zla(dobra));
    }
  }

  void OczekujStanuPoczatkowego() const {
    EXPECT_EQ(stan.NrPytania(), 1);
    EXPECT_EQ(stan.Dobrze(), 0);
    EXPECT_EQ(stan.Sekundy(), 0);
    EXPECT_FALSE(stan.ZegarChodzi());
    EXPECT_EQ(widok.ekran.nrPytania, 1);
    EXPECT_EQ(widok.ekran.tresc, zestaw.PytanieNr(1).Tresc);
    EXPECT_EQ(widok.ekran.dobrze, 0);
    EXPECT_EQ(widok.ekran.zle, 0);
    EXPECT_EQ(widok.ekran.sekundy, 0);
    EXPECT_FALSE(widok.ekran.zegar);
    for (auto k : widok.ekran.pasek) EXPECT_EQ(k, Komorka::Biala);
  }

  const ZestawPytan zestaw;
  WidokNagrywajacy widok;
  StanTestu stan{zestaw, widok};
};

TEST_F(Proba, NowyTestPokazujePytaniePierwszeBezZegara) {
  OczekujStanuPoczatkowego();
  EXPECT_EQ(widok.wywolania,
            (std::vector<std::string>{"WybielPasek", "PokazPytanie 1", "PokazLiczniki 0 0"}));
  EXPECT_EQ(widok.ekran.odpowiedzi[0], "ring");
}

// A whole attempt: what the user sees while the end box is up, and after it.
struct Scenariusz {
  const char* nazwa;
  const char* odpowiedzi;
  int dobrze;
  std::string_view komunikat;
  bool zamyka;
};
void PrintTo(const Scenariusz& s, std::ostream* os) { *os << s.nazwa; }

class KoniecProby : public Proba, public testing::WithParamInterface<Scenariusz> {};

TEST_P(KoniecProby, KomunikatStoiNadSkonczonaProba) {
  const auto& s = GetParam();
  for (int tik = 0; tik < 3; ++tik) {
    Odpowiadaj(std::string_view(s.odpowiedzi).substr(static_cast<std::size_t>(tik), 1));
    stan.Tik();
  }
  widok.ekran.odpowiedziWSpoczynku = false;  // the mouse rests on a panel
  Odpowiadaj(std::string_view(s.odpowiedzi).substr(3));

  ASSERT_EQ(widok.komunikaty, std::vector<std::string>{std::string(s.komunikat)});
  const Ekran& podKomunikatem = widok.ekranPodKomunikatem.at(0);
  EXPECT_EQ(podKomunikatem.nrPytania, 10);
  EXPECT_EQ(podKomunikatem.tresc, zestaw.PytanieNr(10).Tresc);
  EXPECT_EQ(podKomunikatem.dobrze, s.dobrze);
  EXPECT_EQ(podKomunikatem.zle, 10 - s.dobrze);
  EXPECT_EQ(podKomunikatem.sekundy, 3);
  EXPECT_FALSE(podKomunikatem.zegar);
  EXPECT_TRUE(podKomunikatem.odpowiedziWSpoczynku);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(podKomunikatem.pasek[i],
              s.odpowiedzi[i] == '+' ? Komorka::Zielona : Komorka::Czerwona)
        << "cell " << i + 1;
  }

  OczekujStanuPoczatkowego();
  EXPECT_EQ(widok.zamkniecia, s.zamyka ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenariusze, KoniecProby,
    testing::Values(Scenariusz{"DziesiecDobrych", "++++++++++", 10, TekstBezbledny, true},
                    Scenariusz{"DziewiecDobrychDziesiataZla", "+++++++++-", 9, TekstKoniecPytan,
                               false},
                    Scenariusz{"PierwszaZlaResztaDobra", "-+++++++++", 9, TekstKoniecPytan, false},
                    Scenariusz{"DziesiecZlych", "----------", 0, TekstKoniecPytan, false},
                    Scenariusz{"NaPrzemian", "+-+-+-+-+-", 5, TekstKoniecPytan, false}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// In the browser the end box cannot block: it returns at once and is dismissed later, from the
// event loop. The window must see exactly what it sees on the desktop: the same calls in the same
// order, nothing after the box until it is dismissed, and the close of a perfect attempt last.
class OdlozonyKomunikat : public KoniecProby {};

TEST_P(OdlozonyKomunikat, DajeTeSameWywolaniaCoBlokujacy) {
  const auto& s = GetParam();
  WidokNagrywajacy odlozony;
  odlozony.odkladaKomunikat = true;
  StanTestu stanOdlozony{zestaw, odlozony};
  stanOdlozony.Rozpocznij();
  for (char c : std::string_view(s.odpowiedzi)) {
    const int dobra = zestaw.PytanieNr(stan.NrPytania()).Dobra;
    stan.WybierzOdpowiedz(c == '+' ? dobra : Zla(dobra));
    stanOdlozony.WybierzOdpowiedz(c == '+' ? dobra : Zla(dobra));
  }

  // The box is up: what came before it, and nothing after.
  const auto doKomunikatu =
      std::find(widok.wywolania.begin(), widok.wywolania.end(), "PokazKomunikat") + 1;
  EXPECT_EQ(odlozony.wywolania, std::vector<std::string>(widok.wywolania.begin(), doKomunikatu));
  ASSERT_TRUE(odlozony.otwartyKomunikat);
  EXPECT_EQ(odlozony.komunikaty, widok.komunikaty);
  EXPECT_EQ(odlozony.ekran.nrPytania, 10);
  EXPECT_EQ(odlozony.ekran.dobrze, s.dobrze);
  EXPECT_EQ(odlozony.zamkniecia, 0);

  odlozony.ZamknijKomunikat();
  EXPECT_EQ(odlozony.wywolania, widok.wywolania);
  EXPECT_EQ(odlozony.zamkniecia, s.zamyka ? 1 : 0);
  EXPECT_EQ(stanOdlozony.NrPytania(), 1);
  EXPECT_EQ(stanOdlozony.Dobrze(), 0);
  EXPECT_FALSE(stanOdlozony.ZegarChodzi());
  EXPECT_FALSE(odlozony.otwartyKomunikat);
}

INSTANTIATE_TEST_SUITE_P(
    Scenariusze, OdlozonyKomunikat,
    testing::Values(Scenariusz{"DziesiecDobrych", "++++++++++", 10, TekstBezbledny, true},
                    Scenariusz{"DziewiecDobrychDziesiataZla", "+++++++++-", 9, TekstKoniecPytan,
                               false},
                    Scenariusz{"DziesiecZlych", "----------", 0, TekstKoniecPytan, false}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The order of the calls is what the user sees happen: cell 10 is coloured before the box opens,
// and question 1 with the white strip comes only after it is dismissed.
TEST_F(Proba, KolejnoscWywolanNaKoncuBezblednejProby) {
  Odpowiadaj("+++++++++");
  widok.WyczyscWywolania();
  Odpowiadaj("+");
  EXPECT_EQ(widok.wywolania, (std::vector<std::string>{
                                 "ZaznaczPytanie 10 dobrze",
                                 "PokazLiczniki 10 0",
                                 "UstawZegar nie",
                                 "PrzywrocOdpowiedzi",
                                 "PokazKomunikat",
                                 "PokazSekundy 0",
                                 "PokazPytanie 1",
                                 "PokazLiczniki 0 0",
                                 "WybielPasek",
                                 "ZamknijOkno",
                             }));
}

TEST_F(Proba, WTrakcieProbyLicznikiINumerPytaniaIdaZaOdpowiedziami) {
  const std::string wzor = "++-+--+-+";
  int dobrze = 0;
  for (std::size_t i = 0; i < wzor.size(); ++i) {
    Odpowiadaj(wzor.substr(i, 1));
    if (wzor[i] == '+') ++dobrze;
    const int odpowiedziane = static_cast<int>(i) + 1;
    EXPECT_EQ(widok.ekran.nrPytania, odpowiedziane + 1);
    EXPECT_EQ(widok.ekran.tresc, zestaw.PytanieNr(odpowiedziane + 1).Tresc);
    EXPECT_EQ(widok.ekran.dobrze, dobrze);
    EXPECT_EQ(widok.ekran.zle, odpowiedziane - dobrze);
    EXPECT_EQ(widok.ekran.pasek[i], wzor[i] == '+' ? Komorka::Zielona : Komorka::Czerwona);
    EXPECT_EQ(widok.ekran.pasek[i + 1], Komorka::Biala);
  }
  EXPECT_TRUE(widok.komunikaty.empty());
}

// The same answer number on every question is right exactly as often as the key says, and never
// ten times.
struct TaSamaOdpowiedz {
  int zestaw;
  int odpowiedz;
  int dobrze;
};
void PrintTo(const TaSamaOdpowiedz& p, std::ostream* os) {
  *os << "set " << p.zestaw << ", answer " << p.odpowiedz;
}

class TaSamaOdpowiedzWszedzie : public testing::TestWithParam<TaSamaOdpowiedz> {};

TEST_P(TaSamaOdpowiedzWszedzie, DajeTyleDobrychIleMowiKlucz) {
  const auto& p = GetParam();
  const auto zestaw = Kategorie.at(static_cast<std::size_t>(p.zestaw - 1)).Zaladuj();
  WidokNagrywajacy widok;
  StanTestu stan(zestaw, widok);
  stan.Rozpocznij();
  for (int n = 0; n < LiczbaPytan; ++n) stan.WybierzOdpowiedz(p.odpowiedz);
  ASSERT_EQ(widok.ekranPodKomunikatem.size(), 1u);
  EXPECT_EQ(widok.ekranPodKomunikatem[0].dobrze, p.dobrze);
  EXPECT_EQ(widok.komunikaty[0], TekstKoniecPytan);
  EXPECT_EQ(widok.zamkniecia, 0);
}

std::vector<TaSamaOdpowiedz> KluczeWszystkichZestawow() {
  const int dobrych[LiczbaZestawow][3] = {{4, 4, 2}, {5, 2, 3}, {2, 4, 4},
                                          {3, 4, 3}, {3, 3, 4}, {2, 4, 4}};
  std::vector<TaSamaOdpowiedz> wynik;
  for (int z = 1; z <= LiczbaZestawow; ++z) {
    for (int k = 1; k <= 3; ++k) wynik.push_back({z, k, dobrych[z - 1][k - 1]});
  }
  return wynik;
}

INSTANTIATE_TEST_SUITE_P(Zestawy, TaSamaOdpowiedzWszedzie,
                         testing::ValuesIn(KluczeWszystkichZestawow()), [](const auto& info) {
                           return "Zestaw" + std::to_string(info.param.zestaw) + "Odpowiedz" +
                                  std::to_string(info.param.odpowiedz);
                         });

// Set 3 offers "Borzelin" as answer 2 of questions 1 and 3: right in the first, wrong in the other.
TEST(TaSamaOdpowiedzWRoznychPytaniach, OceniaKluczKazdegoPytania) {
  const auto zestaw = ZaladujZestaw3();
  WidokNagrywajacy widok;
  StanTestu stan(zestaw, widok);
  stan.Rozpocznij();
  stan.WybierzOdpowiedz(2);
  stan.WybierzOdpowiedz(1);
  stan.WybierzOdpowiedz(2);
  EXPECT_EQ(widok.ekran.pasek[0], Komorka::Zielona);
  EXPECT_EQ(widok.ekran.pasek[2], Komorka::Czerwona);
}

TEST_F(Proba, ZegarRuszaDopieroPierwszaOdpowiedzIPozniejNieJestRestartowany) {
  stan.Tik();  // no tick comes before the first answer; one that did would still count
  stan.ZacznijOdPoczatku();
  widok.WyczyscWywolania();
  EXPECT_FALSE(widok.ekran.zegar);

  Odpowiadaj("+");
  EXPECT_TRUE(stan.ZegarChodzi());
  EXPECT_TRUE(widok.ekran.zegar);
  Odpowiadaj("-+-");
  EXPECT_EQ(std::count(widok.wywolania.begin(), widok.wywolania.end(), "UstawZegar tak"), 1);

  stan.Tik();
  stan.Tik();
  EXPECT_EQ(stan.Sekundy(), 2);
  EXPECT_EQ(widok.ekran.sekundy, 2);
}

TEST_F(Proba, OdPoczatkuPrzedOdpowiedziaNicNieZmienia) {
  const Ekran przed = widok.ekran;
  stan.ZacznijOdPoczatku();
  OczekujStanuPoczatkowego();
  EXPECT_EQ(widok.ekran.tresc, przed.tresc);
  EXPECT_EQ(std::count(widok.wywolania.begin(), widok.wywolania.end(), "UstawZegar nie"), 0);
  EXPECT_EQ(widok.zamkniecia, 0);
}

// "Od Początku", "Zakończ Test" and the close box in mid-attempt all bring back the start state;
// only "Zakończ Test" asks the window to close.
struct Przerwanie {
  const char* nazwa;
  void (StanTestu::*operacja)();
  int zamkniecia;
};
void PrintTo(const Przerwanie& p, std::ostream* os) { *os << p.nazwa; }

class PrzerwanieProby : public Proba, public testing::WithParamInterface<Przerwanie> {};

TEST_P(PrzerwanieProby, WracaDoPytaniaPierwszego) {
  Odpowiadaj("+-+");
  stan.Tik();
  widok.ekran.odpowiedziWSpoczynku = false;
  (stan.*GetParam().operacja)();
  OczekujStanuPoczatkowego();
  EXPECT_EQ(widok.zamkniecia, GetParam().zamkniecia);
  EXPECT_FALSE(widok.ekran.odpowiedziWSpoczynku) << "the answer panels keep their colours";
  EXPECT_TRUE(widok.komunikaty.empty());

  // The next answer starts a new attempt, and its clock, afresh.
  Odpowiadaj("+");
  EXPECT_TRUE(widok.ekran.zegar);
  EXPECT_EQ(widok.ekran.nrPytania, 2);
  EXPECT_EQ(widok.ekran.dobrze, 1);
}

INSTANTIATE_TEST_SUITE_P(Przerwania, PrzerwanieProby,
                         testing::Values(Przerwanie{"OdPoczatku", &StanTestu::ZacznijOdPoczatku, 0},
                                         Przerwanie{"ZakonczTest", &StanTestu::Zakoncz, 1},
                                         Przerwanie{"ZamkniecieOkna", &StanTestu::OknoZamkniete,
                                                    0}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(Proba, ZamkniecieOknaPoBezblednejProbiePokazujeStartJeszczeRaz) {
  Odpowiadaj("++++++++++");
  ASSERT_EQ(widok.zamkniecia, 1);
  stan.OknoZamkniete();  // the close that the perfect attempt asked for
  OczekujStanuPoczatkowego();
}

TEST_F(Proba, OdmowionyZegarNieOceniaKlikniecia) {
  widok.zegarOdmawia = true;
  Odpowiadaj("+");
  EXPECT_FALSE(stan.ZegarChodzi()) << "no claim of a clock that does not run";
  EXPECT_EQ(stan.NrPytania(), 1);
  EXPECT_EQ(widok.ekran.pasek[0], Komorka::Biala);
  EXPECT_EQ(widok.ekran.dobrze, 0);

  widok.zegarOdmawia = false;  // the next answer tries again
  Odpowiadaj("+");
  EXPECT_TRUE(stan.ZegarChodzi());
  EXPECT_TRUE(widok.ekran.zegar);
  EXPECT_EQ(stan.NrPytania(), 2);
  EXPECT_EQ(widok.ekran.pasek[0], Komorka::Zielona);
}

// Nothing of one attempt is left for the next: after a finished attempt a perfect one still
// closes the window.
TEST_F(Proba, KolejnaProbaZaczynaOdZera) {
  Odpowiadaj("-+++++++++");
  EXPECT_EQ(widok.zamkniecia, 0);
  Odpowiadaj("++++++++++");
  EXPECT_EQ(widok.zamkniecia, 1);
  EXPECT_EQ(widok.komunikaty,
            (std::vector<std::string>{std::string(TekstKoniecPytan), std::string(TekstBezbledny)}));
}

}  // namespace
