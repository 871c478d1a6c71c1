#pragma once

#include <array>

#include "app/forms/Formularz.h"
#include "quiz/StanTestu.h"
#include "quiz/WidokTestu.h"
#include "quiz/ZestawyPytan.h"

class QLabel;
class QTimer;
class Panel;
class Przycisk;

// The quiz window: one question of its set at a time on three clickable answer panels, the strip
// of ten cells, the counters and the seconds. It turns its events into the rules' operations and
// shows what the rules ask for; the hover colour of the answer panels is its only state.
class Ttest : public Formularz, public WidokTestu {
  Q_OBJECT

 public:
  // The window of that category's set, one of Kategorie.
  explicit Ttest(const Kategoria& kategoria);

  void FormCreate();
  void PanelOdpowiedz1Click();
  void PanelOdpowiedz2Click();
  void PanelOdpowiedz3Click();
  void OdPoczatkuClick();
  void ZakonczTestClick();
  void Timer1Timer();
  void FormClose();
  void PanelOdpowiedz1MouseMove();
  void PanelOdpowiedz2MouseMove();
  void PanelOdpowiedz3MouseMove();
  void FormMouseMove();

  void PokazPytanie(int nr, const Pytanie& pytanie) override;
  void PokazLiczniki(int dobrze, int zle) override;
  void PokazSekundy(int sekundy) override;
  void ZaznaczPytanie(int nr, bool poprawna) override;
  void WybielPasek() override;
  bool UstawZegar(bool wlaczony) override;
  void PrzywrocOdpowiedzi() override;
  void PokazKomunikat(const std::string& tekst) override;
  void ZamknijOkno() override;

 private:
  void Odpowiedz(int odpowiedz);

  // The controls, each with its name as its object name, by which tests find them.
  QLabel* tekstdobrze;
  QLabel* tekstzle;
  QLabel* tekstczas;
  Panel* PanelOdpowiedz1;
  Panel* PanelOdpowiedz2;
  Panel* PanelOdpowiedz3;
  Panel* PanelDobrze;
  Panel* PanelZle;
  Przycisk* OdPoczatku;
  Przycisk* ZakonczTest;
  std::array<Panel*, LiczbaPytan> pasek_;  // PanelPyt1 … PanelPyt10
  Panel* PanelPytanie;
  Panel* PanelSekundy;
  QTimer* Timer1;

  bool odpowiada_ = false;  // the rules are answering: a new caption waits for the repaint
  QString naglowek_;        // the caption that waits
  const ZestawPytan zestaw_;
  StanTestu stan_;
};

// The six quiz windows, set once by start-up.
extern Ttest* test;
extern Ttest* test2;
extern Ttest* test3;
extern Ttest* test4;
extern Ttest* test5;
extern Ttest* test6;
