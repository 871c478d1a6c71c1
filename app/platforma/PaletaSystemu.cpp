/*
 * Gives a widget the application's palette, writing its Window colour back so that the role counts
 * as set.
 */
#include "app/platforma/PaletaSystemu.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void ZachowajKolorySystemu(QWidget* kontrolka) {
  QPalette systemowa = QApplication::palette(kontrolka);
  systemowa.setColor(QPalette::Window, systemowa.color(QPalette::Window));
  kontrolka->setPalette(systemowa);
}
