/*
 * Construct before the modal window becomes active, or Przywroc finds only that window and does
 * nothing.
 */
#include "app/platforma/AktywnoscPoModalnym.h"

#include <QApplication>

AktywnoscPoModalnym::AktywnoscPoModalnym() : wczesniej_(QApplication::activeWindow()) {}

void AktywnoscPoModalnym::Przywroc(const QWidget* zamkniete) const {
  // The QPointer is null if the remembered window was destroyed meanwhile.
  if (wczesniej_ && wczesniej_ != zamkniete && wczesniej_->isVisible()) {
    wczesniej_->activateWindow();
  }
}
