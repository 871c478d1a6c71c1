#include "app/platforma/PetleZagniezdzone.h"

#include <QDialog>

void PokazModalnie(QDialog* okno, std::function<void()> poZamknieciu) {
  if constexpr (PetleZagniezdzone) {
    okno->exec();
    if (poZamknieciu) poZamknieciu();
  } else {
    QObject::connect(okno, &QDialog::finished, okno, [poZamknieciu = std::move(poZamknieciu)] {
      if (poZamknieciu) poZamknieciu();
    });
    okno->open();
  }
}
