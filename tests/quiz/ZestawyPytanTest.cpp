/*
 * Checks the content of the question sets, not the quiz logic: each set is loaded through
 * Kategorie or its own loader and compared with expected values. The KazdyZestaw tests run once
 * per set number and cover answer numbers, permitted characters, the answer key, and every text
 * against the recorded facts. The remaining tests count how the correct answers are spread and pin
 * text lengths and exact spellings. Tests share no changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/ZestawyPytan.h"
#include "tests/fakty/Zestawy.h"

namespace {

// Decodes UTF-8 into code points, so that size() of the result counts characters. The lead byte
// gives the sequence length, and each following byte adds six bits. For "ą", bytes C4 85, the
// length is 2, the lead leaves 4, and 4 * 64 + 5 = 261, which is U+0105. The input must be valid
// UTF-8, as malformed bytes are not detected in general.
std::u32string Znaki(std::string_view utf8) {
  std::u32string wynik;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int dlugosc = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // The mask drops the length marker from the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t znak = dlugosc == 1 ? b : b & (0x3F >> (dlugosc - 1));
    for (int k = 1; k < dlugosc; ++k) {
      // at() makes a sequence cut off by the end of the text throw instead of reading past it.
      znak = (znak << 6) | (static_cast<unsigned char>(utf8.at(i + k)) & 0x3F);
    }
    wynik.push_back(znak);
    i += static_cast<std::size_t>(dlugosc);
  }
  return wynik;
}

std::vector<std::string> TekstyPytania(const Pytanie& p) {
  return {p.Tresc, p.Odpowiedz1, p.Odpowiedz2, p.Odpowiedz3};
}

class KazdyZestaw : public testing::TestWithParam<int> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() already works in
  // this initializer. Set numbers start at 1, indexes into Kategorie at 0.
  const ZestawPytan zestaw = Kategorie.at(static_cast<std::size_t>(GetParam() - 1)).Zaladuj();
};

TEST_P(KazdyZestaw, MaDziesiecPytanZJednaDobraOdpowiedzia) {
  for (int n = 1; n <= LiczbaPytan; ++n) {
    const int dobra = zestaw.PytanieNr(n).Dobra;
    EXPECT_TRUE(dobra >= 1 && dobra <= 3) << "question " << n;
  }
  // Question numbers start at 1, so 0 and 11 are the nearest numbers outside a set of ten.
  EXPECT_THROW(zestaw.PytanieNr(0), std::out_of_range);
  EXPECT_THROW(zestaw.PytanieNr(LiczbaPytan + 1), std::out_of_range);
}

// Besides letters, digits and the blank the texts use only these Polish letters and marks, each
// of which Windows-1250, the Polish code page of Windows, can hold.
TEST_P(KazdyZestaw, TekstyNiepusteJednoliniowePolskie) {
  // Held as code points because a search in UTF-8 bytes could match half of one letter against
  // half of another.
  const std::u32string dozwolone = U" ,-./:?ąćęłńóśŚż´";
  for (int n = 1; n <= LiczbaPytan; ++n) {
    for (const auto& tekst : TekstyPytania(zestaw.PytanieNr(n))) {
      EXPECT_FALSE(tekst.empty()) << "question " << n;
      for (char32_t znak : Znaki(tekst)) {
        const bool alfanumeryczny = (znak >= U'0' && znak <= U'9') ||
                                    (znak >= U'A' && znak <= U'Z') ||
                                    (znak >= U'a' && znak <= U'z');
        // The question number is streamed before std::hex and so stays decimal; only the code
        // point prints in base 16.
        EXPECT_TRUE(alfanumeryczny || dozwolone.find(znak) != std::u32string::npos)
            << "question " << n << " holds U+" << std::hex << static_cast<unsigned>(znak)
            << " in \"" << tekst << "\"";
      }
    }
  }
}

// The ten correct answers of the set, question 1 first, against its answer key.
TEST_P(KazdyZestaw, DobreOdpowiedziToKlucz) {
  // Both keys are joined into strings of digits, so one failure shows all the answers of the set
  // side by side.
  std::string klucz, zapisany;
  for (int n = 1; n <= LiczbaPytan; ++n) {
    klucz += std::to_string(zestaw.PytanieNr(n).Dobra);
    zapisany += std::to_string(DobraOdpowiedz(GetParam(), n));
  }
  EXPECT_EQ(klucz, zapisany);
}

// Every text of the set character for character, its button's caption among them.
TEST_P(KazdyZestaw, TekstyJakWZestawie) {
  const FaktZestawu& fakt = FaktZestawuNr(GetParam());
  EXPECT_EQ(Kategorie.at(static_cast<std::size_t>(GetParam() - 1)).NapisPrzycisku, fakt.przycisk);
  EXPECT_EQ(zestaw.Naglowek(), fakt.naglowek);
  for (int n = 1; n <= LiczbaPytan; ++n) {
    const Pytanie& p = zestaw.PytanieNr(n);
    const FaktPytania& f = FaktPytaniaNr(GetParam(), n);
    EXPECT_EQ(p.Tresc, f.tresc) << "question " << n;
    EXPECT_EQ(p.Odpowiedz1, f.odpowiedzi[0]) << "question " << n;
    EXPECT_EQ(p.Odpowiedz2, f.odpowiedzi[1]) << "question " << n;
    EXPECT_EQ(p.Odpowiedz3, f.odpowiedzi[2]) << "question " << n;
  }
}

TEST_P(KazdyZestaw, NaglowekNieKonczySieSpacja) {
  // Must be an ASSERT: back() on an empty string is undefined, so the test has to stop here.
  ASSERT_FALSE(zestaw.Naglowek().empty());
  EXPECT_NE(zestaw.Naglowek().back(), ' ');
  EXPECT_TRUE(zestaw.Naglowek().ends_with("Pytanie"));
}

// The end of Range is exclusive, hence the + 1 to include the last set.
INSTANTIATE_TEST_SUITE_P(Zestawy, KazdyZestaw, testing::Range(1, LiczbaZestawow + 1),
                         [](const auto& info) { return "Zestaw" + std::to_string(info.param); });

// How many questions of each set have Dobra 1, 2 and 3.
struct RozkladDobrych {
  // Counted from 1; liczba[0] belongs to answer 1.
  int zestaw;
  std::array<int, 3> liczba;
};
void PrintTo(const RozkladDobrych& r, std::ostream* os) { *os << "set " << r.zestaw; }

class RozkladOdpowiedzi : public testing::TestWithParam<RozkladDobrych> {};

TEST_P(RozkladOdpowiedzi, ZgadzaSieZKluczem) {
  const auto zestaw = Kategorie.at(static_cast<std::size_t>(GetParam().zestaw - 1)).Zaladuj();
  // The braces zero the counters. A Dobra outside 1 to 3 makes at() throw below rather than count
  // in the wrong place.
  std::array<int, 3> liczba{};
  for (int n = 1; n <= LiczbaPytan; ++n)
    ++liczba.at(static_cast<std::size_t>(zestaw.PytanieNr(n).Dobra - 1));
  EXPECT_EQ(liczba, GetParam().liczba);
}

// Each triple must add up to the ten questions of a set, as 4 + 4 + 2 does for set 1.
INSTANTIATE_TEST_SUITE_P(Zestawy, RozkladOdpowiedzi,
                         testing::Values(RozkladDobrych{1, {4, 4, 2}}, RozkladDobrych{2, {5, 2, 3}},
                                         RozkladDobrych{3, {2, 4, 4}}, RozkladDobrych{4, {3, 4, 3}},
                                         RozkladDobrych{5, {3, 3, 4}},
                                         RozkladDobrych{6, {2, 4, 4}}),
                         [](const auto& info) {
                           return "Zestaw" + std::to_string(info.param.zestaw);
                         });

TEST(WszystkieZestawy, RozkladSzescdziesieciuPytan) {
  std::array<int, 3> liczba{};
  for (const auto& kategoria : Kategorie) {
    const auto zestaw = kategoria.Zaladuj();
    for (int n = 1; n <= LiczbaPytan; ++n)
      ++liczba.at(static_cast<std::size_t>(zestaw.PytanieNr(n).Dobra - 1));
  }
  // The column sums of the table above: for answer 1, 4 + 5 + 2 + 3 + 3 + 2 = 19. A changed key
  // needs both places updated.
  EXPECT_EQ(liczba, (std::array<int, 3>{19, 21, 20}));
}

// Lengths are counted in characters, not in UTF-8 bytes.
TEST(WszystkieZestawy, NajdluzszeTekstyStojaTamGdzieTrzeba) {
  // The minimum starts at a value far above the expected lengths, so the first answer replaces it.
  std::size_t najdluzszePytanie = 0, najdluzszaOdpowiedz = 0, najkrotszaOdpowiedz = 1000;
  for (const auto& kategoria : Kategorie) {
    const auto zestaw = kategoria.Zaladuj();
    for (int n = 1; n <= LiczbaPytan; ++n) {
      const auto& p = zestaw.PytanieNr(n);
      najdluzszePytanie = std::max(najdluzszePytanie, Znaki(p.Tresc).size());
      for (const auto& o : {p.Odpowiedz1, p.Odpowiedz2, p.Odpowiedz3}) {
        najdluzszaOdpowiedz = std::max(najdluzszaOdpowiedz, Znaki(o).size());
        najkrotszaOdpowiedz = std::min(najkrotszaOdpowiedz, Znaki(o).size());
      }
    }
  }
  EXPECT_EQ(najdluzszePytanie, 99u);
  EXPECT_EQ(najdluzszaOdpowiedz, 38u);
  EXPECT_EQ(najkrotszaOdpowiedz, 1u);
  // The maxima alone do not say where the longest texts are; these two lines tie them to a
  // question and an answer.
  EXPECT_EQ(Znaki(ZaladujZestaw5().PytanieNr(10).Tresc).size(), 99u);
  EXPECT_EQ(Znaki(ZaladujZestaw4().PytanieNr(7).Odpowiedz2).size(), 38u);
}

TEST(WszystkieZestawy, OsobliwosciZapisuZachowane) {
  const auto boks = ZaladujZestaw1();
  for (int n = 1; n <= LiczbaPytan; ++n) {
    // The blank after the point is part of the prefix, and question 10 must begin with "10. ".
    EXPECT_TRUE(boks.PytanieNr(n).Tresc.starts_with(std::to_string(n) + ". ")) << n;
  }
  // These spellings, the trailing blanks and the point in one distance against the comma in the
  // other are expected as they stand; tidying a text in the sets fails this test.
  EXPECT_NE(ZaladujZestaw3().PytanieNr(3).Tresc.find("Olimpijskich´2002 "), std::string::npos);
  EXPECT_EQ(ZaladujZestaw3().PytanieNr(4).Odpowiedz1, "Insbruck");
  EXPECT_TRUE(ZaladujZestaw4().PytanieNr(2).Tresc.ends_with("w Moskwie? "));
  EXPECT_TRUE(ZaladujZestaw5().PytanieNr(10).Tresc.ends_with("1958 roku"));
  EXPECT_EQ(ZaladujZestaw5().PytanieNr(4).Odpowiedz3, "41.195 km");
  EXPECT_EQ(ZaladujZestaw5().PytanieNr(4).Odpowiedz2, "42,195 km");
}

// A blank before the point in the prefixes of sets 1, 3, 4 and 6, none in those of 2 and 5; the
// athletics buttons have two blanks after LEKKA, their prefixes one.
TEST(WszystkieZestawy, NaglowkiIPrzyciski) {
  for (std::size_t i = 0; i < Kategorie.size(); ++i) {
    // Copied into a string because the loaded set is a temporary that ends with this statement.
    const std::string naglowek = Kategorie[i].Zaladuj().Naglowek();
    // Compares two booleans, so a blank missing where it belongs fails just like one too many.
    // Indexes 1 and 4 are sets 2 and 5.
    EXPECT_EQ(naglowek.ends_with(" . Pytanie"), i != 1 && i != 4) << naglowek;
    EXPECT_EQ(naglowek.find("  "), std::string::npos) << naglowek;
  }
  for (std::size_t i = 3; i < 6; ++i) {
    EXPECT_TRUE(Kategorie[i].NapisPrzycisku.starts_with("LEKKA  ATLETYKA - ")) << i;
  }
  EXPECT_EQ(Kategorie[1].NapisPrzycisku, "PIŁKA NOŻNA");
}

}  // namespace
