#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "quiz/Pytanie.h"
#include "quiz/ZestawyPytan.h"

// Where the quiz window's controls stand, as laid out: client coordinates in pixels at 96 dpi,
// each named for its control. What differs between the six windows is in their Kategoria. The
// window and the bench's replica of it are both built from here.
namespace UkladTestu {

inline constexpr QSize Klient{600, 393};
// The right edge of the push buttons and the bottom edge of PanelOdpowiedz3.
inline constexpr QSize ZasiegKontrolek{569, 353};

inline constexpr QRect tekstdobrze{226, 77, 32, 13};
inline constexpr QRect tekstzle{333, 77, 13, 13};
inline constexpr QRect tekstczas{80, 256, 22, 13};
inline constexpr QRect PanelOdpowiedz1{176, 232, 233, 25};
inline constexpr QRect PanelOdpowiedz2{176, 280, 233, 25};
inline constexpr QRect PanelOdpowiedz3{176, 328, 233, 25};
inline constexpr QRect PanelDobrze{220, 96, 45, 40};
inline constexpr QRect PanelZle{320, 96, 45, 40};
inline constexpr QRect OdPoczatku{488, 256, 81, 25};
inline constexpr QRect ZakonczTest{488, 312, 81, 25};
inline constexpr QRect PanelSekundy{64, 272, 49, 41};

// Strip cell nr, PanelPyt1 … PanelPyt10.
constexpr QRect PanelPyt(int nr) {
  constexpr int lewe[LiczbaPytan] = {76, 123, 170, 217, 264, 311, 358, 405, 452, 500};
  return {lewe[nr - 1], 12, 25, 25};
}

constexpr QRect PanelPytanie(const Kategoria& kategoria) {
  return {kategoria.PytanieLeft, 168, kategoria.PytanieWidth, 41};
}

constexpr QPoint PierwszaPozycja(const Kategoria& kategoria) {
  return {kategoria.Left, kategoria.Top};
}

}  // namespace UkladTestu
