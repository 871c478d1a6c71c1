/*
 * Under WebAssembly, watches a window for hiding and then activates its owner from a zero timer;
 * elsewhere the call does nothing.
 */
#include "app/platforma/PowrotFokusu.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class Powrot : public QObject {
 public:
  Powrot(QWidget* okno, QWidget* wlasciciel) : QObject(okno), wlasciciel_(wlasciciel) {
    okno->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    // A spontaneous hide comes from the window system, not from the program closing the window.
    if (zdarzenie->type() == QEvent::Hide && !zdarzenie->spontaneous() && wlasciciel_) {
      // Once the closing window's modality is gone, which blocks the owner until then.
      QTimer::singleShot(0, wlasciciel_, [w = wlasciciel_] {
        // The owner may itself have been hidden before the timer fires.
        if (w && w->isVisible()) w->activateWindow();
      });
    }
    return false;
  }

 private:
  QPointer<QWidget> wlasciciel_;
};

}  // namespace

void OddawajFokus([[maybe_unused]] QWidget* okno, [[maybe_unused]] QWidget* wlasciciel) {
#ifdef Q_OS_WASM
  new Powrot(okno, wlasciciel);
#endif
}
