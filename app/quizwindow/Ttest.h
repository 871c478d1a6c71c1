#pragma once

#include <array>

#include "app/accessibility/KomentarzProby.h"
#include "app/forms/Formularz.h"
#include "quiz/StanTestu.h"
#include "quiz/WidokTestu.h"
#include "quiz/ZestawyPytan.h"

class QLabel;
class QTimer;
class OgloszenieCzytnika;
class Panel;
class Przycisk;

// The quiz window: one question of its set at a time on three clickable answer panels, the strip
// of ten cells, the counters and the seconds. It turns its events into the rules' operations and
// shows what the rules ask for; the hover colour of the answer panels is its only state, and,
// while a screen reader is there, what that is still to be told.
//
// With a screen reader (CzytnikEkranu) the answers are also tab stops chosen by Space or Enter,
// the focus starts on answer 1 at each opening and at each new attempt, and the reader is told
// the question and its answers as the window opens, and after each answer the verdict, the
// counters and the next question. Without one the window is exactly as laid out.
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
  void PokazKomunikat(const std::string& tekst, std::function<void()> poZamknieciu) override;
  void ZamknijOkno() override;

 protected:
  void changeEvent(QEvent* zdarzenie) override;
  void hideEvent(QHideEvent* zdarzenie) override;
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  void Odpowiedz(int odpowiedz);
  void DlaCzytnika(bool aktywny);
  bool CzytnikSlucha() const;
  void ZaplanujKomentarz();
  void PowiedzKomentarz();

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

  // Made once a screen reader comes.
  OgloszenieCzytnika* ogloszenie_ = nullptr;
  KomentarzProby komentarz_;
  bool komentarzZaplanowany_ = false;
  bool nowaProba_ = false;  // the end box was dismissed: the focus goes back to answer 1
};

// The six quiz windows, set once by start-up.
extern Ttest* test;
extern Ttest* test2;
extern Ttest* test3;
extern Ttest* test4;
extern Ttest* test5;
extern Ttest* test6;
