// Linked into a program beside its own main(): when the first paint of the first window shown has
// completed, the process writes the moment to stdout (nanoseconds of the steady clock, the one
// bench_startup reads) and quits its event loop. The program itself is left as it is; Qt calls
// the hook from inside the application object's constructor.
#include <QCoreApplication>
#include <QEvent>
#include <cstdio>

#include "bench/Pomiar.h"

namespace {

class PoPierwszymMalowaniu : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Paint && !zgloszone_) {
      zgloszone_ = true;
      // Queued: it runs once the whole repaint that sent this paint event has been flushed.
      QMetaObject::invokeMethod(
          qApp,
          [] {
            std::printf("%lld\n", static_cast<long long>(TerazNs()));
            std::fflush(stdout);
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool zgloszone_ = false;
};

void ZainstalujPomiar() { qApp->installEventFilter(new PoPierwszymMalowaniu(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ZainstalujPomiar)
