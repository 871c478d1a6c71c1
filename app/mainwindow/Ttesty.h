#pragma once

#include <array>
#include <functional>

#include "app/forms/Formularz.h"
#include "quiz/ZestawyPytan.h"

class QAction;
class QMenuBar;
class Obrazek;
class Przycisk;

// The main window: the background picture, six category buttons that each open their quiz window
// modally, "Koniec Programu", and a menu bar with "Autor" and "Program". It keeps no state.
class Ttesty : public Formularz {
  Q_OBJECT

 public:
  Ttesty();

  // The windows it opens, once start-up has created them: the quiz window of set n is element
  // n - 1 of quizy.
  void UstawOkna(const std::array<Formularz*, LiczbaZestawow>& quizy, Formularz* autor);
  // What builds those windows, run once: by ZbudujOknaJesliTrzeba, or when one is first to be
  // opened.
  void BudujOknaPrzedUzyciem(std::function<void()> zbuduj);
  void ZbudujOknaJesliTrzeba();

  void Autor1Click();
  void program2Click();
  void koniecClick();
  void BitBtn1Click();
  void BitBtn5Click();
  void BitBtn3Click();
  void BitBtn2Click();
  void BitBtn4Click();
  void BitBtn6Click();

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  void PokazQuiz(int nrZestawu);

  // The components, each with its name as its object name, by which tests find them.
  QMenuBar* MainMenu1;
  QAction* Autor1;
  QAction* program2;
  Przycisk* koniec;
  Przycisk* BitBtn1;
  Przycisk* BitBtn2;
  Przycisk* BitBtn3;
  Przycisk* BitBtn4;
  Przycisk* BitBtn5;
  Przycisk* BitBtn6;
  Obrazek* Image1;

  std::array<Formularz*, LiczbaZestawow> quizy_{};
  Formularz* autor_ = nullptr;
  std::function<void()> zbudujOkna_;
};

// "Program wykonany w Qt " and the version of Qt the program was built with, then one blank.
QString NotkaOProgramie();

extern Ttesty* testy;
