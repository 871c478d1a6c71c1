#pragma once

// The answer key of each set: the numbers of the ten correct answers, question 1 first. Written
// out here on their own, so that a test of the sets or of a window checks the program's data
// against them instead of against itself.

#include <array>
#include <string_view>

#include "quiz/ZestawyPytan.h"

// Set n (1 to 6) is element n - 1.
inline constexpr std::array<std::string_view, LiczbaZestawow> KluczeOdpowiedzi{
    "1232121321",  // boxing
    "1312132131",  // football
    "2132313232",  // ski jumping
    "2213132132",  // athletics: jumps
    "3312312321",  // athletics: runs
    "3322132123",  // athletics: throws
};

// The correct answer (1, 2 or 3) to question nr (1 to 10) of set zestaw (1 to 6).
constexpr int DobraOdpowiedz(int zestaw, int nr) {
  return KluczeOdpowiedzi.at(static_cast<std::size_t>(zestaw - 1))
             .at(static_cast<std::size_t>(nr - 1)) -
         '0';
}
