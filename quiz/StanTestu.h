#pragma once

// The road of an answer, for a newcomer:
//   1. The user clicks answer panel 2 of a quiz window (app/quizwindow/Ttest.cpp), one built for
//      each row of Kategorie (ZestawyPytan.h).
//   2. Its handler PanelOdpowiedz2Click calls StanTestu::WybierzOdpowiedz(2) (StanTestu.cpp).
//   3. The rules start the clock if it is stopped, judge the answer against Dobra of the current
//      question (Pytanie.h), and count it.
//   4. They tell the window what to show through WidokTestu (WidokTestu.h): ZaznaczPytanie for
//      the strip cell, then PokazPytanie and PokazLiczniki for the next question, or, after the
//      tenth answer, the end of the attempt with its message box, then the start state again.
//   5. Ttest carries out each call on its controls, each panel marking only the pixels that
//      change (app/forms/Panel.cpp); once the rules return, the handler has the repaint done and
//      only then sets the new caption. After a perfect attempt the window closes, and its close
//      runs OknoZamkniete.

#include <string_view>

#include "quiz/Pytanie.h"
#include "quiz/WidokTestu.h"

inline constexpr std::string_view KomunikatBezbledny =
    "Bezbłędnie. Możesz przejść do innego zestawu pytań.";
inline constexpr std::string_view KomunikatKoniecPytan =
    "Koniec pytań. Możesz spróbować jeszcze raz.";

// The state of one quiz window's attempt. It neither owns its set nor its view; both outlive it.
class StanTestu {
 public:
  StanTestu(const ZestawPytan& zestaw, WidokTestu& widok) : zestaw_(zestaw), widok_(widok) {}

  void Rozpocznij();
  void WybierzOdpowiedz(int odpowiedz);  // 1, 2 or 3
  void Tik();
  void ZacznijOdPoczatku();
  void Zakoncz();
  void OknoZamkniete();

  const ZestawPytan& Zestaw() const { return zestaw_; }
  int NrPytania() const { return nrPytania_; }
  int Dobrze() const { return dobrze_; }
  int Sekundy() const { return sekundy_; }
  bool ZegarChodzi() const { return zegarChodzi_; }

 private:
  void PokazBiezacePytanie();
  void ZakonczProbe();
  void KomunikatZamkniety(bool bezbledna);
  void WrocDoStanuPoczatkowego();
  void WyzerujProbe();  // question 1, no answers, no seconds; the view is not told
  void ZatrzymajZegar();

  const ZestawPytan& zestaw_;
  WidokTestu& widok_;
  int nrPytania_ = 1;  // 11 only from the tenth answer until its end box is dismissed
  int dobrze_ = 0;
  int sekundy_ = 0;
  bool zegarChodzi_ = false;
};
