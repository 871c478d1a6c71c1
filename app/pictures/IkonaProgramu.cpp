#include "app/pictures/IkonaProgramu.h"

QIcon IkonaProgramu() {
  QIcon wbudowana(QStringLiteral(":/assets/trofeusz.png"));
  for (const int rozmiar : {16, 22, 24, 48, 64, 128, 256}) {
    wbudowana.addFile(QStringLiteral(":/assets/ikony/trofeusz-%1.png").arg(rozmiar),
                      QSize(rozmiar, rozmiar));
  }
  return QIcon::fromTheme(QStringLiteral(TROFEUSZ_ID), wbudowana);
}
