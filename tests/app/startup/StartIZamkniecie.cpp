// One start-up and shutdown of the whole program, as main() runs it: Uruchom builds the
// application object and the eight windows, shows the main window and runs the event loop. The
// one thing added is a hook that only this executable carries: once the main window's picture has
// been painted (and so decoded), the main window is closed by its close box, and the program ends
// the way it ends for a user. scripts/valgrind runs it under memcheck; CTest runs it too, so that
// under the asan preset LeakSanitizer looks at the whole program at its exit.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "app/mainwindow/Ttesty.h"
#include "app/pictures/Obrazek.h"
#include "app/startup/Aplikacja.h"

namespace {

class ZamknijPoPierwszymMalowaniu : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Paint && testy &&
        obiekt->objectName() == QLatin1String("Image1") &&
        static_cast<QWidget*>(obiekt)->window() == testy) {
      QCoreApplication::instance()->removeEventFilter(this);
      // Queued, so that the paint that decoded the picture is over first.
      QTimer::singleShot(0, testy, [] { testy->windowHandle()->close(); });
    }
    return false;
  }
};

// Called from inside the application object's constructor, before any window exists.
void ZainstalujZamkniecie() {
  QCoreApplication::instance()->installEventFilter(
      new ZamknijPoPierwszymMalowaniu(QCoreApplication::instance()));
  // A program that never paints its main window fails instead of hanging.
  QTimer::singleShot(60000, QCoreApplication::instance(), [] { QCoreApplication::exit(3); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ZainstalujZamkniecie)

int main(int argc, char** argv) { return Uruchom(argc, argv); }
