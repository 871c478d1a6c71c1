#pragma once

#include "app/forms/Formularz.h"

class QLabel;
class Obrazek;

// The author window: a fixed, read-only card with the author's name, photograph and addresses,
// all supplied when the program is built. It has no buttons and handles no keys.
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
};

extern Tmorvi* morvi;
