#include "app/pictures/Obrazek.h"

#include <QFile>
#include <QPainter>

#include "app/pictures/DekoderJpeg.h"

Obrazek::Obrazek(const QString& sciezkaZasobu, QWidget* rodzic)
    : QWidget(rodzic), sciezka_(sciezkaZasobu) {}

void Obrazek::Dekoduj() {
  probowano_ = true;
  QFile plik(sciezka_);
  if (!plik.open(QIODevice::ReadOnly)) return;
  // Handed over by move: Qt then keeps the decoded pixels as they are, with no copy.
  if (auto obraz = DekodujJpeg(plik.readAll())) obraz_ = QPixmap::fromImage(std::move(*obraz));
}

void Obrazek::paintEvent(QPaintEvent*) {
  if (!probowano_) Dekoduj();
  if (obraz_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, obraz_);
}
