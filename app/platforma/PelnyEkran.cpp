/*
 * Shows a window with showNormal under WebAssembly, with plain show elsewhere.
 */
#include "app/platforma/PelnyEkran.h"

#include <QWidget>

void PokazOkno(QWidget* okno) {
#ifdef Q_OS_WASM
  okno->showNormal();
#else
  okno->show();
#endif
}
