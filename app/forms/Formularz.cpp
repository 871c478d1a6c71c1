#include "app/forms/Formularz.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/forms/Kolory.h"
#include "app/forms/Panel.h"
#include "app/platforma/AktywnoscPoModalnym.h"
#include "app/platforma/CzcionkaOkna.h"
#include "app/platforma/KlikiNaSkalowanymEkranie.h"
#include "app/platforma/MiejsceNaEkranie.h"
#include "app/platforma/OgloszenieTytulu.h"
#include "app/platforma/OknoOdmapowane.h"
#include "app/platforma/PetleZagniezdzone.h"
#include "app/platforma/ZwolnienieBufora.h"

namespace {

// Moves the focus along a window's tab order on the arrow keys, whether or not the next control is
// a tab stop. It filters the controls themselves, so that a push button does not take the keys
// for Qt's own focus moves and the scroll area never scrolls by them.
class Strzalki : public QObject {
 public:
  Strzalki(const QList<QWidget*>& kolejnosc, QScrollArea* przewijanie)
      : QObject(przewijanie), kolejnosc_(kolejnosc), przewijanie_(przewijanie) {
    for (QWidget* kontrolka : kolejnosc_) kontrolka->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() != QEvent::KeyPress) return false;
    const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
    int krok = 0;
    switch (klawisz->key()) {
      case Qt::Key_Right:
      case Qt::Key_Down:
        krok = 1;
        break;
      case Qt::Key_Left:
      case Qt::Key_Up:
        krok = -1;
        break;
      default:
        return false;
    }
    const qsizetype n = kolejnosc_.size();
    const qsizetype tutaj = kolejnosc_.indexOf(static_cast<QWidget*>(obiekt));
    for (qsizetype i = 1; i < n; ++i) {
      QWidget* nastepna = kolejnosc_.at(((tutaj + krok * i) % n + n) % n);
      if (nastepna->isVisible() && nastepna->isEnabled()) {
        nastepna->setFocus(krok > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        przewijanie_->ensureWidgetVisible(nastepna, 0, 0);
        break;
      }
    }
    return true;
  }

 private:
  QList<QWidget*> kolejnosc_;
  QScrollArea* przewijanie_;
};

}  // namespace

Powierzchnia::Powierzchnia(QWidget* rodzic) : QWidget(rodzic) { setMouseTracking(true); }

Panel* Powierzchnia::PanelPodMysza(const QMouseEvent* zdarzenie) const {
  if (devicePixelRatioF() == 1.0) return nullptr;
  const QPoint piksel = PikselPodMysza(this, zdarzenie);
  for (QObject* dziecko : children()) {
    auto* panel = qobject_cast<Panel*>(dziecko);
    if (panel && panel->isVisible() && PikseleRysunku(panel).contains(piksel)) return panel;
  }
  return nullptr;
}

void Powierzchnia::Nacisniecie(QMouseEvent* zdarzenie) {
  Panel* panel = PanelPodMysza(zdarzenie);
  if (panel && PrzekazMysz(this, panel, zdarzenie)) {
    wcisniety_ = panel;
  } else {
    zdarzenie->ignore();
  }
}

void Powierzchnia::mousePressEvent(QMouseEvent* zdarzenie) { Nacisniecie(zdarzenie); }

void Powierzchnia::mouseDoubleClickEvent(QMouseEvent* zdarzenie) { Nacisniecie(zdarzenie); }

void Powierzchnia::mouseReleaseEvent(QMouseEvent* zdarzenie) {
  if (!wcisniety_) return zdarzenie->ignore();
  PrzekazMysz(this, wcisniety_, zdarzenie);
  if (zdarzenie->buttons() == Qt::NoButton) wcisniety_ = nullptr;
}

void Powierzchnia::mouseMoveEvent(QMouseEvent* zdarzenie) {
  Panel* panel =
      zdarzenie->buttons() == Qt::NoButton ? PanelPodMysza(zdarzenie) : wcisniety_.data();
  if (panel) {
    PrzekazMysz(this, panel, zdarzenie);
  } else {
    emit RuchMyszy();
  }
}

Formularz::Formularz(QSize rozmiarKlienta, QSize zasiegKontrolek, QMenuBar* menu)
    : QWidget(nullptr), menu_(menu) {
  setFont(CzcionkaOkna());
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Kolory::clMoneyGreen);
  setPalette(paleta);

  przewijanie_ = new QScrollArea(this);
  przewijanie_->setFrameShape(QFrame::NoFrame);
  // The scroll area is no control of the form: Tab never stops on it.
  przewijanie_->setFocusPolicy(Qt::NoFocus);
  przewijanie_->setWidgetResizable(true);
  przewijanie_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  przewijanie_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  klient_ = new Powierzchnia;
  klient_->setMinimumSize(zasiegKontrolek);
  klient_->setAutoFillBackground(true);
  przewijanie_->setWidget(klient_);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  if (menu_) uklad->setMenuBar(menu_);
  uklad->addWidget(przewijanie_);

  UstawRozmiarKlienta(rozmiarKlienta);

  ZwalniajBuforUkrytego(this);
  TrzymajNaEkranie(this);
  // A quiz window's caption carries the question number.
  OglaszajZmianyTytulu(this);
  ZamykajOdmapowane(this);
}

QSize Formularz::RozmiarKlienta() const { return przewijanie_->size(); }

// The menu bar's height is known only once it is polished and holds its commands.
void Formularz::UstawRozmiarKlienta(QSize rozmiar) {
  int menu = 0;
  if (menu_) {
    menu_->ensurePolished();
    menu = menu_->heightForWidth(rozmiar.width());
    if (menu < 0) menu = menu_->sizeHint().height();
  }
  resize(rozmiar.width(), rozmiar.height() + menu);
}

void Formularz::UstawKolejnoscTabulacji(const QList<QWidget*>& kontrolki) {
  for (qsizetype i = 1; i < kontrolki.size(); ++i) setTabOrder(kontrolki[i - 1], kontrolki[i]);
  delete strzalki_;
  strzalki_ = new Strzalki(kontrolki, przewijanie_);
}

void Formularz::ShowModal() {
  if (isVisible()) return;
  const AktywnoscPoModalnym powrot;
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  if constexpr (!PetleZagniezdzone) return;  // the main loop goes on; the window is modal anyway
  QEventLoop petla;
  petlaModalna_ = &petla;
  petla.exec(QEventLoop::DialogExec);
  powrot.Przywroc(this);
}

void Formularz::closeEvent(QCloseEvent* zdarzenie) {
  emit Zamykany();
  zdarzenie->accept();
}

// Minimising hides a window spontaneously; only a real hide ends the modal display.
void Formularz::hideEvent(QHideEvent* zdarzenie) {
  QWidget::hideEvent(zdarzenie);
  if (zdarzenie->spontaneous()) return;
  if (petlaModalna_) petlaModalna_->quit();
}
