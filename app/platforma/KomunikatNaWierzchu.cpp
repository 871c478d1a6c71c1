/*
 * Under WebAssembly, hangs an event filter on a window that raises it after each showing;
 * elsewhere the call does nothing.
 */
#include "app/platforma/KomunikatNaWierzchu.h"

#include <QEvent>
#include <QWidget>

namespace {

class Podniesienie : public QObject {
 public:
  explicit Podniesienie(QWidget* okno) : QObject(okno) { okno->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    // Sent once the platform window is up, unlike Show.
    if (zdarzenie->type() == QEvent::ShowToParent) static_cast<QWidget*>(obiekt)->raise();
    return false;
  }
};

}  // namespace

void NaWierzchPrzyPokazaniu([[maybe_unused]] QWidget* okno) {
#ifdef Q_OS_WASM
  // The window owns the filter as its parent, which frees it with the window.
  new Podniesienie(okno);
#endif
}
