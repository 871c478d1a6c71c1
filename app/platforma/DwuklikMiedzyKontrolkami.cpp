#include "app/platforma/DwuklikMiedzyKontrolkami.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// A press and the control that took it. Two presses may share a timestamp (synthetic input
// does that), so each press that reaches a window is a record of its own.
struct Nacisniecie {
  QPointer<const QWidget> kontrolka;
  quint64 czas = 0;
  bool zOkna = false;     // seen as the window got it, with the control Qt picked under it
  bool przejete = false;  // then taken by a control of ours, which put itself in
};

// The last press and the one before it.
Nacisniecie poprzednie, ostatnie;

void Nastepne(const QWidget* kontrolka, quint64 czas, bool zOkna) {
  poprzednie = ostatnie;
  ostatnie = {kontrolka, czas, zOkna, false};
}

// Sees each press as the window gets it, before Qt hands it to the control under it.
class Sledzenie : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() != QEvent::MouseButtonPress || !obiekt->isWindowType()) return false;
    const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
    QWidget* wierzch = QWidget::find(static_cast<QWindow*>(obiekt)->winId());
    QWidget* pod = wierzch ? wierzch->childAt(mysz->position().toPoint()) : nullptr;
    Nastepne(pod ? pod : wierzch, mysz->timestamp(), true);
    return false;
  }
};

}  // namespace

void SledzNacisniecia() {
  static Sledzenie* sledzenie = nullptr;
  if (sledzenie) return;
  sledzenie = new Sledzenie(qApp);
  qApp->installEventFilter(sledzenie);
}

void ZapiszNacisniecie(const QWidget* kontrolka, const QMouseEvent* zdarzenie) {
  if (ostatnie.zOkna && !ostatnie.przejete && ostatnie.czas == zdarzenie->timestamp()) {
    ostatnie.kontrolka = kontrolka;
    ostatnie.przejete = true;
  } else {
    Nastepne(kontrolka, zdarzenie->timestamp(), false);
  }
}

bool DwuklikZaczalSieNa(const QWidget* kontrolka, const QMouseEvent* zdarzenie) {
  // A double-click comes right after the second press as the window got it; one sent to the
  // control directly stands for that press itself.
  const bool poDrugim = ostatnie.zOkna && ostatnie.czas == zdarzenie->timestamp();
  return (poDrugim ? poprzednie : ostatnie).kontrolka == kontrolka;
}
