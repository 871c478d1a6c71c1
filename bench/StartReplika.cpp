// The same work from stock widgets: the program's own start-up (its identity and icon, Qt's Polish
// texts) with the eight windows rebuilt as replicas (Replika.h), created in the same order, the
// main window shown, the event loop run.
#include <QApplication>

#include "app/startup/TekstyQt.h"
#include "app/startup/Tozsamosc.h"
#include "bench/Replika.h"

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  aplikacja.setApplicationName(QStringLiteral("Trofeusz"));
  UstawTozsamosc();
  ZaladujPolskieTekstyQt();
  ReplikaProgramu okna;
  okna.glowne->show();
  return aplikacja.exec();
}
