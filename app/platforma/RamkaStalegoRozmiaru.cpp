/*
 * Fixes a window's size and flags it to match; changing the flag hides a window already shown.
 */
#include "app/platforma/RamkaStalegoRozmiaru.h"

#include <QWidget>

void UstalRozmiar(QWidget* okno, QSize rozmiar) {
  okno->setFixedSize(rozmiar);
  okno->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}
