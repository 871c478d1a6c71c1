#include "app/forms/Formularz.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/forms/Czcionka.h"
#include "app/forms/Kolory.h"

Powierzchnia::Powierzchnia(QWidget* rodzic) : QWidget(rodzic) { setMouseTracking(true); }

void Powierzchnia::mouseMoveEvent(QMouseEvent*) { emit RuchMyszy(); }

Formularz::Formularz(QSize rozmiarKlienta, QSize zasiegKontrolek, QMenuBar* menu)
    : QWidget(nullptr), menu_(menu) {
  setFont(CzcionkaOkna());
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Kolory::clMoneyGreen);
  setPalette(paleta);

  przewijanie_ = new QScrollArea(this);
  przewijanie_->setFrameShape(QFrame::NoFrame);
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
}

QSize Formularz::RozmiarKlienta() const { return przewijanie_->size(); }

void Formularz::UstawRozmiarKlienta(QSize rozmiar) {
  const int menu = menu_ ? menu_->sizeHint().height() : 0;
  resize(rozmiar.width(), rozmiar.height() + menu);
}

void Formularz::ShowModal() {
  if (isVisible()) return;
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  QEventLoop petla;
  petlaModalna_ = &petla;
  petla.exec(QEventLoop::DialogExec);
}

void Formularz::closeEvent(QCloseEvent* zdarzenie) {
  emit Zamykany();
  zdarzenie->accept();
}

// Minimising hides a window spontaneously; only a real hide ends the modal display.
void Formularz::hideEvent(QHideEvent* zdarzenie) {
  QWidget::hideEvent(zdarzenie);
  if (!zdarzenie->spontaneous() && petlaModalna_) petlaModalna_->quit();
}
