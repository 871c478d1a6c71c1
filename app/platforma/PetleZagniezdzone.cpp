/*
 * Opens a dialog without blocking and runs an optional callback on its finished signal, accepted
 * or rejected.
 */
#include "app/platforma/PetleZagniezdzone.h"

#include <QDialog>

void OtworzBezPetli(QDialog* okno, std::function<void()> poZamknieciu) {
  QObject::connect(okno, &QDialog::finished, okno, [poZamknieciu = std::move(poZamknieciu)] {
    if (poZamknieciu) poZamknieciu();
  });
  okno->open();
}
