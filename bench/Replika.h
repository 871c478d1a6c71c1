#pragma once

// The program's windows rebuilt from stock Qt widgets only, with the same texts, fonts, geometry
// and colours, and driven by the same rules (StanTestu) through the same events: the same work
// done the toolkit's usual way. The bench sets them beside ours to see whether our own controls
// (Panel, Formularz) pay their way. Their controls carry our controls' object names, so that one
// driver finds its way through both.
#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "quiz/StanTestu.h"
#include "quiz/WidokTestu.h"

class QPushButton;
class QTimer;

// A panel as a stock label in QFrame bevels: a raised one, and inside it a sunken one for the
// panels that have an inner bevel. A left click released inside it calls PoKliknieciu.
class ReplikaPanelu : public QLabel {
 public:
  ReplikaPanelu(QWidget* rodzic, const QString& nazwa, QRect miejsce, const QColor& kolor,
                bool wewnetrznyBevel);
  void UstawKolor(const QColor& kolor);
  std::function<void()> PoKliknieciu;
  std::function<void()> PoRuchu;

 protected:
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
  void mouseMoveEvent(QMouseEvent* zdarzenie) override;

 private:
  QFrame* zewnetrzny_ = nullptr;  // the raised outer bevel of a panel with an inner one
  bool wcisniety_ = false;
};

class ReplikaTestu : public QDialog, public WidokTestu {
 public:
  explicit ReplikaTestu(int nrZestawu);
  ~ReplikaTestu() override;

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
  void closeEvent(QCloseEvent* zdarzenie) override;

 private:
  const ZestawPytan zestaw_;
  std::array<ReplikaPanelu*, 3> odpowiedzi_{};
  std::array<ReplikaPanelu*, LiczbaPytan> pasek_{};
  ReplikaPanelu* pytanie_ = nullptr;
  ReplikaPanelu* dobrze_ = nullptr;
  ReplikaPanelu* zle_ = nullptr;
  ReplikaPanelu* sekundy_ = nullptr;
  QTimer* zegar_ = nullptr;
  std::unique_ptr<StanTestu> stan_;
};

// The main window: a menu bar, the background picture in a label, the seven push buttons. A
// category button opens its quiz window with exec().
class ReplikaGlownego : public QWidget {
 public:
  ReplikaGlownego();
  // Connects the category buttons and "Autor" to the windows they open, created after this one.
  void Otwieraj(const std::array<ReplikaTestu*, 6>& testy, QDialog* autor);

 private:
  std::array<QPushButton*, 6> kategorie_{};  // BitBtn1 … BitBtn6
  QAction* autor_ = nullptr;
};

// The author window: its labels and the photograph.
class ReplikaAutora : public QDialog {
 public:
  ReplikaAutora();
};

// All eight, created in the program's order, the main window first.
struct ReplikaProgramu {
  ReplikaProgramu();
  std::unique_ptr<ReplikaGlownego> glowne;
  std::array<std::unique_ptr<ReplikaTestu>, 6> testy;
  std::unique_ptr<ReplikaAutora> autor;
};
