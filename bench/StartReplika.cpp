// The same work from stock widgets: the program's eight windows rebuilt as replicas (Replika.h),
// created in the same order, the main window shown, its icon set, the event loop run.
#include <QApplication>

#include "bench/Replika.h"

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  aplikacja.setApplicationName(QStringLiteral("Trofeusz"));
  aplikacja.setWindowIcon(QIcon(QStringLiteral(":/assets/trofeusz.png")));
  ReplikaProgramu okna;
  okna.glowne->show();
  return aplikacja.exec();
}
