/*
 * Starts a QTimer and takes a positive id as success.
 */
#include "app/platforma/ZegarSystemu.h"

#include <QTimer>

bool UruchomZegar(QTimer* zegar) {
  zegar->start();
  if (zegar->timerId() > 0) return true;
  zegar->stop();
  return false;
}
