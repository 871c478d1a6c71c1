#pragma once

// The two end-of-attempt messages, character for character, as the user reads them.

#include <string_view>

inline constexpr std::string_view TekstBezbledny =
    "Bezbłędnie. Możesz przejść do innego zestawu pytań.";
inline constexpr std::string_view TekstKoniecPytan = "Koniec pytań. Możesz spróbować jeszcze raz.";
