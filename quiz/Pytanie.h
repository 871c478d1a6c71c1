#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

// One question set: the caption prefix of its quiz window and ten questions numbered from 1.
// Texts are UTF-8; they are shown exactly as stored.

inline constexpr int LiczbaPytan = 10;

struct Pytanie {
  std::string Tresc;
  std::string Odpowiedz1;
  std::string Odpowiedz2;
  std::string Odpowiedz3;
  std::int32_t Dobra;  // number of the one correct answer: 1, 2 or 3
};

class ZestawPytan {
 public:
  ZestawPytan(std::string naglowek, std::array<Pytanie, LiczbaPytan> pytania)
      : naglowek_(std::move(naglowek)), pytania_(std::move(pytania)) {}

  const std::string& Naglowek() const { return naglowek_; }

  // n runs from 1 to LiczbaPytan; there is no question 0.
  const Pytanie& PytanieNr(int n) const { return pytania_.at(static_cast<std::size_t>(n - 1)); }

 private:
  std::string naglowek_;
  std::array<Pytanie, LiczbaPytan> pytania_;
};
