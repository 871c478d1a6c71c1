#pragma once

// Where the controls of the quiz windows and the main window stand, as they were laid out: by
// object name, in client coordinates at 96 pixels per inch; and where those windows first open.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "quiz/Pytanie.h"

struct Miejsce {
  QString nazwa;
  QRect prostokat;
};

inline constexpr QSize KlientQuizu{600, 393};
inline constexpr QSize KlientGlowny{454, 360};

// The quiz window of set zestaw (1 to 6); only set 5 has the wide question panel.
inline std::vector<Miejsce> UkladQuizu(int zestaw) {
  std::vector<Miejsce> uklad = {
      {"tekstdobrze", {226, 77, 32, 13}},       {"tekstzle", {333, 77, 13, 13}},
      {"tekstczas", {80, 256, 22, 13}},         {"PanelOdpowiedz1", {176, 232, 233, 25}},
      {"PanelOdpowiedz2", {176, 280, 233, 25}}, {"PanelOdpowiedz3", {176, 328, 233, 25}},
      {"PanelDobrze", {220, 96, 45, 40}},       {"PanelZle", {320, 96, 45, 40}},
      {"OdPoczatku", {488, 256, 81, 25}},       {"ZakonczTest", {488, 312, 81, 25}},
      {"PanelSekundy", {64, 272, 49, 41}},
  };
  const int lewe[LiczbaPytan] = {76, 123, 170, 217, 264, 311, 358, 405, 452, 500};
  for (int n = 1; n <= LiczbaPytan; ++n)
    uklad.push_back({QStringLiteral("PanelPyt%1").arg(n), {lewe[n - 1], 12, 25, 25}});
  uklad.push_back(
      {"PanelPytanie", zestaw == 5 ? QRect(32, 168, 529, 41) : QRect(60, 168, 465, 41)});
  return uklad;
}

inline const std::vector<Miejsce> UkladOknaGlownego = {
    {"koniec", {174, 320, 107, 25}},  {"BitBtn1", {24, 48, 177, 25}},
    {"BitBtn2", {248, 48, 177, 25}},  {"BitBtn3", {24, 128, 177, 25}},
    {"BitBtn4", {248, 88, 177, 25}},  {"BitBtn5", {24, 88, 177, 25}},
    {"BitBtn6", {248, 128, 177, 25}},
};

// The rectangle of control nazwa in uklad; an empty one where there is none of that name.
inline QRect MiejsceKontrolki(const std::vector<Miejsce>& uklad, const QString& nazwa) {
  for (const Miejsce& m : uklad)
    if (m.nazwa == nazwa) return m.prostokat;
  return {};
}

// Where each window's frame has its top left corner on the screen when it is first shown.
inline constexpr QPoint PierwszePolozenieGlownego{191, 112};
// The quiz window of set n (1 to 6) is element n - 1.
inline constexpr std::array<QPoint, 6> PierwszePolozeniaQuizu{
    {{127, 106}, {126, 105}, {127, 105}, {119, 104}, {125, 102}, {108, 102}}};
