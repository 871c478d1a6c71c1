#include "app/forms/Przycisk.h"

#include "app/platforma/CzcionkaOkna.h"

Przycisk::Przycisk(const QString& napis, QWidget* rodzic) : QPushButton(napis, rodzic) {
  setCursor(Qt::PointingHandCursor);
  setFont(CzcionkaOkna());
  // Outside a dialog Qt presses a focused button on Enter only when it is auto-default.
  setAutoDefault(true);
  setDefault(false);
}

Przycisk* NowyPrzycisk(QWidget* rodzic, const char* nazwa, const QString& napis, QRect miejsce) {
  auto* przycisk = new Przycisk(napis, rodzic);
  przycisk->setObjectName(QLatin1String(nazwa));
  przycisk->setGeometry(miejsce);
  return przycisk;
}
