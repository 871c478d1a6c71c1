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
  if (const auto obraz = DekodujJpeg(plik.readAll())) obraz_ = QPixmap::fromImage(*obraz);
}

void Obrazek::paintEvent(QPaintEvent*) {
  if (!probowano_) Dekoduj();
  if (obraz_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, obraz_);
}
