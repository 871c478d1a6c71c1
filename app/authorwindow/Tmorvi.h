#pragma once

#include "app/forms/Formularz.h"

class QLabel;
class Obrazek;
class OgloszenieCzytnika;

// The author window: a fixed, read-only card with the author's name, photograph and addresses,
// all supplied when the program is built. It has no buttons and handles no keys. Nothing in it
// takes the focus, so a screen reader would say only its caption: while one is there, the card is
// read out whenever the window becomes active.
class Tmorvi : public Formularz {
  Q_OBJECT

 public:
  Tmorvi();

 private:
  // The controls, each with its name as its object name, by which tests find them.
  QLabel* Label1;
  Obrazek* Image1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;

  // Made once a screen reader comes.
  OgloszenieCzytnika* ogloszenie_ = nullptr;

 protected:
  void changeEvent(QEvent* zdarzenie) override;
};

extern Tmorvi* morvi;
