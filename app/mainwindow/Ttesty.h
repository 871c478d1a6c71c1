#pragma once

#include "app/forms/Formularz.h"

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
};

// "Program wykonany w Qt 6.4.2 ": the tool the program was built with, and its version.
QString NotkaOProgramie();

extern Ttesty* testy;
