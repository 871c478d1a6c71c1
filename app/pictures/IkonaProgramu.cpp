#include "app/pictures/IkonaProgramu.h"

#include <QDirIterator>

QIcon IkonaProgramu() {
  QIcon wbudowana(QStringLiteral(":/assets/trofeusz.png"));
  // Each file's size is read from the file itself.
  QDirIterator ikony(QStringLiteral(":/assets/ikony"), QDir::Files);
  while (ikony.hasNext()) wbudowana.addFile(ikony.next());
  return QIcon::fromTheme(QStringLiteral(TROFEUSZ_ID), wbudowana);
}
